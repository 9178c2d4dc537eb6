/*
 * Plays sources through a real engine, listener and mixer, and checks how loud single mixed frames
 * come out; the distance curve is also checked by itself. A test makes a source, plays it, and
 * steps the engine after a start or a move before Frame() pulls one stereo frame. The clips hold a
 * constant 0.5, so whichever sample is read, the expected output is 0.5 times the gains under
 * test.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Decibels.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

constexpr int kRate = 1000;

// The length in samples is seconds times kRate: Tone(0.1f) holds 100 samples, Tone(1.f) 1000.
ClipPtr Tone(float seconds) {
    return std::make_shared<const AudioClip>(
        "tone", kRate, std::vector<float>(static_cast<size_t>(seconds * kRate), 0.5f));
}

struct AudioSourceTest : ::testing::Test {
    AudioSourceTest() {
        engine.SetService<AudioSystem>(&audio);
        engine.AddSystem(&audio);
        listener = engine.CreateObject("camera")->AddComponent<AudioListener>();
    }
    ~AudioSourceTest() override { engine.RemoveSystem(&audio); }
    AudioSource* Source(Vec3 at, float blend = 1.f) {
        GameObject* o = engine.CreateObject("source");
        o->transform().SetPosition(at);
        auto* s = o->AddComponent<AudioSource>();
        s->clip = Tone(1.f);
        s->spatialBlend = blend;
        return s;
    }
    // The left and right sum of one mixed frame, before the master bus's fixed headroom.
    std::pair<float, float> Frame() {
        // One frame is two floats, left then right. Dividing by the headroom gain lets tests
        // compare with plain clip levels.
        float out[2];
        audio.mixer().Mix(out, 1);
        const float bus = Decibels::ToGain(AudioMixer::kHeadroomDb);
        return {out[0] / bus, out[1] / bus};
    }
    // Declared before the engine, so it is destroyed after it and outlives the objects whose
    // sources use it.
    AudioSystem audio{nullptr, kRate};
    Engine engine;
    AudioListener* listener;
};

TEST(AudioSourceRolloff, FullNearFallingWithDistanceSilentAtTheEnd) {
    EXPECT_EQ(AudioSource::Attenuation(0.f, 2.f, 40.f), 1.f);
    EXPECT_EQ(AudioSource::Attenuation(2.f, 2.f, 40.f), 1.f);
    float previous = 1.f;
    // Starts just past the near distance of 2, where the gain is already below 1, and ends at 39,
    // where it is still above 0.
    for (float d = 3.f; d < 40.f; d += 3.f) {
        const float a = AudioSource::Attenuation(d, 2.f, 40.f);
        EXPECT_LT(a, previous) << d;
        EXPECT_GT(a, 0.f) << d;
        previous = a;
    }
    EXPECT_EQ(AudioSource::Attenuation(40.f, 2.f, 40.f), 0.f);
    EXPECT_EQ(AudioSource::Attenuation(100.f, 2.f, 40.f), 0.f);
}

TEST_F(AudioSourceTest, APositionedSoundIsQuieterFarAwayAndOnTheSideItComesFrom) {
    // Straight ahead and nearer than 2, so neither distance nor side takes anything away: both
    // ears get the full 0.5.
    AudioSource* near = Source({0, 0, 1});
    near->Play();
    engine.Step(0.0);
    auto [l, r] = Frame();
    EXPECT_NEAR(l, 0.5f, 1e-4f);
    EXPECT_NEAR(r, 0.5f, 1e-4f);
    // Without this the first voice would add its 0.5 to the next frame.
    near->Stop();

    AudioSource* right = Source({10, 0, 0});  // on the listener's right (+X)
    right->Play();
    engine.Step(0.0);
    std::tie(l, r) = Frame();
    // The range of 2 to 40 is never set on the source, so this also pins the defaults.
    EXPECT_NEAR(r, 0.5f * AudioSource::Attenuation(10.f, 2.f, 40.f), 1e-4f);
    EXPECT_NEAR(l, 0.f, 1e-4f) << "fully to the right";

    right->transform().SetPosition({0, 0, 80});  // walked out of hearing
    // A step of zero seconds passes the new position on without moving time.
    engine.Step(0.0);
    std::tie(l, r) = Frame();
    EXPECT_EQ(l + r, 0.f);
}

TEST_F(AudioSourceTest, UnpositionedSoundsIgnoreDistanceAndVolumeScales) {
    // At 100 a positioned sound would be silent. With blend 0 only the volume counts: 0.5 * 0.5 =
    // 0.25 on both sides.
    AudioSource* ui = Source({100, 0, 0}, 0.f);
    ui->volume = 0.5f;
    ui->Play();
    engine.Step(0.0);
    const auto [l, r] = Frame();
    EXPECT_NEAR(l, 0.25f, 1e-4f);
    EXPECT_NEAR(r, 0.25f, 1e-4f);
}

TEST_F(AudioSourceTest, PlayRestartsHidingStopsAndSoundsOfOneObjectCanOverlap) {
    AudioSource* a = Source({0, 0, 0});
    a->Play();
    engine.RunFrames(10, 0.02);
    EXPECT_NEAR(a->time(), 0.2f, 0.01f);
    a->Play();
    EXPECT_NEAR(a->time(), 0.f, 1e-6f) << "Play starts from the beginning";

    // Two hits in quick succession: two players on one combatant, both heard.
    GameObject* child = engine.CreateObject("hit2", &a->transform());
    auto* b = child->AddComponent<AudioSource>();
    b->clip = Tone(1.f);
    b->Play();
    EXPECT_EQ(audio.mixer().activeVoices(), 2);

    a->gameObject().SetActive(false);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(audio.mixer().activeVoices(), 0);
    a->Play();
    EXPECT_FALSE(a->isPlaying()) << "an inactive source does not start";
}

TEST_F(AudioSourceTest, MusicLoopsAndFollowsItsMixerLevel) {
    GameObject* o = engine.CreateObject("music");
    auto* music = o->AddComponent<AudioSource>();
    music->clip = Tone(0.1f);
    music->loop = true;
    music->output = MixGroup::Music;
    // Set before the first frame and with no call to Play(), so the start has to come from running
    // the engine.
    music->playOnAwake = true;
    engine.RunFrames(30, 0.02);  // 0.6 s, six times round
    EXPECT_TRUE(music->isPlaying());
    // No engine step follows: a level change must be heard in the very next mix. The voice keeps
    // running while muted, so it is back at 0 dB.
    audio.mixer().SetFloat("Music", -80.f);
    EXPECT_EQ(Frame().first, 0.f);
    audio.mixer().SetFloat("Music", 0.f);
    EXPECT_NEAR(Frame().first, 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, DestroyingAPlayingSourceFreesItsVoice) {
    AudioSource* s = Source({0, 0, 0});
    s->Play();
    engine.Destroy(&s->gameObject());
    engine.Step(0.02);
    EXPECT_EQ(audio.mixer().activeVoices(), 0);
}

}  // namespace
}  // namespace ab
