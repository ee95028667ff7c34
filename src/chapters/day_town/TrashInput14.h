#pragma once
// The lock of the trash bin's lid (view 14): two keys; the last six presses equal to the answer
// solve it (2046) once the air pump has been used on the bus's tire (item 1067).

#include <vector>

#include "framework/PressSequenceLock.h"

class TrashInput14 : public PressSequenceLock {
public:
    static constexpr const char* LAYER_NAME = "TrashInput14.csb";
    static constexpr int KEY_COUNT = 2;
    static const std::vector<int> CORRECT_ARRAY;

    static TrashInput14* create();

protected:
    TrashInput14();
    void playPress(engine::ui::Widget* key) override;
    bool prerequisite() const override;
};
