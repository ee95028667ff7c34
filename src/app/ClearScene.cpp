/*
 * Runs the screen shown after the story is cleared: it records the clear, plays a timed
 * camera-like move over the background, then lets taps on the message lead back to the title. init
 * takes the gingerbread count first, because it resets that progress later, and the result in
 * allFound steers both the animation and the tap order. createButtons sets background and message,
 * which the animation, the taps and the final transition all use.
 */
#include "app/ClearScene.h"

#include "app/AdManager.h"
#include "app/NativeLauncher.h"
#include "data/ConditionIds.h"
#include "data/Constants.h"
#include "data/CsvConstants.h"
#include "data/CsvData.h"
#include "data/CsvManager.h"
#include "data/Item.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/io/SceneReader.h"
#include "engine/io/TextureCache.h"
#include "engine/platform/Device.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameLayer.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "ui/BonusListLayer.h"

using namespace engine;

namespace {

// Number of the sentence that the first-tap notice asks SentenceManager for.
constexpr int BONUS_NOTICE = 10;

}  // namespace

ClearScene* ClearScene::create() { return engine::finishCreate(new ClearScene()); }

ClearScene::~ClearScene() = default;

bool ClearScene::init() {
    if (!Vesk::Scene::init()) return false;
    // Counted before the reset below, so it tells about the play that led here.
    allFound = BonusListLayer::getGingerCount() == BonusListLayer::TotalObjectCount;
    createButtons();
    // createButtons returns nothing; a null message is its sign of failure. It sets background and
    // message together, so a message that is set means both are.
    if (!message) return false;
    GameManager::getInstance()->buttonsHidden = false;
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    ProgressManager::getInstance()->complateCondition(ConditionIds::STORY_CLEARED);
    ProgressManager::getInstance()->resetGingerBread();
    // Saving comes after the condition and the reset, so that both changes are already made when
    // the data is written.
    CsvManager::getInstance()->saveAll();
    runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([] {
                                   SoundManager::getInstance()->play(SoundManager::fileName::BGM_STAGE_CLEAR,
                                                                     SoundManager::BGM_CLEAR_VOLUME);
                               })));
    message->setPositionY(NativeLauncher::getFrameOutHeight());
    return true;
}

void ClearScene::createButtons() {
    const char* file = Constants::ClearScene::NAME;
    Node* root = SceneReader::createNodeWithFile(file);
    if (!root) return;
    auto* back = SceneReader::findNode<ui::ImageView>(root, Constants::ClearScene::BACKGROUND, file);
    auto* sentence = SceneReader::findNode<ui::ImageView>(root, Constants::ClearScene::SENTENCE, file);
    // Both nodes must be found before either field is set or root is added, so a failure leaves
    // nothing half built.
    if (!back || !sentence) return;
    addChild(root);
    background = back;
    message = sentence;

    const LanguageType language = Device::getLanguage();
    // A picture that is not there would leave the message 0 x 0 and untappable: keep the file's size.
    const Size size = message->getContentSize();
    // The key goes into the file name, so a key "X" would load "clearX.png"; every language other
    // than these two takes the English picture.
    if (language == LanguageType::CHINESE || language == LanguageType::KOREAN)
        message->loadTexture("clear" + SentenceManager::getInstance()->getKey() + ".png");
    else
        message->loadTexture("clearEnglish.png");
    if (message->getContentSize().width <= 0.0f || message->getContentSize().height <= 0.0f)
        message->setContentSize(size);
    setWidgetEvent(message, [this] { showNextLayer(); });
    runAnimation();
}

void ClearScene::runAnimation() {
    const Vec2 closeView = allFound ? Vec2(651.0f, 2742.0f) : Vec2(523.0f, 435.5f);
    const float closeScale = allFound ? 2.63f : 2.45f;
    // Timeline in seconds: wait until 2, shrink to half size until 10, then jump to the close view
    // by 10.2. The callback at 10 starts two sequences that run beside this one: the message fades
    // in from 12 to 13, and its touch is switched on at 13, just as the fade ends.
    background->runAction(Sequence::create(
        DelayTime::create(2.0f), ScaleTo::create(8.0f, 0.5f), CallFunc::create([this] {
            message->runAction(Sequence::create(DelayTime::create(2.0f), FadeIn::create(1.0f)));
            runAction(Sequence::create(DelayTime::create(3.0f),
                                       CallFunc::create([this] { message->setTouchEnabled(true); })));
        }),
        Spawn::create(MoveTo::create(0.2f, closeView), ScaleTo::create(0.2f, closeScale))));
}

// With objects still missing, tap 1 shows the notice, tap 2 the review request and tap 3 leaves.
// With all found, tap 1 shows the review request and tap 2 leaves. The count is a float, but small
// whole numbers are exact in it, so comparing with == works.
void ClearScene::showNextLayer() {
    clearTapCount += 1.0f;
    if (clearTapCount == 1.0f && !allFound) {
        FrameLayer* notice = FrameLayer::createWithText(FrameLayer::ONE_BUTTON,
                                                        SentenceManager::getInstance()->getSentence(BONUS_NOTICE),
                                                        FrameLayer::fileName::WARNING);
        // The tap has already been counted, so without a notice the next tap moves on to the
        // review request.
        if (!notice) return;
        if (Node* frame = notice->getFrame()) {
            if (Node* inner = frame->getChildByName(Constants::FrameLayer::FRAME))
                inner->setVisible(false);
            else
                log("%s: no node \"frame/frame\"", Constants::FrameLayer::NAME);
        }
        notice->show();
    } else if (clearTapCount == 2.0f || (clearTapCount == 1.0f && allFound)) {
        // Jumping to 3 makes the next tap count as 4 and leave; otherwise, with all found, the
        // second tap would reach 2 and ask for the review again.
        clearTapCount = 3.0f;
        showReviewLayer();
    } else {
        sceneTransition();
    }
}

void ClearScene::showReviewLayer() { NativeLauncher::showReviewAlart(); }

void ClearScene::sceneTransition() {
    // The names are read from the nodes because the message picture depends on the language; an
    // empty name has no cache entry to drop.
    for (const std::string& file : {background->getRenderFile(), message->getRenderFile()})
        if (!file.empty()) TextureCache::getInstance().removeTextureForKey(file);
    SoundManager::getInstance()->stopMusic(1.0f);
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    runAction(Sequence::create(DelayTime::create(1.0f),
                               CallFunc::create([] { AdManager::getInstance()->showIntersAd(1000, false); })));
}

void ClearScene::setWidgetEvent(ui::Widget* widget, std::function<void()> callback) {
    FrameworkCommon::setWidgetEvent(widget, std::move(callback), "ClearScene", FrameworkCommon::TapBlock::IGNORED);
}
