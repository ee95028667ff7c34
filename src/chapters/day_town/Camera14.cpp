#include "chapters/day_town/Camera14.h"

int Camera14::Pose = 0;
