#pragma once
// The optional Java VM of the headless host. Without it every host call of the game's bridge
// finds no VM and answers false or 0, as a failed lookup does. With it, the stand-in host
// classes (built into java/tarnwick_host_java.jar beside the executable) answer, and the host sets
// what they report: the tablet flag and the band height. A process can hold one VM only; it is
// left to the end of the process.

#include <string>

namespace host {

class HostJvm {
public:
    // Starts the VM with the jar on its class path and hands it to the engine's bridge. False
    // with `error` set when the jar is missing or the VM cannot be made.
    static bool start(const std::string& jarPath, std::string& error);
    // The stand-ins' answers, set through the bridge. Needs a started VM.
    static bool setAnswers(bool tablet, float band, std::string& error);
    // The jar beside an executable in the build tree.
    static std::string jarBeside(const std::string& executableFolder);
};

}  // namespace host
