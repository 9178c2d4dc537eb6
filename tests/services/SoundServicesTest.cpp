/*
 * Drives the sound services directly, without buttons, and checks mixer levels, chosen clips and
 * running voices. The static switches are the shared input: for levels and music a test writes
 * them and then calls a Control method to apply them, while interface sounds obey the switch with
 * no such call. Clips advance, loop and end as Frames moves time on.
 */
#include <gtest/gtest.h>

#include <set>

#include "SoundFixture.h"

namespace ab {
namespace {

using SoundServicesTest = test::SoundTest;

TEST_F(SoundServicesTest, TheSwitchesSetTheMixersTwoLevels) {
    ASSERT_EQ(audio->mixer, &system.mixer()) << "the engine's mixer, taken when it wakes";
    const struct {
        bool sounds, music;
    } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const auto& c : cases) {
        // The third case raises Sounds from -80 to 0 while it lowers Music, so a mix-up of the two
        // levels would show.
        AudioManager::isSoundsOn = c.sounds;
        AudioManager::isMusicOn = c.music;
        audio->ControlSounds();
        audio->ControlMusic();
        EXPECT_FLOAT_EQ(Level("Sounds"), c.sounds ? 0.f : -80.f);
        EXPECT_FLOAT_EQ(Level("Music"), c.music ? 0.f : -80.f);
    }
}

TEST_F(SoundServicesTest, ListClipsAreDrawnAnewOnEveryRead) {
    std::set<std::string> drawn;
    // With even, independent draws, 60 reads miss one of the three clips less than once in a
    // billion runs.
    for (int i = 0; i < 60; ++i)
        drawn.insert(audio->SelectCharacter()->name());
    EXPECT_EQ(drawn, (std::set<std::string>{"character1", "character2", "character3"}));
    EXPECT_EQ(audio->Click()->name(), "click");
    EXPECT_EQ(audio->Death(), nullptr) << "an empty list gives no clip";
    // The game's shared generator is not touched by the draws.
    Rng::SeedShared(5);
    const int before = Rng::Shared().Range(0, 1000000);
    Rng::SeedShared(5);
    for (int i = 0; i < 10; ++i)
        audio->Step();
    // Had Step drawn from the shared generator, it would have moved on and this would no longer be
    // the first number after seed 5.
    EXPECT_EQ(Rng::Shared().Range(0, 1000000), before);
}

TEST_F(SoundServicesTest, MusicSwitchesTracksLoopsAndStopsWhenOff) {
    music->PlayLobbyMusic();
    AudioSource& player = *music->source;
    EXPECT_EQ(player.clip->name(), "lobby");
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.output, MixGroup::Music);
    Frames(150);  // past the 2 s track: it loops
    // 150 frames are 2.5 s, so a track played once would have ended half a second ago.
    EXPECT_TRUE(player.isPlaying());
    EXPECT_GT(player.time(), 0.f);

    music->PlayBattleMusic();
    EXPECT_EQ(player.clip->name(), "battle");
    EXPECT_FLOAT_EQ(player.time(), 0.f) << "a new track starts from its beginning";
    EXPECT_EQ(system.mixer().activeVoices(), 1) << "one track at a time";

    AudioManager::isMusicOn = false;
    music->ControlMusic();
    EXPECT_FALSE(player.isPlaying());
    music->PlayLobbyMusic();
    EXPECT_FALSE(player.isPlaying()) << "music off: the track is chosen but not played";
    // While music is off the choice is read from the manager; the player's own clip is checked
    // once ControlMusic has started it again.
    EXPECT_EQ(music->clip->name(), "lobby");
    AudioManager::isMusicOn = true;
    music->ControlMusic();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.clip->name(), "lobby");
}

TEST_F(SoundServicesTest, InterfaceSoundsCutEachOtherAndKeepQuietWhenOff) {
    Frames(1);
    ui->Click();
    ui->Upgrade();
    EXPECT_EQ(ui->source->clip->name(), "upgrade");
    EXPECT_EQ(system.mixer().activeVoices(), 1) << "the new sound cuts the previous one";
    // Half a second outlasts the 0.2 s clip. The mixer must be empty here, or a leftover voice
    // would spoil the count after the switch goes off.
    Frames(30);
    EXPECT_EQ(system.mixer().activeVoices(), 0);
    AudioManager::isSoundsOn = false;
    ui->Click();
    ui->SelectCharacter();
    EXPECT_EQ(system.mixer().activeVoices(), 0);
}

TEST_F(SoundServicesTest, ASecondCopyOfAServiceGoesAtOnce) {
    GameObject* copy = engine.CreateObject("AudioManager");
    auto* second = copy->AddComponent<AudioManager>();
    EXPECT_TRUE(second->isDuplicate());
    EXPECT_EQ(AudioManager::Instance(), audio);
    // The copy is examined before this frame and not touched after it; what must survive the frame
    // is the original MusicManager.
    Frames(1);
    EXPECT_EQ(MusicManager::Instance(), music);
}

}  // namespace
}  // namespace ab
