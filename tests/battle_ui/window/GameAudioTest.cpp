/*
 * Checks that combat sounds, music and interface clicks reach the mixer, obey the stored switches
 * and stop with their owner. Each test creates a GameAudio over the fixture's engine, triggers
 * sounds through the game's own classes, and then inspects both the playing AudioSources in the
 * scene and the mixer's active voices. The managers are reached through static access, so the
 * lifetime of the GameAudio object decides whether a sound has anywhere to go.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/GameAudio.h"
#include "combat/CharacterSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/storage/MemoryStore.h"
#include "profile/Preferences.h"
#include "services/AudioManager.h"
#include "services/MusicManager.h"
#include "services/UiSoundsManager.h"

namespace ab {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The windowed game's sound on a silent mixer (no device), over a fresh profile.
class GameAudioTest : public ::testing::Test {
protected:
    // A new memory store is bound for each test, so switches saved by one test cannot reach the
    // next.
    void SetUp() override {
        Preferences::Reset();
        store = std::make_shared<MemoryStore>();
        Preferences::Bind(store);
    }
    // The two flags are static and outlive the fixture; without this, the test that switches sound
    // and music off could leave them off for later tests.
    void TearDown() override {
        AudioManager::isSoundsOn = AudioManager::isMusicOn = true;
        Preferences::Reset();
    }
    CharacterSounds* Combatant(bool isUser, const Vec3& at) {
        GameObject* o = engine.CreateObject(isUser ? "User" : "Bot");
        o->transform().SetPosition(at);
        auto* sounds = o->AddComponent<CharacterSounds>();
        sounds->SetupSource(isUser);
        return sounds;
    }
    // Every playing positioned player, under a combatant or on its own (a chest's).
    std::vector<AudioSource*> Players() const {
        // Searches the whole scene because a sound's player may hang under a combatant or be a
        // root object. Objects awaiting destruction, other mix groups and the interface's own
        // source are left out, so the count covers combat sounds alone.
        std::vector<AudioSource*> out;
        for (GameObject* root : engine.RootObjects())
            for (AudioSource* s : root->GetComponentsInChildren<AudioSource>())
                if (!s->gameObject().destroyRequested() && s->isPlaying() &&
                    s->output == MixGroup::Sounds && !s->GetComponent<UiSoundsManager>())
                    out.push_back(s);
        return out;
    }

    std::shared_ptr<MemoryStore> store;
    Engine engine;
};

TEST_F(GameAudioTest, TheServicesCarryTheClipsAndEachCombatSoundGetsItsOwnPlayer) {
    GameAudio audio(engine, false);
    ASSERT_TRUE(audio.audio() && audio.music() && audio.uiSounds());
    EXPECT_EQ(AudioManager::Instance(), audio.audio());
    EXPECT_EQ(audio.audio()->BattleMusic(), audio.clips().battleMusic);
    EXPECT_EQ(audio.audio()->weaponHit.size(), audio.clips().weaponHit.size());

    CharacterSounds* bot = Combatant(false, Vec3{4, 0, 2});
    CharacterSounds* user = Combatant(true, Vec3{0});
    bot->Hit();
    bot->Hit();  // two hits in quick succession overlap
    user->Swing();
    CharacterSounds::PlayAt(CombatClip::ChestOpen, Vec3{-3, 0, 1});
    engine.RunFrames(1, kFrame);
    const std::vector<AudioSource*> players = Players();
    // Two hits, one swing and one chest make four; the bot's second hit must not replace its
    // first.
    ASSERT_EQ(players.size(), 4u);
    int positioned = 0;
    float longest = 0;
    for (const AudioSource* s : players) {
        // The comparison adds 1 for each source that is mostly spatial. The user's swing is not,
        // which leaves three of the four.
        positioned += s->spatialBlend > 0.5f;
        longest = std::max(longest, s->clip->length());
    }
    EXPECT_EQ(positioned, 3) << "the bots' and the chest's sounds are heard from where they are";
    EXPECT_EQ(audio.system().mixer().activeVoices(), 4);
    // Waiting for the longest clip plus the tail and a small margin covers every player, so any
    // still found was not cleaned up.
    engine.RunFor(longest + CharacterSounds::kClipTailSeconds + 0.05, kFrame);
    EXPECT_TRUE(Players().empty());
}

TEST_F(GameAudioTest, TheStoredSwitchesSilenceTheirGroupsAndTheMusicLoopsOnlyWhenOn) {
    {
        GameAudio audio(engine, false);
        audio.ApplySettings();
        float db = 1;
        ASSERT_TRUE(audio.system().mixer().GetFloat("Sounds", db));
        EXPECT_FLOAT_EQ(db, AudioManager::kOnDb);
        audio.music()->PlayBattleMusic();
        EXPECT_EQ(audio.system().mixer().activeVoices(), 1);
        // Running half a second beyond the clip's length means that a track played only once would
        // have ended by now.
        engine.RunFor(audio.clips().battleMusic->length() + 0.5, kFrame);
        EXPECT_EQ(audio.system().mixer().activeVoices(), 1) << "the battle track loops";
    }
    engine.RunFrames(1, kFrame);  // the first run's services are gone
    // The switches are stored before the second GameAudio exists, so ApplySettings must take them
    // from the profile.
    Preferences::Instance().SetSound(false);
    Preferences::Instance().SetMusic(false);
    GameAudio audio(engine, false);
    audio.ApplySettings();
    float sounds = 0, music = 0;
    audio.system().mixer().GetFloat("Sounds", sounds);
    audio.system().mixer().GetFloat("Music", music);
    EXPECT_FLOAT_EQ(sounds, AudioManager::kOffDb);
    EXPECT_FLOAT_EQ(music, AudioManager::kOffDb);
    // A combat sound, the music and an interface click are each tried, so zero active voices shows
    // that none of the three gets through.
    Combatant(false, Vec3{1, 0, 1})->Death();
    audio.music()->PlayBattleMusic();
    audio.uiSounds()->Click();
    engine.RunFrames(1, kFrame);
    EXPECT_TRUE(Players().empty());
    EXPECT_EQ(audio.system().mixer().activeVoices(), 0);
}

TEST_F(GameAudioTest, OnceGoneItPlaysNothingAndLeavesTheEngineWithoutItsService) {
    { GameAudio audio(engine, false); }
    // The engine's service must be gone as soon as the object is destroyed; the manager instance
    // is checked only after a frame has run.
    EXPECT_EQ(engine.Service<AudioSystem>(), nullptr);
    engine.RunFrames(1, kFrame);
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    // A combatant may outlast the audio services, so Hit must do nothing harmful without them and
    // leave no player behind.
    Combatant(false, Vec3{0})->Hit();
    engine.RunFrames(1, kFrame);
    EXPECT_TRUE(Players().empty());
}

}  // namespace
}  // namespace ab
