#pragma once
// The sheet of paper: the ink pen or the pencil writes the tune on it under a dark tint.

#include "ui/ItemLayer.h"

class MusicNote : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "MusicNote.csb";

    static MusicNote* createWithItemType(ItemType type);
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;

protected:
    MusicNote() = default;
};
