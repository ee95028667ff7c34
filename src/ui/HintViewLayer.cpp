/*
 * Building the view raises a flag in the game manager, counts the hint, fills a panel from the
 * scene file and fits it to phone or tablet; destroying it lowers the flag. The hint's stored text
 * passes through displayText, which follows a reference to another hint and turns marker
 * characters into punctuation and blank lines. The close button leads to close, which detaches the
 * view.
 */
#include "ui/HintViewLayer.h"

#include <algorithm>

#include "app/NativeLauncher.h"
#include "data/Common.h"
#include "data/Constants.h"
#include "data/DataManager.h"
#include "data/SentenceManager.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

namespace {

// Heights of the text inside the panel, set by init according to the device.
constexpr float PHONE_TEXT_Y = 568.0f;
constexpr float TABLET_TEXT_Y = 443.5f;
constexpr float MAX_WIDTH = FrameworkCommon::DESIGN_WIDTH;
constexpr int CLOSE_SENTENCE = 33;

// Only one to four ASCII digits name another hint; any other short text is shown as it is.
bool isReference(const std::string& text) {
    // The empty check is needed because all_of is true for an empty range. Four digits at most
    // also keep the number small enough for an int.
    return !text.empty() && text.size() <= 4 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Paired with the destructor rather than with init, so the flag is lowered again even when init
// fails.
HintViewLayer::HintViewLayer() { GameManager::getInstance()->setHintViewFlg(true); }

HintViewLayer::~HintViewLayer() { GameManager::getInstance()->setHintViewFlg(false); }

HintViewLayer* HintViewLayer::create(Hint* hint) { return engine::finishCreate(new HintViewLayer(), hint); }

std::string HintViewLayer::displayText(const std::string& text) {
    std::string shown = text;
    if (isReference(text)) {
        // A text of "12" gives 12 + 2999 = 3011, and the text of hint 3011 is shown. Only one step
        // is followed: digits found there are shown as they are.
        int id = Vesk::Common::stoi(text) + REFERENCE_OFFSET;
        shown = Hint::createWithId(Vesk::Common::to_string(id))->getHintText();
    }
    // The replacements come after the lookup, so they apply to a referenced text as well.
    shown = Vesk::Common::replaceString(shown, "#", ",");
    shown = Vesk::Common::replaceString(shown, "%", "\n\n");
    return Vesk::Common::replaceString(shown, "％", "\n\n");
}

bool HintViewLayer::init(Hint* hint) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    if (!hint) {
        engine::log("HintViewLayer: no hint to show");
        return false;
    }
    auto* data = DataManager::getInstance();
    // Counted after the null check but before the scene file is loaded, so a call without a hint
    // adds nothing.
    data->saveHintCount(data->getHintCount() + 1);
    SoundManager::getInstance()->resumptionMusci();

    engine::Node* loaded = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!loaded) return false;
    root = loaded;
    root->setOpacity(255);
    addChild(root);
    setOpacity(255);
    setPositionY(FrameworkCommon::OVERLAY_RAISE);

    using engine::SceneReader;
    using Names = Constants::HintViewLayer;
    texture = SceneReader::findNode(root, Names::TEXTURE, LAYER_NAME);
    auto* number = SceneReader::findNode<engine::ui::Text>(root, "no", LAYER_NAME);
    std::string inPanel = std::string(Names::TEXTURE) + "/";
    auto* closeBtn = SceneReader::findNode<engine::ui::Button>(root, inPanel + Names::CLOSE, LAYER_NAME);
    auto* text = SceneReader::findNode<engine::ui::Text>(root, inPanel + Names::TEXT, LAYER_NAME);
    auto* closeLabel = SceneReader::findNode<engine::ui::Text>(root, inPanel + Names::CLOSE + "/label", LAYER_NAME);
    if (!texture || !number || !closeBtn || !text || !closeLabel) return false;

    number->setString(Vesk::Common::to_string(hint->getHintId()));
    auto* sentences = SentenceManager::getInstance();
    bool tablet = NativeLauncher::isTablet();
    text->setString(hint->getHintText());
    text->setFontName(sentences->getFontName());
    text->setPositionY(tablet ? TABLET_TEXT_Y : PHONE_TEXT_Y);
    std::string shown = displayText(hint->getHintText());

    closeLabel->setString(sentences->getSentence(CLOSE_SENTENCE));
    closeLabel->setFontName(sentences->getFontName());
    // The whole layer was raised by this amount, so lowering the button by the same amount cancels
    // the raise for it.
    if (tablet) closeBtn->setPositionY(closeBtn->getPositionY() - FrameworkCommon::OVERLAY_RAISE);

    text->setString(shown);
    // Measured with the final text and font. A text that is too wide is only logged; its size and
    // line breaks stay unchanged.
    if (text->getContentSize().width > MAX_WIDTH) {
        for (int i = 0; i < 4; ++i) engine::log("はみだし");
        for (int i = 0; i < 2; ++i) engine::log("%d", hint->getHintId());
    }
    setWidgetEvent(closeBtn, [this] { close(); });
    return true;
}

void HintViewLayer::close() {
    // The call comes from a listener on a child of this view, so the view must outlive its own
    // removal.
    engine::RefPtr<HintViewLayer> keep(this);
    removeFromParent();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 1.0f);
}
