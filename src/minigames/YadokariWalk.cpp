#include "minigames/YadokariWalk.h"

bool YadokariWalk::ClearFlg = false;
