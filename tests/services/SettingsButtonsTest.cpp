/*
 * Clicks the sound and vibration toggles on live engine objects and follows a click through what
 * it changes: the static switches, the button's sprite, the stored preferences, the playing sound
 * and the analytics events. The toggles share those switches with the sound services and
 * VibrationHandler, so a click is also judged by whether these go quiet or start again. State the
 * toggle should start from is set before Build.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/SettingsSprites.h"
#include "services/SoundsButton.h"
#include "services/VibroButton.h"

namespace ab {
namespace {

class SettingsButtonsTest : public test::SoundTest {
protected:
    template <typename Toggle>
    Toggle* Build(const char* name) {
        GameObject* o = engine.CreateObject(name);
        o->AddComponent<Image>();
        o->AddComponent<Button>();
        Toggle* t = o->AddComponent<Toggle>();
        Frames(1);
        return t;
    }
    // The level 3 goes with SetRank(2) in the sound test, one above the stored rank; the vibration
    // test leaves the rank alone and expects 1, so it builds its own event.
    AnalyticsEvent Settings(const char* key, int value) const {
        return AnalyticsEvent("settings").Add(key, value).Add("account_level", 3);
    }
};

TEST_F(SettingsButtonsTest, TheSoundToggleSwitchesSoundAndMusicStoresAndReports) {
    prefs().SetRank(2);
    music->PlayLobbyMusic();
    SoundsButton* toggle = Build<SoundsButton>("Sound");
    EXPECT_EQ(toggle->img->sprite, SettingsSprites::kSoundOn);
    // Half a second (30 frames of 1/60 s) moves the lobby track off zero, so the time check after
    // the second click proves a restart.
    Frames(30);

    ASSERT_TRUE(toggle->GetComponent<Button>()->Press());
    EXPECT_FALSE(AudioManager::isSoundsOn);
    EXPECT_FALSE(AudioManager::isMusicOn);
    EXPECT_EQ(toggle->img->sprite, SettingsSprites::kSoundOff);
    EXPECT_FALSE(prefs().GetSound());
    EXPECT_FALSE(prefs().GetMusic());
    EXPECT_FLOAT_EQ(Level("Sounds"), -80.f);
    EXPECT_FALSE(music->source->isPlaying());
    ui->Click();
    EXPECT_EQ(system.mixer().activeVoices(), 0);

    toggle->OnBtnClick();
    EXPECT_TRUE(AudioManager::isSoundsOn && AudioManager::isMusicOn);
    EXPECT_TRUE(prefs().GetSound() && prefs().GetMusic());
    EXPECT_FLOAT_EQ(Level("Sounds"), 0.f);
    EXPECT_TRUE(music->source->isPlaying());
    EXPECT_FLOAT_EQ(music->source->time(), 0.f) << "the track restarts from its beginning";
    EXPECT_EQ(analytics->events(),
              (std::vector<AnalyticsEvent>{Settings("sounds", 0), Settings("sounds", 1)}));
}

TEST_F(SettingsButtonsTest, TurnedOnInARunThatStartedSilentTheMusicLevelWaitsForTheNextStart) {
    // Start-up with both stored off.
    AudioManager::isSoundsOn = AudioManager::isMusicOn = false;
    audio->ControlSounds();
    audio->ControlMusic();
    music->PlayBattleMusic();
    SoundsButton* toggle = Build<SoundsButton>("Sound");
    EXPECT_EQ(toggle->img->sprite, SettingsSprites::kSoundOff);
    toggle->OnBtnClick();
    EXPECT_TRUE(music->source->isPlaying());
    EXPECT_EQ(music->source->clip->name(), "battle");
    // The click raises Sounds to 0 dB and starts the battle track, but Music keeps the -80 dB that
    // ControlMusic set above.
    EXPECT_FLOAT_EQ(Level("Music"), -80.f);
    EXPECT_FLOAT_EQ(Level("Sounds"), 0.f);
}

TEST_F(SettingsButtonsTest, TheVibrationToggleStoresSoItSurvivesARestart) {
    std::vector<int> felt;
    VibrationHandler::SetDevice([&](int ms) { felt.push_back(ms); });
    VibroButton* toggle = Build<VibroButton>("Vibration");
    EXPECT_EQ(toggle->img->sprite, SettingsSprites::kVibroOn);
    toggle->OnBtnClick();
    EXPECT_FALSE(VibrationHandler::isOn);
    EXPECT_EQ(toggle->img->sprite, SettingsSprites::kVibroOff);
    VibrationHandler::TakeDamage();
    EXPECT_TRUE(felt.empty());
    // The next run reads the stored switch.
    EXPECT_FALSE(prefs().GetVibro());
    EXPECT_EQ(analytics->events(),
              std::vector<AnalyticsEvent>{
                  AnalyticsEvent("settings").Add("vibro", 0).Add("account_level", 1)});
    toggle->OnBtnClick();
    VibrationHandler::DealDamage();
    EXPECT_EQ(felt, std::vector<int>{VibrationHandler::kDealDamageMilliseconds});
    // The device is set statically and would outlive felt, which the lambda holds by reference.
    // Checks in this test stay EXPECT, since a failing ASSERT would return before this line.
    VibrationHandler::SetDevice(nullptr);
}

}  // namespace
}  // namespace ab
