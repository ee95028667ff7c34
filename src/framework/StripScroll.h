#pragma once
// A back panorama of two strips, each two copies of one picture laid end to end ("1" and "2",
// and a second pair, "obj1" and "obj2" unless the panorama names it otherwise): every turn of the room glides all four by the same step,
// right on a left turn, and every frame each strip wraps so that it never shows a gap. Nothing
// in it depends on progress.

#include <string>
#include <utility>

#include "framework/ScrollLayer.h"

class StripScroll : public ScrollLayer {
public:
    ~StripScroll() override;
    bool init() override;
    void update(float dt) override;
    void scroll() override;
    void load() override {}

    // The two strips, each as its left and right copy at this moment.
    engine::Node* leftStrip = nullptr;
    engine::Node* rightStrip = nullptr;
    engine::Node* leftObject = nullptr;
    engine::Node* rightObject = nullptr;

protected:
    // `dropFirstStrip`: the first strip's picture leaves the texture cache with the layer, as
    // the second strip's always does.
    // `secondStrip`: the second pair's left and right names; `dropSecondStrip`: its picture
    // leaves the texture cache with the layer.
    StripScroll(std::string file, float step, bool dropFirstStrip,
                std::pair<const char*, const char*> secondStrip = {"obj1", "obj2"}, bool dropSecondStrip = true)
        : file(std::move(file)),
          step(step),
          dropFirstStrip(dropFirstStrip),
          secondStrip(secondStrip),
          dropSecondStrip(dropSecondStrip) {}

    const std::string file;
    const float step;
    const bool dropFirstStrip;
    const std::pair<const char*, const char*> secondStrip;
    const bool dropSecondStrip;
};
