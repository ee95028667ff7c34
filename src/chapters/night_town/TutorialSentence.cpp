#include "chapters/night_town/TutorialSentence.h"

int TutorialSentence::count = 0;
