#include "minigames/TowerOfHanoi.h"

bool TowerOfHanoi::ClearFlg = false;
