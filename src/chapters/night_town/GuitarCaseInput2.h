#pragma once
// The guitar player's case in the hotel lobby (view 2): four digits; it opens only once the
// corkscrew (item 1018) has been used on the waiter.

#include <vector>

#include "framework/DigitLock.h"

class GuitarCaseInput2 : public DigitLock {
public:
    static constexpr const char* LAYER_NAME = "GuitarCaseInput2.csb";
    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> CORRECT_PASSWORDS;
    // The digits set now; outlive the lock's layer.
    static std::vector<int> currentPasswords;

    static GuitarCaseInput2* create();

protected:
    GuitarCaseInput2();
    bool prerequisite() const override;
};
