/*
 * Builds the game's sound and takes it down again. The constructor sets up the device, creates the
 * audio system on it, synthesises the clips and registers the system with the engine before the
 * three service objects are made. Those objects stay reachable through services_, which the
 * accessors read. The destructor undoes this through the engine, so the engine must outlive the
 * object.
 */
#include "app/GameAudio.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "profile/Preferences.h"
#include "services/AudioManager.h"
#include "services/MusicManager.h"
#include "services/UiSoundsManager.h"

namespace ab {
namespace {

void Fill(AudioManager& a, const GameClips& c, AudioMixer& mixer) {
    a.mixer = &mixer;
    a.lobbyMusic = c.lobbyMusic;
    a.battleMusic = c.battleMusic;
    a.click = c.click;
    a.play = c.play;
    a.selectMode = c.selectMode;
    a.upgrade = c.upgrade;
    a.selectCharacter = c.selectCharacter;
    a.selectWeapon = c.selectWeapon;
    a.steps = c.steps;
    a.weaponSwing = c.weaponSwing;
    a.weaponHit = c.weaponHit;
    a.chestHit = c.chestHit;
    a.chestOpen = c.chestOpen;
    a.death = c.death;
    a.damageRune = c.damageRune;
    a.hasteRune = c.hasteRune;
    a.healRune = c.healRune;
}

}  // namespace

GameAudio::GameAudio(Engine& engine, bool openDevice) : engine_(engine) {
    // The device opens on its own thread, so the menu's first frame never waits for a sound
    // server; the mixer plays silently until it is open. It reports its own driver.
    if (openDevice) {
        AudioDevice::Options options;
        options.sampleRate = GameClips::kDefaultSampleRate;
        options.inBackground = true;
        device_ = std::make_unique<AudioDevice>(options);
    }
    // One rate serves both the mixer and the clips; without a device the default takes its place
    // and the system is given a null device.
    const int rate = device_ ? device_->sampleRate() : GameClips::kDefaultSampleRate;
    system_ = std::make_unique<AudioSystem>(device_.get(), rate);
    clips_ = GameClips::Synthesize(rate);
    engine_.SetService<AudioSystem>(system_.get());
    engine_.AddSystem(system_.get());

    // The services wake at once and mark themselves to survive scene loads.
    Engine::BuildScope scope(engine_);
    GameObject* audio = engine_.CreateObject("AudioManager");
    // Filled while the build scope is still open, so the manager has its clips and mixer by the
    // time it wakes.
    Fill(*audio->AddComponent<AudioManager>(), clips_, system_->mixer());
    GameObject* music = engine_.CreateObject("MusicManager");
    music->AddComponent<AudioSource>()->volume = kMusicGain;
    music->AddComponent<MusicManager>();
    GameObject* ui = engine_.CreateObject("UiSoundsManager");
    ui->AddComponent<AudioSource>();
    ui->AddComponent<UiSoundsManager>();
    services_[0] = audio;
    services_[1] = music;
    services_[2] = ui;
}

// The service objects are destroyed first, while the audio system is still registered, and the
// system is taken out after them. The members then go in reverse order of declaration, so the
// system is freed before the device it was given.
GameAudio::~GameAudio() {
    if (AudioManager* a = audio()) a->mixer = nullptr;  // the mixer goes with the system
    for (Ref<GameObject>& o : services_)
        if (o) engine_.Destroy(o.get());
    engine_.RemoveSystem(system_.get());
    engine_.SetService<AudioSystem>(nullptr);
}

// Null when the reference is empty, which lets the destructor call it without a check of its own.
AudioManager* GameAudio::audio() const {
    return services_[0] ? services_[0]->GetComponent<AudioManager>() : nullptr;
}
MusicManager* GameAudio::music() const {
    return services_[1] ? services_[1]->GetComponent<MusicManager>() : nullptr;
}
UiSoundsManager* GameAudio::uiSounds() const {
    return services_[2] ? services_[2]->GetComponent<UiSoundsManager>() : nullptr;
}

void GameAudio::ApplySettings() {
    Preferences& prefs = Preferences::Instance();
    AudioManager::ApplySwitches(prefs.GetSound(), prefs.GetMusic());
}

}  // namespace ab
