/*
 * Checks that a GameSettings component applies the stored vibration, sound and music preferences
 * and the frame rate as soon as it is added, and that a later copy leaves them alone. The
 * preferences must be written before the component is added, because it reads them at that moment.
 * The values land in process-wide statics, which the fixture puts back after a test.
 */
#include <gtest/gtest.h>

#include "menus/GameSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/device/Application.h"
#include "platform/scene/Engine.h"
#include "profile/ProfileFixture.h"
#include "services/AudioManager.h"
#include "services/VibrationHandler.h"

namespace ab {
namespace {

class GameSettingsTest : public test::ProfileTest {
protected:
    void TearDown() override {
        // These statics outlive the engine, so a value left behind would be the next test's
        // starting state.
        VibrationHandler::isOn = true;
        AudioManager::isSoundsOn = AudioManager::isMusicOn = true;
        Application::SetTargetFrameRate(Application::kUnlimitedFrameRate);
        test::ProfileTest::TearDown();
    }
};

TEST_F(GameSettingsTest, TheFirstCopyAppliesTheStoredSettingsOnceAndLaterCopiesGo) {
    prefs().SetVibro(false);
    Engine engine;
    engine.scenes().Register(
        "Scene", [](Engine& e) { e.CreateObject("GameSettings")->AddComponent<GameSettings>(); });
    ASSERT_TRUE(engine.LoadScene("Scene"));
    ASSERT_NE(GameSettings::Instance(), nullptr);
    EXPECT_TRUE(GameSettings::Instance()->initialised());
    EXPECT_FALSE(VibrationHandler::isOn);
    EXPECT_EQ(Application::targetFrameRate(), GameSettings::kFramesPerSecond);

    // The user switches vibration on in a later scene: the next scene load must not put the
    // stored value of the start back.
    VibrationHandler::isOn = true;
    GameSettings* first = GameSettings::Instance();
    ASSERT_TRUE(engine.LoadScene("Scene"));
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(GameSettings::Instance(), first);
    EXPECT_TRUE(VibrationHandler::isOn);
    // One object remains, the first scene's: it outlived the load, and the extra copy was gone
    // after a frame.
    EXPECT_EQ(engine.FindGameObjectsWithTag("Untagged").size(), 1u)
        << "the copy of the second scene destroyed itself";
}

TEST_F(GameSettingsTest, NothingStoredLeavesVibrationOn) {
    // Starts from the opposite value, so the check proves that the component wrote the flag.
    VibrationHandler::isOn = false;
    Engine engine;
    engine.CreateObject("GameSettings")->AddComponent<GameSettings>();
    EXPECT_TRUE(VibrationHandler::isOn);
}

TEST_F(GameSettingsTest, StoredSoundOffSilencesTheMixerBeforeTheFirstMenuFrame) {
    prefs().SetSound(false);
    prefs().SetMusic(true);
    AudioMixer mixer;
    Engine engine;
    // The mixer has to be attached before GameSettings is added, because the levels are checked
    // without running a frame.
    engine.CreateObject("AudioManager")->AddComponent<AudioManager>()->mixer = &mixer;
    engine.CreateObject("GameSettings")->AddComponent<GameSettings>();
    EXPECT_FALSE(AudioManager::isSoundsOn);
    EXPECT_TRUE(AudioManager::isMusicOn);
    EXPECT_FLOAT_EQ(mixer.Level(MixGroup::Sounds), AudioManager::kOffDb);
    EXPECT_FLOAT_EQ(mixer.Level(MixGroup::Music), AudioManager::kOnDb);
}

}  // namespace
}  // namespace ab
