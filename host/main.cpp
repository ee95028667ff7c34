// The headless host: plays the part of the Android host around the game (see --help).

#include <iostream>

#include "HostRun.h"

int main(int argc, char** argv) { return host::HostRun::main(argc, argv, std::cout, std::cerr); }
