/*
 * Sets up the audio, music and interface sound services on a real engine, so that tests can call
 * them, step time with Frames and read the outcome from the mixer. SetUp registers the audio
 * system before it creates the services, since AudioManager takes its mixer from the engine on
 * waking. TearDown undoes both registrations.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "profile/ProfileFixture.h"
#include "services/AudioManager.h"
#include "services/MusicManager.h"
#include "services/UiSoundsManager.h"
#include "services/VibrationHandler.h"

namespace ab::test {

// The three sound services over a silent mixer (no device) on a fresh profile, with short
// clips named after their use; the switches start on.
class SoundTest : public ProfileTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        ProfileTest::SetUp();
        // These switches are static and carry over from one test to the next, so they are set
        // before the services exist and again in TearDown.
        AudioManager::isSoundsOn = AudioManager::isMusicOn = VibrationHandler::isOn = true;
        engine.SetService<AudioSystem>(&system);
        engine.AddSystem(&system);
        Engine::BuildScope scope(engine);
        audio = engine.CreateObject("AudioManager")->AddComponent<AudioManager>();
        audio->lobbyMusic = Clip("lobby", 2.f);
        audio->battleMusic = Clip("battle", 2.f);
        audio->click = Clip("click");
        audio->upgrade = Clip("upgrade");
        audio->selectCharacter = {Clip("character1"), Clip("character2"), Clip("character3")};
        audio->steps = {Clip("step1"), Clip("step2")};
        GameObject* m = engine.CreateObject("MusicManager");
        m->AddComponent<AudioSource>();
        music = m->AddComponent<MusicManager>();
        GameObject* u = engine.CreateObject("UiSoundsManager");
        u->AddComponent<AudioSource>();
        ui = u->AddComponent<UiSoundsManager>();
    }
    void TearDown() override {
        AudioManager::isSoundsOn = AudioManager::isMusicOn = VibrationHandler::isOn = true;
        engine.RemoveSystem(&system);
        engine.SetService<AudioSystem>(nullptr);  // it goes before the engine's objects
        ProfileTest::TearDown();
    }
    // The default 0.2 s gives 1600 equal samples and lasts 12 frames, so such a clip is over well
    // within Frames(30).
    static ClipPtr Clip(const std::string& name, float seconds = 0.2f) {
        constexpr int kRate = 8000;
        return std::make_shared<AudioClip>(
            name, kRate, std::vector<float>(static_cast<size_t>(seconds * kRate), 0.25f));
    }
    float Level(const char* name) const {
        // Neither 0 nor -80, so a level that GetFloat left unwritten would fail the checks.
        float db = 1;
        system.mixer().GetFloat(name, db);
        return db;
    }
    void Frames(int n) { engine.RunFrames(n, kFrame); }

    Engine engine;
    // Declared after engine and so destroyed before it, which is why TearDown must unregister it
    // first.
    AudioSystem system{nullptr, 8000};
    AudioManager* audio = nullptr;
    MusicManager* music = nullptr;
    UiSoundsManager* ui = nullptr;
};

}  // namespace ab::test
