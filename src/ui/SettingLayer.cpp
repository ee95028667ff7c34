/*
 * Shows the settings panel with three on/off rows for music, sound effects and vibration. init
 * finds the nodes and hands each row to setupButton, which draws its stored state and binds the
 * tap. A tap goes through toggle, which changes the stored value with setFlg, reads it back with
 * getFlg and moves the knob to match. The row's node name is the key that ties these steps
 * together, so renaming a row in the scene breaks its setting.
 */
#include "ui/SettingLayer.h"

#include "app/AdManager.h"
#include "app/NativeLauncher.h"
#include "data/Constants.h"
#include "data/DataManager.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/SceneReader.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkCommon.h"
#include "framework/SoundManager.h"

namespace {

constexpr float TABLET_PANEL_SCALE = 0.8f;
constexpr int CLOSE_SENTENCE = 33;
constexpr int FIRST_CAPTION = 40;
constexpr float TOGGLE_VOLUME = 0.5f;
constexpr float ROW_REST = 0.2f;
// As long as ROW_REST, so a row takes its next tap about when its knob has arrived.
constexpr float KNOB_MOVE = 0.2f;
constexpr int ON = 100;


}  // namespace

SettingLayer::SettingLayer() { AdManager::getInstance()->hideNativeMovie(); }

// Runs however the layer is removed, so the panel view comes back without the close button having
// to ask for it.
SettingLayer::~SettingLayer() { AdManager::getInstance()->showPanelView(); }

SettingLayer* SettingLayer::create() { return engine::finishCreate(new SettingLayer()); }

bool SettingLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    bool tablet = NativeLauncher::isTablet();
    // A tablet keeps the layer at 0 and shrinks the panel to 0.8; other devices raise the layer
    // and keep the panel at full size.
    setPositionY(tablet ? 0.0f : FrameworkCommon::OVERLAY_RAISE);
    root->setOpacity(255);

    using engine::SceneReader;
    using Names = Constants::SettingLayer;
    engine::Node* panel = SceneReader::findNode(root, "panel", LAYER_NAME);
    auto* closeBtn = SceneReader::findNode<engine::ui::Widget>(root, Names::CLOSE, LAYER_NAME);
    auto* closeLabel = SceneReader::findNode<engine::ui::Text>(root, std::string(Names::CLOSE) + "/label", LAYER_NAME);
    if (!panel || !closeBtn || !closeLabel) return false;
    panel->setScale(tablet ? TABLET_PANEL_SCALE : 1.0f);
    se = SceneReader::findNode<engine::ui::Widget>(panel, Names::SE, LAYER_NAME);
    bgm = SceneReader::findNode<engine::ui::Widget>(panel, Names::BGM, LAYER_NAME);
    vib = SceneReader::findNode<engine::ui::Widget>(panel, VIB, LAYER_NAME);
    if (!se || !bgm || !vib) return false;

    auto* sentences = SentenceManager::getInstance();
    closeLabel->setString(sentences->getSentence(CLOSE_SENTENCE));
    closeLabel->setFontName(sentences->getFontName());
    setWidgetEvent(closeBtn, [this, closeBtn] {
        // Stops a second tap from closing the layer again.
        closeBtn->setTouchEnabled(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 1.0f);
        // Holds the layer until the handler returns, since removal can release the last reference
        // to it.
        engine::RefPtr<SettingLayer> keep(this);
        removeFromParent();
    });

    scheduleUpdate();
    AdManager::getInstance()->hideNativeMovie();
    // The order sets the captions: music takes sentence 40, sound effects 41 and vibration 42.
    for (engine::ui::Widget* row : {bgm, se, vib}) setupButton(row);
    // setupButton counts only the rows it could complete, so a row with a missing part makes the
    // whole layer fail.
    return rowCount == 3;
}

void SettingLayer::update(float) {}

// A volume is on only at exactly 100, and setFlg writes nothing but 0 or 100. An unknown key reads
// as off.
bool SettingLayer::getFlg(const std::string& key) {
    auto* data = DataManager::getInstance();
    if (key == Constants::SettingLayer::BGM) return data->getBgmVolume() == ON;
    if (key == Constants::SettingLayer::SE) return data->getSeVolume() == ON;
    if (key == VIB) return data->isVib();
    return false;
}

void SettingLayer::setFlg(const std::string& key) {
    auto* data = DataManager::getInstance();
    if (key == Constants::SettingLayer::BGM) {
        // Read before saving, because both the new stored value and the playing volume follow from
        // the old one. From 100, 0 is stored and the tune goes silent; from 0, 100 is stored and
        // the tune gets its default volume. The stored number is thus a switch, not the level sent
        // to the audio engine.
        int volume = data->getBgmVolume();
        data->saveBgmVolume(volume == 0 ? ON : 0);
        // The tune keeps playing, silent or at its own volume.
        engine::AudioEngine::getInstance().setBackgroundMusicVolume(
            volume != 0 ? 0.0f : SoundManager::getInstance()->getDefaultBgmVolume());
    } else if (key == Constants::SettingLayer::SE) {
        data->saveSeVolume(data->getSeVolume() == 0 ? ON : 0);
        engine::log("%d", data->getSeVolume());
    } else if (key == VIB) {
        data->saveVibFlg(!data->isVib());
    }
}

void SettingLayer::setupButton(engine::ui::Widget* row) {
    using engine::SceneReader;
    auto* knob = SceneReader::findNode<engine::ui::Widget>(row, "button", LAYER_NAME);
    auto* picture = SceneReader::findNode<engine::ui::Widget>(row, "image", LAYER_NAME);
    auto* label = SceneReader::findNode<engine::ui::Text>(row, "label", LAYER_NAME);
    auto* on = SceneReader::findNode<engine::ui::Widget>(row, "on", LAYER_NAME);
    // Leaves before the tap is bound and the row is counted.
    if (!knob || !picture || !label || !on) return;
    bool flag = getFlg(row->getName());
    on->setVisible(flag);
    knob->setPositionX(flag ? KNOB_ON_X : KNOB_OFF_X);
    bool japanese = FrameworkCommon::isJapanese();
    // Japanese uses the caption drawn in the picture, other languages the text label; just one of
    // the two is visible.
    picture->setVisible(japanese);
    label->setVisible(!japanese);
    auto* sentences = SentenceManager::getInstance();
    label->setFontName(sentences->getFontName());
    // rowCount is still the number of rows finished before this one, so it serves as the caption's
    // offset and goes up only at the end.
    label->setString(sentences->getSentence(FIRST_CAPTION + rowCount));
    setWidgetEvent(row, [this, row] { toggle(row); });
    ++rowCount;
}

void SettingLayer::toggle(engine::ui::Widget* row) {
    const std::string key = row->getName();
    setFlg(key);
    NativeLauncher::vibration();
    // Read back after the change, so the sound, the "on" picture and the knob all show what was
    // really stored.
    bool flag = getFlg(key);
    SoundManager::getInstance()->soundEffect(flag ? SoundManager::fileName::SE_ON : SoundManager::fileName::SE_OFF,
                                             TOGGLE_VOLUME);
    row->setTouchEnabled(false);
    // The wait runs on the row and not on the knob, so stopping the knob's actions below cannot
    // cancel the step that makes the row touchable again.
    row->runAction(engine::Sequence::create(engine::DelayTime::create(ROW_REST),
                                            engine::CallFunc::create([row] { row->setTouchEnabled(true); })));
    // Both children are used without a check because setupButton binds this handler only after
    // finding the row's parts.
    row->getChildByName("on")->setVisible(flag);
    engine::Node* knob = row->getChildByName("button");
    // A move still under way would pull the knob towards its old side, so it is ended before the
    // new one starts.
    knob->stopAllActions();
    knob->runAction(FrameworkCommon::easeInOut(
        engine::MoveTo::create(KNOB_MOVE, engine::Vec2(flag ? KNOB_ON_X : KNOB_OFF_X, KNOB_Y))));
}
