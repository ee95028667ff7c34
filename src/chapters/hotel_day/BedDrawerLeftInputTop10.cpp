#include "chapters/hotel_day/BedDrawerLeftInputTop10.h"

#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

const std::vector<int> BedDrawerLeftInputTop10::DEFAULT_PASSWORDS = {0, 0, 0};
// The sail numbers of the three boats seen from the left window, left to right.
const std::vector<int> BedDrawerLeftInputTop10::CORRECT_PASSWORDS = {7, 10, 3};
std::vector<int> BedDrawerLeftInputTop10::currentPasswords = BedDrawerLeftInputTop10::DEFAULT_PASSWORDS;

BedDrawerLeftInputTop10::BedDrawerLeftInputTop10()
    : DigitLock({LAYER_NAME, LOCK_CONDITION},
                {&DEFAULT_PASSWORDS, &CORRECT_PASSWORDS, &currentPasswords, LAST_VALUE}) {}

BedDrawerLeftInputTop10* BedDrawerLeftInputTop10::create() {
    return engine::finishCreate(new BedDrawerLeftInputTop10());
}

bool BedDrawerLeftInputTop10::prerequisite() const { return ProgressManager::isGot(BINOCULARS); }

void BedDrawerLeftInputTop10::beforeCondition() {
    DigitLock::beforeCondition();
    ItemManager::getInstance()->removeItem(BINOCULARS);
}
