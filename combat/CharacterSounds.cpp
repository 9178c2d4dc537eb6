/*
 * Plays short arena sounds, each on a temporary object of its own. Play and PlayAt get a clip from
 * ClipFor and a volume from Level, then hand both to PlayOnCopy, which instantiates a source
 * template, starts it and schedules its removal. Play stays silent until SetupSource has chosen a
 * template, while PlayAt needs no component. A new CombatClip value needs a case in EnumName,
 * Level and ClipFor, or it gets their fallbacks.
 */
#include "combat/CharacterSounds.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "services/AudioManager.h"

namespace ab {
namespace {

std::shared_ptr<const Template> SourceTemplate(const char* name, float spatialBlend) {
    // `name` is captured as a bare pointer, so it must outlive the template; the callers pass
    // string literals.
    return std::make_shared<RecipeTemplate>(
        name, [spatialBlend, name](Engine& e, Transform* parent) {
            GameObject* o = e.CreateObject(name, parent);
            auto* source = o->AddComponent<AudioSource>();
            source->output = MixGroup::Sounds;
            source->spatialBlend = spatialBlend;
            source->minDistance = CharacterSounds::kHeardFullWithin;
            source->maxDistance = CharacterSounds::kHeardUpTo;
            return o;
        });
}

// Plays `clip` on a fresh copy of `t` under `parent` (or at `position` at the root).
void PlayOnCopy(Engine& e, const Template& t, Transform* parent, const Vec3& position,
                const ClipPtr& clip, float level) {
    // With a parent, `position` is ignored and the copy stays where the template puts it.
    GameObject* o = parent ? t.Instantiate(e, parent) : t.Instantiate(e, nullptr, position);
    if (AudioSource* source = o->GetComponent<AudioSource>()) {
        source->clip = clip;
        source->volume = level;
        source->Play();
    }
    // Reads the clip's length, so `clip` must not be null; both callers check first. A 0.4 s clip
    // has its object removed after 0.5 s. This also clears away a copy that had no AudioSource.
    e.Destroy(o, clip->length() + CharacterSounds::kClipTailSeconds);
}

}  // namespace

std::string_view EnumName(CombatClip clip) {
    switch (clip) {
        case CombatClip::Step:
            return "Step";
        case CombatClip::Swing:
            return "Swing";
        case CombatClip::Hit:
            return "Hit";
        case CombatClip::DamageRune:
            return "DamageRune";
        case CombatClip::HasteRune:
            return "HasteRune";
        case CombatClip::HealRune:
            return "HealRune";
        case CombatClip::Death:
            return "Death";
        case CombatClip::ChestHit:
            return "ChestHit";
        case CombatClip::ChestOpen:
            return "ChestOpen";
    }
    return "";
}

float CharacterSounds::Level(CombatClip clip) {
    switch (clip) {
        case CombatClip::Step:
            return 0.22f;
        case CombatClip::Swing:
            return 0.35f;
        case CombatClip::Hit:
            return 0.5f;
        case CombatClip::DamageRune:
        case CombatClip::HasteRune:
        case CombatClip::HealRune:
            return 0.5f;
        case CombatClip::Death:
            return 0.6f;
        case CombatClip::ChestHit:
            return 0.4f;
        case CombatClip::ChestOpen:
            return 0.55f;
    }
    return 0.5f;
}

std::shared_ptr<const Template> CharacterSounds::PlayerSourceTemplate() {
    // Built once and shared: the field initialiser calls this for every component, which would
    // otherwise each get a template of their own.
    static const auto t = SourceTemplate("PlayerAudioSource", 0.f);
    return t;
}

std::shared_ptr<const Template> CharacterSounds::BotSourceTemplate() {
    static const auto t = SourceTemplate("BotAudioSource", 1.f);
    return t;
}

// Copies the current pointer, so a template assigned to either field later takes effect only after
// another call.
void CharacterSounds::SetupSource(bool isPlayer) {
    sourceTemplate_ = isPlayer ? playerAudioSource : botAudioSource;
}

// Two calls may draw different clips, so callers ask once and keep the result for both playing and
// timing.
ClipPtr CharacterSounds::ClipFor(CombatClip clip) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return nullptr;
    switch (clip) {
        case CombatClip::Step:
            return audio->Step();
        case CombatClip::Swing:
            return audio->WeaponSwing();
        case CombatClip::Hit:
            return audio->WeaponHit();
        case CombatClip::DamageRune:
            return audio->DamageRune();
        case CombatClip::HasteRune:
            return audio->HasteRune();
        case CombatClip::HealRune:
            return audio->HealRune();
        case CombatClip::Death:
            return audio->Death();
        case CombatClip::ChestHit:
            return audio->ChestHit();
        case CombatClip::ChestOpen:
            return audio->ChestOpen();
    }
    return nullptr;
}

void CharacterSounds::Play(CombatClip clip) {
    // Tested before ClipFor, so no clip is drawn while sound is off.
    if (!AudioManager::isSoundsOn || !sourceTemplate_) return;
    if (const ClipPtr chosen = ClipFor(clip))
        PlayOnCopy(engine(), *sourceTemplate_, &transform(), Vec3{0}, chosen, Level(clip));
}

void CharacterSounds::PlayAt(CombatClip clip, const Vec3& position) {
    // A static method has no engine of its own and borrows the manager's, hence the null check
    // here as well as in ClipFor. The copy has no parent, so it does not depend on the object that
    // caused the sound.
    AudioManager* audio = AudioManager::Instance();
    if (!AudioManager::isSoundsOn || !audio) return;
    if (const ClipPtr chosen = ClipFor(clip))
        PlayOnCopy(audio->engine(), *BotSourceTemplate(), nullptr, position, chosen, Level(clip));
}

}  // namespace ab
