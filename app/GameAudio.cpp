#include "app/GameAudio.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "profile/Preferences.h"

namespace ab {

GameAudio::GameAudio(Engine& engine, bool openDevice) : engine_(engine) {
    if (openDevice) device_ = std::make_unique<AudioDevice>();  // it reports its own driver
    const int rate =
        device_ && device_->isOpen() ? device_->sampleRate() : GameClips::kDefaultSampleRate;
    system_ = std::make_unique<AudioSystem>(device_.get(), rate);
    clips_ = GameClips::Synthesize(rate);
    engine_.SetService<AudioSystem>(system_.get());
    engine_.AddSystem(system_.get());
    CharacterSounds::SetOutput(
        [this](CombatClip clip, const Vec3& at, bool isPlayer) { Play(clip, at, isPlayer); });
    ApplySettings();
}

GameAudio::~GameAudio() {
    CharacterSounds::SetOutput(nullptr);
    engine_.RemoveSystem(system_.get());
    engine_.SetService<AudioSystem>(nullptr);
}

void GameAudio::ApplySettings() {
    Preferences& prefs = Preferences::Instance();
    soundsOn_ = prefs.GetSound();
    musicOn_ = prefs.GetMusic();
    system_->mixer().SetLevel(MixGroup::Sounds, soundsOn_ ? kOnDb : kSilentDb);
    system_->mixer().SetLevel(MixGroup::Music, musicOn_ ? kOnDb : kSilentDb);
    if (!musicOn_ && music_.valid()) {
        system_->mixer().Stop(music_);
        music_ = {};
    }
}

void GameAudio::PlayBattleMusic() {
    if (!musicOn_ || system_->mixer().IsPlaying(music_)) return;
    music_ = system_->mixer().Play(clips_.battleMusic, MixGroup::Music, kMusicGain, 0.f, true);
}

void GameAudio::StopMusic() {
    if (!music_.valid()) return;
    system_->mixer().Stop(music_);
    music_ = {};
}

ClipPtr GameAudio::Pick(CombatClip clip) {
    const auto one = [this](const std::vector<ClipPtr>& list) -> ClipPtr {
        if (list.empty()) return nullptr;
        return list[static_cast<size_t>(variety_.Range(0, static_cast<int>(list.size())))];
    };
    switch (clip) {
        case CombatClip::Step:
            return one(clips_.steps);
        case CombatClip::Swing:
            return one(clips_.weaponSwing);
        case CombatClip::Hit:
            return one(clips_.weaponHit);
        case CombatClip::DamageRune:
            return clips_.damageRune;
        case CombatClip::HasteRune:
            return clips_.hasteRune;
        case CombatClip::HealRune:
            return clips_.healRune;
        case CombatClip::Death:
            return one(clips_.death);
        case CombatClip::ChestHit:
            return one(clips_.chestHit);
        case CombatClip::ChestOpen:
            return one(clips_.chestOpen);
    }
    return nullptr;
}

void GameAudio::Play(CombatClip clip, const Vec3& position, bool isPlayer) {
    if (!soundsOn_) return;
    ClipPtr chosen = Pick(clip);
    if (!chosen) return;
    GameObject* o = engine_.CreateObject(std::string("Sound ") + std::string(EnumName(clip)));
    o->transform().SetPosition(position);
    auto* source = o->AddComponent<AudioSource>();
    source->clip = chosen;
    // The user's own sounds are heard the same wherever the camera is; the others by distance.
    source->spatialBlend = isPlayer ? 0.f : 1.f;
    source->minDistance = kHeardFullWithin;
    source->maxDistance = kHeardUpTo;
    source->Play();
    engine_.Destroy(o, chosen->length() + kClipTailSeconds);
    ++soundsPlayed_;
}

}  // namespace ab
