#pragma once
// The digit lock of the box on the boat (view 18): four buttons counting 0 to 9. It takes its
// answer only once the chalk (item 1103) has written on the menu board of the beach front.

#include <vector>

#include "framework/DigitLock.h"

class BoatBoxInput18 : public DigitLock {
public:
    static constexpr const char* LAYER_NAME = "BoatBoxInput18.csb";

    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> CORRECT_PASSWORDS;
    // The digits shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentPasswords;

    static BoatBoxInput18* create();

protected:
    BoatBoxInput18();
    bool prerequisite() const override;
};
