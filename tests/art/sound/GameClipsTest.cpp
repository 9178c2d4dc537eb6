/*
 * Synthesizes the game's sounds once and examines the raw samples for loudness, length, variety
 * and clean looping. The tests share that one set through the fixture and only read it. One test
 * feeds clips through the mixer to check the summed output, and another synthesizes a second set
 * to prove that the result is repeatable and leaves the shared random generator untouched.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "art/sound/GameClips.h"
#include "art/sound/MusicComposer.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Decibels.h"
#include "platform/core/Rng.h"

namespace ab {
namespace {

// Setup runs once for the whole suite, not once per test, so a test that changed a clip would
// affect those after it.
struct GameClipsTest : ::testing::Test {
    static void SetUpTestSuite() { clips = new GameClips(GameClips::Synthesize()); }
    static void TearDownTestSuite() { delete clips; }
    static GameClips* clips;
};
GameClips* GameClipsTest::clips = nullptr;

TEST_F(GameClipsTest, EveryNamedSoundExistsIsAudibleAndNeverClips) {
    const std::vector<ClipPtr> all = clips->All();
    // One term per group of sounds, 28 in total. Adding or removing a clip means changing its
    // term.
    EXPECT_EQ(all.size(), 4u + 2 + 2 + 4 + 3 + 3 + 2 + 1 + 2 + 3 + 2);
    std::set<std::string> names;
    for (const ClipPtr& c : all) {
        ASSERT_TRUE(c);
        names.insert(c->name());
        EXPECT_EQ(c->sampleRate(), GameClips::kDefaultSampleRate) << c->name();
        EXPECT_GT(c->Peak(), 0.5f) << c->name() << " is too quiet";
        EXPECT_LE(c->Peak(), 1.f) << c->name();
        // Complements the peak check: a single loud click followed by silence has a high peak but
        // a low average level.
        EXPECT_GT(c->Rms(), 0.02f) << c->name() << " is mostly silence";
        for (float s : c->samples())
            ASSERT_TRUE(std::isfinite(s)) << c->name();
    }
    EXPECT_EQ(names.size(), all.size()) << "every clip has its own name";
}

// The pointer to member lets a table row name a field of GameClips; it is applied to the shared
// set when the row is checked.
struct LengthCase {
    const char* what;
    ClipPtr GameClips::*clip;
    float minSeconds, maxSeconds;
};

// A brawl's worst moment: 40 weapon hits land in the same frame over the battle music. The
// mixer keeps every sample below full scale (at most its -1 dBFS ceiling).
TEST_F(GameClipsTest, FortySimultaneousHitsOverTheMusicNeverReachFullScale) {
    AudioMixer mixer(GameClips::kDefaultSampleRate);
    mixer.Play(clips->battleMusic, MixGroup::Music, 0.55f, 0.f, true);
    // Cycles through the hit variants, while the last argument runs -1, 0, 1 and starts over, so
    // the hits do not all share one position.
    for (size_t i = 0; i < 40; ++i)
        mixer.Play(clips->weaponHit[i % clips->weaponHit.size()], MixGroup::Sounds, 1.f,
                   static_cast<float>(i % 3) - 1.f);
    // Two values per frame, left and right, for blocks of 1024 frames.
    std::vector<float> out(2 * 1024);
    float peak = 0.f;
    for (int block = 0; block < 60; ++block) {  // about 1.3 s
        mixer.Mix(out.data(), 1024);
        for (float s : out)
            peak = std::max(peak, std::abs(s));
    }
    EXPECT_LT(peak, 1.f);
    // A ceiling of -1 dB is a gain of about 0.891, stricter than the check above; the small
    // allowance covers rounding.
    EXPECT_LE(peak, Decibels::ToGain(AudioMixer::kCeilingDb) + 1e-6f);
    // A mixer that put out silence would pass both upper limits, so a lower one is needed.
    EXPECT_GT(peak, 0.1f) << "the hits are heard";
}

TEST_F(GameClipsTest, SoundsHaveTheirExpectedLengths) {
    const std::vector<LengthCase> cases = {
        {"click", &GameClips::click, 0.01f, 0.1f},
        {"play", &GameClips::play, 0.1f, 0.5f},
        {"select mode", &GameClips::selectMode, 0.2f, 1.f},
        {"upgrade", &GameClips::upgrade, 0.3f, 1.2f},
        {"damage rune", &GameClips::damageRune, 0.3f, 1.2f},
        {"haste rune", &GameClips::hasteRune, 0.3f, 1.2f},
        {"heal rune", &GameClips::healRune, 0.3f, 1.5f},
    };
    for (const auto& c : cases) {
        const float len = (clips->*c.clip)->length();
        EXPECT_GE(len, c.minSeconds) << c.what;
        EXPECT_LE(len, c.maxSeconds) << c.what;
    }
    for (const ClipPtr& s : clips->steps)
        EXPECT_LT(s->length(), 0.2f) << "steps are short";
    for (const ClipPtr& s : clips->weaponSwing)
        EXPECT_LT(s->length(), 0.5f);
    EXPECT_FLOAT_EQ(clips->lobbyMusic->length(), MusicComposer::kLobbySeconds);
    EXPECT_FLOAT_EQ(clips->battleMusic->length(), MusicComposer::kBattleSeconds);
}

TEST_F(GameClipsTest, VariantsDifferAndSynthesisRepeatsExactly) {
    // Holds pointers to the lists, so no list is copied. Only the first two variants of each are
    // compared.
    for (const auto* list : {&clips->steps, &clips->weaponSwing, &clips->weaponHit, &clips->death,
                             &clips->selectCharacter, &clips->selectWeapon}) {
        ASSERT_GE(list->size(), 2u);
        EXPECT_NE((*list)[0]->samples(), (*list)[1]->samples()) << (*list)[0]->name();
    }
    // A copy of the generator's state, taken before synthesis to compare with the state
    // afterwards.
    const Rng before = Rng::Shared();
    const GameClips again = GameClips::Synthesize();
    Rng after = Rng::Shared();
    // Drawing a number changes a generator, so both draws are made on copies and the shared one
    // does not advance.
    Rng copy = before;
    EXPECT_EQ(copy.NextU64(), after.NextU64()) << "synthesis leaves the game's generator alone";
    const std::vector<ClipPtr> a = clips->All(), b = again.All();
    // Samples must match bit for bit, so synthesis may not depend on the time or on any state left
    // by the first run.
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i]->samples(), b[i]->samples()) << a[i]->name();
}

TEST_F(GameClipsTest, MusicLoopsWithoutASeam) {
    for (const ClipPtr& m : {clips->lobbyMusic, clips->battleMusic}) {
        const std::vector<float>& s = m->samples();
        // The clip sets its own limit: if its largest inner step is 0.2 and it ends at 0.5, it
        // must begin between 0.3 and 0.7. A bigger jump would be heard as a click at each repeat.
        float largestStep = 0.f;
        for (size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        // The jump from the last sample back to the first is no bigger than any step inside.
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep) << m->name();
    }
}

}  // namespace
}  // namespace ab
