// The settings panel: each row flips its stored setting at once, and the effects and music
// follow it.

#include "OverlayFixture.h"
#include "engine/ui/Text.h"
#include "ui/SettingLayer.h"

namespace overlaytest {
namespace {

class SettingsTest : public OverlayTest {
protected:
    SettingLayer* openSettings() {
        MenuLayer* menu = openMenu();
        tapOn(menu->setting);
        return overlay<SettingLayer>();
    }
    static engine::Node* knob(engine::Node* row) { return row->getChildByName("button"); }
    static bool onShown(engine::Node* row) { return row->getChildByName("on")->isVisible(); }
    int storedInt(const char* key) {
        nlohmann::json value = savedValue(key);
        return value.is_number() ? value.get<int>() : -1;
    }
};

TEST_F(SettingsTest, RowsShowTheStoredStateWithCaptionsFortyToFortyTwo) {
    DataManager::getInstance()->saveSeVolume(0);
    DataManager::getInstance()->saveVibFlg(true);
    playStory();
    SettingLayer* panel = openSettings();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 124.5f);
    struct Row {
        engine::Node* row;
        bool on;
        int sentence;
    };
    for (const Row& r : {Row{panel->bgm, true, 40}, Row{panel->se, false, 41}, Row{panel->vib, true, 42}}) {
        SCOPED_TRACE(r.row->getName());
        EXPECT_EQ(onShown(r.row), r.on);
        EXPECT_FLOAT_EQ(knob(r.row)->getPositionX(), r.on ? SettingLayer::KNOB_ON_X : SettingLayer::KNOB_OFF_X);
        auto* label = r.row->getChildByName<engine::ui::Text*>("label");
        EXPECT_EQ(label->getString(), SentenceManager::getInstance()->getSentence(r.sentence));
        EXPECT_TRUE(label->isVisible());
        EXPECT_FALSE(r.row->getChildByName("image")->isVisible());
    }
}

TEST_F(SettingsTest, EffectsOffSilencesEveryEffectUntilTurnedOnAgain) {
    playStory();
    SettingLayer* panel = openSettings();
    clearPlayed();
    tapOn(panel->se);
    EXPECT_TRUE(played().empty()) << "the off sound is silenced by the new setting itself";
    EXPECT_EQ(storedInt("se"), 0);
    seconds(0.3);
    EXPECT_FALSE(onShown(panel->se));
    EXPECT_FLOAT_EQ(knob(panel->se)->getPositionX(), SettingLayer::KNOB_OFF_X);
    EXPECT_FLOAT_EQ(knob(panel->se)->getPositionY(), SettingLayer::KNOB_Y);

    MenuLayer* menu = overlay<MenuLayer>();
    tapOn(panel->getChildByName("SettingLayer")->getChildByName("close"));
    step();
    EXPECT_EQ(overlay<SettingLayer>(), nullptr);
    tapOn(menu->closeBtn);
    EXPECT_TRUE(played().empty()) << "no effect plays while effects are off";

    panel = openSettings();
    clearPlayed();
    tapOn(panel->se);
    EXPECT_EQ(played(), std::vector<std::string>{SoundManager::fileName::SE_ON});
    EXPECT_EQ(storedInt("se"), 100);
}

TEST_F(SettingsTest, MusicOffSilencesTheTuneWithoutStoppingItAndOnRestoresItsVolume) {
    playStory();
    auto& audio = engine::AudioEngine::getInstance();
    ASSERT_TRUE(audio.isBackgroundMusicPlaying());
    float tuneVolume = audio.getBackgroundMusicVolume();
    ASSERT_GT(tuneVolume, 0.0f);
    SettingLayer* panel = openSettings();
    tapOn(panel->bgm);
    EXPECT_EQ(storedInt("bgm"), 0);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    seconds(0.3);
    tapOn(panel->bgm);
    EXPECT_EQ(storedInt("bgm"), 100);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), SoundManager::getInstance()->getDefaultBgmVolume());
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), tuneVolume);
}

TEST_F(SettingsTest, ASecondTapWithinTheRestIsIgnoredAndAnOddStoredVolumeReadsOff) {
    DataManager::getInstance()->saveBgmVolume(50);
    playStory();
    SettingLayer* panel = openSettings();
    EXPECT_FALSE(onShown(panel->bgm));
    tapOn(panel->bgm);
    EXPECT_EQ(storedInt("bgm"), 0) << "anything but 0 counts as on for the flip";
    tapAt(panel->bgm);
    EXPECT_EQ(storedInt("bgm"), 0) << "ignored: the row rests for 0.2 s";
    seconds(0.25);
    tapOn(panel->bgm);
    EXPECT_EQ(storedInt("bgm"), 100);
    EXPECT_TRUE(onShown(panel->bgm));
}

TEST_F(SettingsTest, VibrationRowFlipsTheStoredFlag) {
    playStory();
    SettingLayer* panel = openSettings();
    tapOn(panel->vib);
    EXPECT_EQ(savedValue("isVib"), nlohmann::json(false));
    EXPECT_FALSE(DataManager::getInstance()->isVib());
    seconds(0.3);
    tapOn(panel->vib);
    EXPECT_TRUE(DataManager::getInstance()->isVib());
}

}  // namespace
}  // namespace overlaytest
