/*
 * Gives DigitLock three start digits, the answer and the static vector of the digits on show.
 */
#include "chapters/beach/CameraManBagInput19.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"

const std::vector<int> CameraManBagInput19::DEFAULT_PASSWORDS = {0, 0, 0};
// The number painted on the swim ring beside the cameraman.
const std::vector<int> CameraManBagInput19::CORRECT_PASSWORDS = {5, 8, 3};
// Being static, it keeps a half-entered number when the lock is closed and opened again. All three
// vectors hold three digits and must stay equal in length.
std::vector<int> CameraManBagInput19::currentPasswords = CameraManBagInput19::DEFAULT_PASSWORDS;

CameraManBagInput19::CameraManBagInput19()
    : DigitLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::CAMERA_MAN_BAG_LOCK_SOLVED},
                {.defaults = &DEFAULT_PASSWORDS, .answer = &CORRECT_PASSWORDS, .current = &currentPasswords}) {}

CameraManBagInput19* CameraManBagInput19::create() { return engine::finishCreate(new CameraManBagInput19()); }
