#include "chapters/evening_town/BlueBoxMeter24.h"

int BlueBoxMeter24::count = 0;
bool BlueBoxMeter24::ClearFlg = false;
