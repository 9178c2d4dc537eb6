/*
 * Checks how an output device opens by driver name and how an AudioSystem feeds it. Made-up driver
 * names force a failed open, and the "dummy" driver opens without a sound card, so results do not
 * depend on the machine. Where a system is used, it is built after the device and given its
 * pointer, so the device outlives it. Draw() is what tops up the device's queue, and a device that
 * is not open must leave game time running.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

TEST(AudioDevice, WhenTheChosenDriverFailsItFallsBackToTheDummyDriver) {
    AudioDevice::Options o;
    o.driver = "no-such-driver";
    AudioDevice device(o);
    ASSERT_TRUE(device.isOpen());
    EXPECT_TRUE(device.usingFallback());
    EXPECT_EQ(device.driverName(), "dummy");
    EXPECT_EQ(device.sampleRate(), 48000);
    // Frames are stereo pairs, so 4800 frames need 9600 floats; at 48000 Hz that is 0.1 s.
    const std::vector<float> silence(2 * 4800, 0.f);
    device.Queue(silence.data(), 4800);
    EXPECT_GT(device.QueuedFrames(), 0);
    // Only an upper bound, because the open device may already have consumed some of what was
    // queued.
    EXPECT_LE(device.QueuedFrames(), 4800);
}

TEST(AudioDevice, TheDefaultChoiceAlwaysEndsWithAnOpenDevice) {
    AudioDevice device;  // a real card where there is one, else the dummy driver
    EXPECT_TRUE(device.isOpen());
    EXPECT_FALSE(device.driverName().empty());
}

TEST(AudioDevice, WithNoDriverAtAllTheGameKeepsRunningSilently) {
    AudioDevice::Options o;
    o.driver = "no-such-driver";
    o.fallbackDriver = "no-such-fallback";
    AudioDevice device(o);
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(device.QueuedFrames(), 0);
    device.Queue(nullptr, 100);  // ignored

    AudioSystem audio(&device, 1000);
    EXPECT_FALSE(audio.hasOutput());
    Engine engine;
    engine.SetService<AudioSystem>(&audio);
    engine.AddSystem(&audio);
    auto* src = engine.CreateObject("sfx")->AddComponent<AudioSource>();
    // 500 samples at 1000 Hz last 0.5 s, so the clip must still play after 20 frames (0.4 s) and
    // be over after 26 (0.52 s).
    src->clip = std::make_shared<const AudioClip>("beep", 1000, std::vector<float>(500, 0.5f));
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    engine.RunFrames(20, 0.02);  // 0.4 s of game time
    EXPECT_TRUE(src->isPlaying());
    engine.RunFrames(6, 0.02);  // 0.52 s
    EXPECT_FALSE(src->isPlaying()) << "the clip ended on time without a device";
    engine.RemoveSystem(&audio);
}

TEST(AudioDevice, OpenedInTheBackgroundItIsUsedOnceOpenAndSilentBefore) {
    struct Case {
        const char* driver;
        bool opens;
    };
    for (const Case c : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
        SCOPED_TRACE(c.driver);
        AudioDevice::Options o;
        o.driver = c.driver;
        // The fallback must fail too, or the second case would still end with an open device.
        o.fallbackDriver = "no-such-fallback";
        o.inBackground = true;
        AudioDevice device(o);
        AudioSystem audio(&device);
        EXPECT_EQ(device.sampleRate(), 48000) << "known before the device opens";
        audio.Draw();  // whether it has opened yet or not, nothing breaks
        // After this wait the outcome is settled, so the next Draw() either feeds the device or
        // finds no output, with no race.
        EXPECT_EQ(device.WaitUntilOpened(), c.opens);
        EXPECT_FALSE(device.opening());
        audio.Draw();
        EXPECT_EQ(audio.hasOutput(), c.opens);
        EXPECT_EQ(device.QueuedFrames() > 0, c.opens) << "fed once it is open";
    }
}

TEST(AudioSystem, WithADeviceItKeepsAboutTheLatencyQueued) {
    AudioDevice::Options o;
    o.driver = "dummy";
    AudioDevice device(o);
    ASSERT_TRUE(device.isOpen());
    AudioSystem audio(&device);
    audio.Draw();
    const int queued = device.QueuedFrames();
    EXPECT_GT(queued, 0);
    // The extra frame allows for rounding when the latency in seconds becomes a whole number of
    // frames.
    EXPECT_LE(queued, static_cast<int>(AudioSystem::kLatencySeconds * 48000) + 1);
    audio.Draw();
    EXPECT_LE(device.QueuedFrames(), static_cast<int>(AudioSystem::kLatencySeconds * 48000) + 1)
        << "a second frame does not pile more on";
}

}  // namespace
}  // namespace ab
