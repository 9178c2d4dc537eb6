#include <gtest/gtest.h>

#include <vector>

#include "app/GameAudio.h"
#include "combat/CharacterSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/storage/MemoryStore.h"
#include "profile/Preferences.h"

namespace ab {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The windowed game's sound on a silent mixer (no device), over a fresh profile.
class GameAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::Reset();
        store = std::make_shared<MemoryStore>();
        Preferences::Bind(store);
    }
    void TearDown() override {
        CharacterSounds::SetOutput(nullptr);
        Preferences::Reset();
    }
    CharacterSounds* Combatant(bool isUser, const Vec3& at) {
        GameObject* o = engine.CreateObject(isUser ? "User" : "Bot");
        o->transform().SetPosition(at);
        auto* sounds = o->AddComponent<CharacterSounds>();
        sounds->SetupSource(isUser);
        return sounds;
    }
    std::vector<AudioSource*> Players() const {
        std::vector<AudioSource*> out;
        for (GameObject* root : engine.RootObjects())
            if (auto* s = root->GetComponent<AudioSource>(); s && !root->destroyRequested())
                out.push_back(s);
        return out;
    }

    std::shared_ptr<MemoryStore> store;
    Engine engine;
};

TEST_F(GameAudioTest, EachCombatSoundPlaysOnItsOwnPlayerThatGoesWhenTheClipIsOver) {
    GameAudio audio(engine, false);
    CharacterSounds* bot = Combatant(false, Vec3{4, 0, 2});
    CharacterSounds* user = Combatant(true, Vec3{0});
    bot->Hit();
    bot->Hit();  // two hits in quick succession overlap
    user->Swing();
    CharacterSounds::PlayAt(CombatClip::ChestOpen, Vec3{-3, 0, 1});
    engine.RunFrames(1, kFrame);
    const std::vector<AudioSource*> players = Players();
    ASSERT_EQ(players.size(), 4u);
    EXPECT_EQ(audio.soundsPlayed(), 4);
    int positioned = 0;
    float longest = 0;
    for (const AudioSource* s : players) {
        EXPECT_TRUE(s->isPlaying()) << s->gameObject().name();
        positioned += s->spatialBlend > 0.5f;
        longest = std::max(longest, s->clip->length());
    }
    EXPECT_EQ(positioned, 3) << "the bots' and the chest's sounds are heard from where they are";
    EXPECT_EQ(players[0]->transform().position(), (Vec3{4, 0, 2}));
    EXPECT_EQ(audio.system().mixer().activeVoices(), 4);
    engine.RunFor(longest + GameAudio::kClipTailSeconds + 0.05, kFrame);
    EXPECT_TRUE(Players().empty());
}

TEST_F(GameAudioTest, TheStoredSwitchesSilenceTheirGroupsAndMusicLoopsOnlyWhenOn) {
    {
        GameAudio audio(engine, false);
        float db = 1;
        ASSERT_TRUE(audio.system().mixer().GetFloat("Sounds", db));
        EXPECT_FLOAT_EQ(db, GameAudio::kOnDb);
        audio.PlayBattleMusic();
        audio.PlayBattleMusic();  // a restart does not start the track again
        EXPECT_EQ(audio.system().mixer().activeVoices(), 1);
        engine.RunFor(audio.clips().battleMusic->length() + 0.5, kFrame);
        EXPECT_EQ(audio.system().mixer().activeVoices(), 1) << "the battle track loops";
    }
    Preferences::Instance().SetSound(false);
    Preferences::Instance().SetMusic(false);
    GameAudio audio(engine, false);
    float sounds = 0, music = 0;
    audio.system().mixer().GetFloat("Sounds", sounds);
    audio.system().mixer().GetFloat("Music", music);
    EXPECT_FLOAT_EQ(sounds, GameAudio::kSilentDb);
    EXPECT_FLOAT_EQ(music, GameAudio::kSilentDb);
    Combatant(false, Vec3{1, 0, 1})->Death();
    audio.PlayBattleMusic();
    engine.RunFrames(1, kFrame);
    EXPECT_TRUE(Players().empty());
    EXPECT_EQ(audio.system().mixer().activeVoices(), 0);
}

TEST_F(GameAudioTest, OnceGoneItPlaysNothingAndLeavesTheEngineWithoutItsService) {
    { GameAudio audio(engine, false); }
    EXPECT_EQ(engine.Service<AudioSystem>(), nullptr);
    Combatant(false, Vec3{0})->Hit();
    engine.RunFrames(1, kFrame);
    EXPECT_TRUE(Players().empty());
}

}  // namespace
}  // namespace ab
