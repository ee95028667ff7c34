#pragma once
// The hint view over the play scene (z-order 120, below the memo pad): the hint's number and
// its text in a framed panel with a close button. Every view built counts one in the saved hint
// counter.

#include <string>

#include "data/Hint.h"
#include "engine/core/Node.h"
#include "framework/BaseLayer.h"

class HintViewLayer : public BaseLayer {
public:
    ~HintViewLayer() override;
    static constexpr const char* LAYER_NAME = "HintViewLayer.csb";
    // A hint text that names another hint holds that hint's id less this.
    static constexpr int REFERENCE_OFFSET = 2999;

    // Null (logged) without a hint or without its scene file.
    static HintViewLayer* create(Hint* hint);
    using BaseLayer::init;
    bool init(Hint* hint);

    // The text the view shows for a hint's own text: a reference (one to four ASCII digits)
    // replaced by the text of the hint it names, then "#" as a comma and each "%" or "％" as a
    // blank line.
    static std::string displayText(const std::string& text);
    // Removes the view, with the close sound.
    void close();

    engine::Node* texture = nullptr;
    engine::Node* root = nullptr;

protected:
    HintViewLayer();
};
