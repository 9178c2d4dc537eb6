/*
 * Plays constant-valued clips through an AudioMixer and checks the samples it renders. Since each
 * clip holds a single value, an expected sample is simply the sum of value times gain times group
 * level times the bus headroom, until the limiter holds it at the ceiling. Time passes only
 * through Render(), so a test ends a voice by rendering past its clip's length. The rest covers
 * which voice gives way when a limit is reached, and the handles that tell whether a voice still
 * plays.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Decibels.h"

namespace ab {
namespace {

// At 1000 Hz one frame is one millisecond, so frame counts read directly as time.
constexpr int kRate = 1000;
// What the master bus leaves of a quiet sum: its headroom, and nothing else.
const float kBus = Decibels::ToGain(AudioMixer::kHeadroomDb);
const float kCeiling = Decibels::ToGain(AudioMixer::kCeilingDb);

// Each call makes a new clip object, so voices started from separate calls do not count as copies
// of one clip; a test of the copy cap has to share one ClipPtr.
ClipPtr Constant(float value, int frames, int rate = kRate) {
    return std::make_shared<const AudioClip>(
        "const", rate, std::vector<float>(static_cast<size_t>(frames), value));
}

// The buffer starts at 99, so a Mix() that added to it or left samples unwritten would show.
// Output is interleaved: frame n has its left sample at 2n and its right at 2n + 1.
std::vector<float> Render(AudioMixer& m, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 99.f);
    m.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixer, VoicesAreSummedAndALoudSumIsLimitedBelowFullScale) {
    AudioMixer m(kRate);
    m.Play(Constant(0.3f, 100), MixGroup::Sounds);
    m.Play(Constant(0.4f, 100), MixGroup::Music);
    std::vector<float> out = Render(m, 10);
    for (float s : out)
        EXPECT_NEAR(s, 0.7f * kBus, 1e-6f);

    // The first two voices have 90 frames left, so all three sound together and sum to 1.5.
    m.Play(Constant(0.8f, 100), MixGroup::Sounds);
    out = Render(m, 10);
    for (float s : out)
        EXPECT_NEAR(s, kCeiling, 1e-6f) << "0.3 + 0.4 + 0.8 is held at the ceiling";
    m.StopAll();
    // Two voices at -0.9 sum to -1.8, which checks that the limiter works on magnitude and holds
    // the negative side as well.
    m.Play(Constant(-0.9f, 100), MixGroup::Sounds);
    m.Play(Constant(-0.9f, 100), MixGroup::Sounds);
    EXPECT_NEAR(Render(m, 1)[0], -kCeiling, 1e-6f);
}

// A crowd of loud sounds starting together (40 hits in one frame) gets quieter, never clipped;
// once they are over the limiter lets go again.
TEST(AudioMixer, FortySimultaneousLoudSoundsNeverReachFullScale) {
    AudioMixer m(kRate);
    for (int i = 0; i < 40; ++i)
        m.Play(Constant(i % 2 ? 0.9f : 0.7f, 200), MixGroup::Sounds, 1.f, (i % 5 - 2) * 0.5f);
    float peak = 0.f;
    // 300 frames outlast the 200-frame clips, so the peak covers the start, the end and the
    // silence after, and no voice is left active.
    for (float s : Render(m, 300))
        peak = std::max(peak, std::abs(s));
    EXPECT_LE(peak, kCeiling);
    EXPECT_GT(peak, 0.8f * kCeiling) << "limited, not silenced";
    EXPECT_EQ(m.activeVoices(), 0);
    Render(m, kRate);  // a second of silence: the limiter's envelope recovers
    m.Play(Constant(0.2f, 100), MixGroup::Sounds);
    EXPECT_NEAR(Render(m, 1)[0], 0.2f * kBus, 1e-3f);
}

TEST(AudioMixer, OneClipPlaysAtMostItsCapOfCopiesTheOldestGivingWay) {
    AudioMixer m(kRate);
    const ClipPtr hit = Constant(0.1f, 100);
    std::vector<VoiceHandle> copies;
    // Two plays more than the cap push out exactly the first two copies.
    for (int i = 0; i < AudioMixer::kMaxCopiesPerClip + 2; ++i)
        copies.push_back(m.Play(hit, MixGroup::Sounds));
    EXPECT_EQ(m.activeVoices(), AudioMixer::kMaxCopiesPerClip);
    EXPECT_FALSE(m.IsPlaying(copies[0]));
    EXPECT_FALSE(m.IsPlaying(copies[1]));
    EXPECT_TRUE(m.IsPlaying(copies.back()));
    m.Play(Constant(0.1f, 100), MixGroup::Sounds);  // another clip is not held back
    EXPECT_EQ(m.activeVoices(), AudioMixer::kMaxCopiesPerClip + 1);
}

TEST(AudioMixer, TheExposedLevelsScaleTheirGroupOnly) {
    AudioMixer m(kRate);
    // -6.0206 dB is a gain of 0.5, so the 0.5 clip below comes out at 0.25 before the bus.
    EXPECT_TRUE(m.SetFloat("Sounds", -6.0206f));
    EXPECT_TRUE(m.SetFloat("Music", -80.f));
    EXPECT_FALSE(m.SetFloat("Voice", 0.f));
    float db = 0.f;
    ASSERT_TRUE(m.GetFloat("Music", db));
    EXPECT_EQ(db, -80.f);
    EXPECT_FALSE(m.GetFloat("Master", db));

    m.Play(Constant(0.5f, 100), MixGroup::Sounds);
    const VoiceHandle music = m.Play(Constant(0.5f, 100), MixGroup::Music);
    EXPECT_NEAR(Render(m, 1)[0], 0.25f * kBus, 1e-4f) << "music is silent at -80 dB";
    EXPECT_TRUE(m.IsPlaying(music)) << "a silenced group keeps playing in time";

    // Levels are clamped to -80..20 dB, and NaN falls to the silent end instead of spreading into
    // the mix.
    m.SetLevel(MixGroup::Sounds, 500.f);
    EXPECT_EQ(m.Level(MixGroup::Sounds), 20.f);
    m.SetLevel(MixGroup::Sounds, std::nanf(""));
    EXPECT_EQ(m.Level(MixGroup::Sounds), -80.f);
}

TEST(AudioMixer, OneShotsEndWithTheirClipAndLoopsWrap) {
    AudioMixer m(kRate);
    const VoiceHandle shot = m.Play(Constant(0.5f, 30), MixGroup::Sounds);
    const VoiceHandle loop = m.Play(Constant(0.25f, 30), MixGroup::Music, 1.f, 0.f, true);
    const std::vector<float> out = Render(m, 50);
    // Frame 29 is the last of the one-shot, so both voices sound: 0.5 + 0.25.
    EXPECT_NEAR(out[2 * 29], 0.75f * kBus, 1e-6f);
    EXPECT_NEAR(out[2 * 30], 0.25f * kBus, 1e-6f) << "the one-shot has ended after 30 frames";
    EXPECT_FALSE(m.IsPlaying(shot));
    EXPECT_TRUE(m.IsPlaying(loop));
    // The loop has wrapped once: 50 frames modulo 30 leaves it at frame 20, or 0.02 s.
    EXPECT_NEAR(m.Position(loop), 20.f / kRate, 1e-6f);
    m.Stop(loop);
    EXPECT_FALSE(m.IsPlaying(loop));
    for (float s : Render(m, 5))
        EXPECT_EQ(s, 0.f);
}

TEST(AudioMixer, GainAndBalanceShapeTheChannels) {
    AudioMixer m(kRate);
    const VoiceHandle v = m.Play(Constant(0.5f, 100), MixGroup::Sounds, 0.5f, -1.f);
    std::vector<float> out = Render(m, 1);
    EXPECT_NEAR(out[0], 0.25f * kBus, 1e-6f);
    EXPECT_NEAR(out[1], 0.f, 1e-6f) << "fully left";
    // Balance only turns down the opposite side: at 0.5 the right keeps its full 0.25 and the left
    // is halved to 0.125.
    m.SetPan(v, 0.5f);
    out = Render(m, 1);
    EXPECT_NEAR(out[0], 0.125f * kBus, 1e-6f);
    EXPECT_NEAR(out[1], 0.25f * kBus, 1e-6f);
}

TEST(AudioMixer, ClipsAtAnotherRateAreResampled) {
    AudioMixer m(kRate);
    std::vector<float> ramp(50);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<float>(i) / 100.f;
    // The clip runs at half the mixer's rate, so each output frame advances it by half a frame:
    // output frames 1 and 3 read clip positions 0.5 and 1.5, and four output frames end at clip
    // frame 2.
    const VoiceHandle v =
        m.Play(std::make_shared<const AudioClip>("ramp", kRate / 2, ramp), MixGroup::Sounds);
    const std::vector<float> out = Render(m, 4);
    EXPECT_NEAR(out[2], 0.005f * kBus, 1e-6f) << "halfway between the first two clip frames";
    EXPECT_NEAR(out[6], 0.015f * kBus, 1e-6f);
    EXPECT_NEAR(m.Position(v), 2.f / (kRate / 2), 1e-6f);
}

TEST(AudioMixer, AFullMixerDropsTheOldestOneShotButNeverALoop) {
    AudioMixer m(kRate);
    // The loop is started first, so it is the oldest voice when the mixer is full; only its
    // looping keeps it from being dropped.
    const VoiceHandle music = m.Play(Constant(0.1f, 100), MixGroup::Music, 1.f, 0.f, true);
    std::vector<VoiceHandle> shots;  // music one-shots: outside the sounds' budget
    for (int i = 1; i < AudioMixer::kMaxVoices; ++i)
        shots.push_back(m.Play(Constant(0.f, 100), MixGroup::Music));
    EXPECT_EQ(m.activeVoices(), AudioMixer::kMaxVoices);
    const VoiceHandle extra = m.Play(Constant(0.f, 100), MixGroup::Music);
    EXPECT_TRUE(extra.valid());
    EXPECT_FALSE(m.IsPlaying(shots.front())) << "the oldest one-shot gave way";
    EXPECT_TRUE(m.IsPlaying(music));
    // A null clip and a clip without frames both give an invalid handle instead of taking a voice.
    EXPECT_FALSE(m.Play(nullptr, MixGroup::Sounds).valid());
    EXPECT_FALSE(m.Play(Constant(1.f, 0), MixGroup::Sounds).valid());
}

// A crowd of sounds beyond the budget: the loudest (nearest) are heard. A new sound takes the
// place of the quietest playing (the oldest of equals) when it is at least as loud, and is
// dropped when it is quieter than all; loops and music are outside the budget.
TEST(AudioMixer, BeyondItsBudgetTheMixerKeepsTheLoudestSounds) {
    AudioMixer m(kRate);
    // Loop and music get a gain below that of the other sounds, so they would be the first to go
    // if the budget counted them.
    const VoiceHandle loop = m.Play(Constant(0.1f, 100), MixGroup::Sounds, 0.01f, 0.f, true);
    const VoiceHandle music = m.Play(Constant(0.1f, 100), MixGroup::Music, 0.01f);
    std::vector<VoiceHandle> far;  // one clip each, so no copy cap applies
    for (int i = 0; i < AudioMixer::kSoundVoices; ++i)
        far.push_back(
            m.Play(Constant(0.1f, 100), MixGroup::Sounds, i == 3 ? 0.1f : 0.2f + 0.01f * i));
    EXPECT_EQ(m.activeVoices(), AudioMixer::kSoundVoices + 2);

    const VoiceHandle faint = m.Play(Constant(0.1f, 100), MixGroup::Sounds, 0.05f);
    EXPECT_FALSE(faint.valid()) << "quieter than every sound heard";
    const VoiceHandle near = m.Play(Constant(0.1f, 100), MixGroup::Sounds, 0.9f);
    ASSERT_TRUE(near.valid());
    EXPECT_FALSE(m.IsPlaying(far[3])) << "the quietest gave way";
    EXPECT_EQ(m.activeVoices(), AudioMixer::kSoundVoices + 2);
    // With far[3] gone the quietest is far[0] at 0.2, and a tie goes to the newcomer.
    const VoiceHandle equal = m.Play(Constant(0.1f, 100), MixGroup::Sounds, 0.2f);
    EXPECT_TRUE(equal.valid()) << "as loud as the quietest";
    EXPECT_FALSE(m.IsPlaying(far[0]));
    for (const VoiceHandle v : {loop, music, near})
        EXPECT_TRUE(m.IsPlaying(v));

    // A sound's gain is its loudness now: one turned down (walked away) is the first to go.
    m.SetGain(far.back(), 0.f);
    EXPECT_TRUE(m.Play(Constant(0.1f, 100), MixGroup::Sounds, 0.21f).valid());
    EXPECT_FALSE(m.IsPlaying(far.back()));
}

TEST(AudioMixer, AStaleHandleNeverReachesTheVoiceThatReusedItsSlot) {
    AudioMixer m(kRate);
    const VoiceHandle old = m.Play(Constant(0.5f, 5), MixGroup::Sounds);
    Render(m, 10);  // ends
    const VoiceHandle fresh = m.Play(Constant(0.5f, 100), MixGroup::Sounds);
    // Both handles carry the same index, so the index alone cannot tell the ended voice from the
    // new one; Stop(old) must notice the difference.
    EXPECT_EQ(old.index, fresh.index);
    m.Stop(old);
    EXPECT_TRUE(m.IsPlaying(fresh));
}

}  // namespace
}  // namespace ab
