/*
 * Runs a sequence of full-screen pages over the play scene. A derived overlay loads its pages,
 * fills in their texts and binds the touch widget; from then on each accepted tap fades the
 * current page out and the next one in, and the tap on the last page ends the overlay. pageIndex
 * moves on only after a page has faded out, and the page's own opacity tells whether a tap counts.
 * The constructor and destructor frame this by setting and clearing the tutorial flag, so the flag
 * follows the object's lifetime.
 */
#include "ui/PagesOverlay.h"

#include "app/NativeLauncher.h"
#include "data/MemoManager.h"
#include "data/MessageConstants.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/SceneReader.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/Text.h"
#include "framework/FrameLayer.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"

namespace {

constexpr uint8_t VEIL = 204;
constexpr float FIRST_DELAY = 1.0f;
constexpr float PAGE_FADE = 1.0f;
constexpr float NEXT_DELAY = 0.5f;
constexpr float END_FADE = 0.5f;
constexpr float DIALOG_CLOSE_DELAY = 1.1f;


// A missing page, a child that is no ImageView and an empty file name are all skipped, so callers
// can try both child names on any page.
void dropPicture(engine::Node* page, const char* child) {
    auto* picture = page ? dynamic_cast<engine::ui::ImageView*>(page->getChildByName(child)) : nullptr;
    if (picture && !picture->getRenderFile().empty())
        engine::TextureCache::getInstance().removeTextureForKey(picture->getRenderFile());
}

}  // namespace

PagesOverlay::PagesOverlay() { GameManager::getInstance()->setTutorialFlg(true); }

PagesOverlay::~PagesOverlay() {
    GameManager::getInstance()->setTutorialFlg(false);
    GameManager::getInstance()->showButtons();
    NativeLauncher::showHeaderBanner();
    NativeLauncher::showFooterBanner();
    // The root stays null when loading failed, and then there are no pictures to drop. The flag,
    // buttons and banners above are restored in either case.
    if (!root) return;
    for (const std::string& name : pictureHolders) {
        engine::Node* page = root->getChildByName(name);
        dropPicture(page, "label_Image");
        dropPicture(page, "image");
    }
}


bool PagesOverlay::claimsTouchAt(const engine::Vec2&) const { return true; }

// The root is stored and attached only after all the pages have been found, so a failed load
// leaves nothing on screen. The order of pageNames is the order of showing, and at least one name
// is needed because the first page is started here.
engine::Node* PagesOverlay::loadPages(const std::string& file, const std::vector<std::string>& pageNames) {
    engine::Node* loaded = engine::SceneReader::createNodeWithFile(file);
    if (!loaded) return nullptr;
    for (const std::string& name : pageNames) {
        auto* page = engine::SceneReader::findNode<engine::ui::ImageView>(loaded, name, file);
        if (!page) return nullptr;
        pages.pushBack(page);
    }
    root = loaded;
    addChild(root);
    setContentSize(root->getContentSize());
    setOpacityModifyRGB(true);
    pages.at(0)->runAction(FrameworkCommon::easeInOut(
        engine::Sequence::create(engine::DelayTime::create(FIRST_DELAY), engine::FadeIn::create(PAGE_FADE))));
    runAction(FrameworkCommon::easeInOut(engine::FadeTo::create(PAGE_FADE, VEIL)));
    return root;
}

void PagesOverlay::localizePages(int firstSentence, bool stepping) {
    auto* sentences = SentenceManager::getInstance();
    // Counts pages without a label too, so a sentence stays tied to its page: with a first
    // sentence of 10, the third page gets 12 even if the second has no label.
    int i = 0;
    for (engine::ui::ImageView* page : pages) {
        if (auto* label = dynamic_cast<engine::ui::Text*>(page->getChildByName("label"))) {
            label->setFontName(sentences->getFontName());
            label->setString(sentences->getSentence(firstSentence + (stepping ? i : 0)));
            label->setVisible(true);
        }
        if (engine::Node* picture = page->getChildByName("label_Image")) picture->setVisible(false);
        ++i;
    }
}

void PagesOverlay::bindTouch(engine::ui::Widget* widget) {
    touchArea = widget;
    setWidgetEvent(widget, [this] { nextPage(); });
}

// A tap counts only when the current page is fully opaque, so taps during a fade or the pause
// before a page are dropped. From one accepted tap to the next takes at least 1.0 + 0.5 + 1.0 =
// 2.5 s. Past the last page the index equals the count and taps do nothing while the overlay
// fades.
void PagesOverlay::nextPage() {
    int count = static_cast<int>(pages.size());
    if (pageIndex >= count || pages.at(static_cast<size_t>(pageIndex))->getOpacity() != 255) return;
    touchArea->setTouchEnabled(false);
    engine::ui::ImageView* page = pages.at(static_cast<size_t>(pageIndex));
    engine::ActionInterval* fade = FrameworkCommon::easeInOut(engine::FadeOut::create(PAGE_FADE));
    page->runAction(engine::Sequence::create(fade, engine::CallFunc::create([this] {
        touchArea->setTouchEnabled(true);
        ++pageIndex;
        if (pageIndex == static_cast<int>(pages.size())) {
            finish(END_FADE);
            return;
        }
        pages.at(static_cast<size_t>(pageIndex))
            ->runAction(engine::Sequence::create(engine::DelayTime::create(NEXT_DELAY), engine::FadeIn::create(PAGE_FADE)));
    })));
}

void PagesOverlay::finish(float duration) {
    runAction(engine::Sequence::create(engine::FadeOut::create(duration), engine::CallFunc::create([this] {
        // Removal can release the last reference to the overlay, so this one keeps it alive until
        // the callback has returned.
        engine::RefPtr<PagesOverlay> keep(this);
        removeFromParent();
        MemoManager::getInstance()->memoEnabled = true;
    })));
}

void PagesOverlay::showFrameLayer() {
    FrameLayer* dialog = FrameLayer::createWithText(FrameLayer::ONE_BUTTON, MessageConstants::FrameLayer::HINT_MENU,
                                                    FrameLayer::fileName::HINT);
    if (!dialog) return;
    dialog->setTouchEvent([this] {
        runAction(engine::Sequence::create(engine::DelayTime::create(DIALOG_CLOSE_DELAY), engine::RemoveSelf::create()));
    });
    addChild(dialog);
}
