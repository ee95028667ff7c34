#include "minigames/DrawObjGame.h"

bool DrawObjGame::ClearFlg = false;
