/*
 * Shows the credit page and goes back to the title when the page is tapped. init builds the page
 * through createButtons and hides the banners only once that has worked, so a failed build leaves
 * them as they were.
 */
#include "app/CreditScene.h"

#include "app/NativeLauncher.h"
#include "data/Constants.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/io/SceneReader.h"
#include "engine/ui/Widget.h"
#include "framework/FrameworkCommon.h"
#include "framework/SceneManager.h"

namespace {
constexpr float TAP_DELAY = 3.0f;
}

CreditScene* CreditScene::create() { return engine::finishCreate(new CreditScene()); }

CreditScene::~CreditScene() = default;

bool CreditScene::init() {
    if (!Vesk::Scene::init()) return false;
    if (!createButtons()) return false;
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    return true;
}

bool CreditScene::createButtons() {
    const char* file = Constants::CreditScene::NAME;
    engine::Node* root = engine::SceneReader::createNodeWithFile(file);
    if (!root) {
        engine::log("CreditScene: cannot build %s", file);
        return false;
    }
    auto* sentence = engine::SceneReader::findNode<engine::ui::Widget>(root, Constants::CreditScene::SENTENCE, file);
    // Checked before root is added, so a page without its tappable sentence, which could not be
    // left by a tap, makes init fail instead.
    if (!sentence) return false;
    addChild(root);

    // The page is read first: taps count only once the delay has passed, whatever the file says.
    sentence->setTouchEnabled(false);
    // The action runs on the sentence itself, so the captured pointer is used only while that
    // widget is there to run it.
    sentence->runAction(engine::Sequence::create(engine::DelayTime::create(TAP_DELAY),
                                                 engine::CallFunc::create([sentence] { sentence->setTouchEnabled(true); })));
    setWidgetEvent(sentence, [] { SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE); });
    return true;
}

void CreditScene::setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback) {
    FrameworkCommon::setWidgetEvent(widget, std::move(callback), "CreditScene", FrameworkCommon::TapBlock::IGNORED);
}
