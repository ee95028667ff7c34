#pragma once
// The symbol lock of the bike's box (view 16): three buttons, each stepping through the same six
// letters; the mark painted on the bike's sign gives the answer. It takes the answer only once the
// bus has left (condition 2115).

#include <string>
#include <vector>

#include "framework/SymbolLock.h"

class BikeInput16 : public SymbolLock {
public:
    static constexpr const char* LAYER_NAME = "BikeInput16.csb";
    static constexpr float BLOCK_TIME = 2.3f;

    static const Pattern PATTERN;
    static const int BUTTOM_NUM;
    static const std::vector<std::string> DEFAULT_PASSWORDS;
    static const std::vector<std::string> CORRECT_PASSWORDS;
    // The letters shown now; outlive the lock's layer and a new game.
    static std::vector<std::string> currentPassword;

    static BikeInput16* create();

protected:
    BikeInput16();
    bool prerequisite() const override;
};
