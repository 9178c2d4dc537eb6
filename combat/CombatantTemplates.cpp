/*
 * Builds combatants and weapons at run time from tuning values and names. Each public method only
 * packs its arguments into a RecipeTemplate; the objects come into being when that recipe is run
 * with an engine and a parent, and every run makes a separate object. For a combatant, the
 * components go on the root first, then the child objects are made, and the pointers to them are
 * stored in Player and Character of that same root.
 */
#include "combat/CombatantTemplates.h"

#include <algorithm>

#include "art/effects/EffectLooks.h"
#include "art/models/CharacterModels.h"
#include "art/models/WeaponModels.h"
#include "combat/AbilitiesImpact.h"
#include "combat/Character.h"
#include "combat/CharacterSounds.h"
#include "combat/CombatantTuning.h"
#include "combat/FocusArea.h"
#include "combat/Player.h"
#include "combat/ReusableFx.h"
#include "combat/Weapon.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

// Makes the effect's object without its look: buildLook holds the recipe for the visuals, which
// appear under whatever transform it is later called with. The callback outlives this call, so it
// captures just the kind, by value, and takes the engine from that transform.
ReusableFx* AddEffect(Engine& e, GameObject& root, const char* name, EffectKind kind,
                      float lifeTime) {
    GameObject* fx = e.CreateObject(name, &root.transform());
    ReusableFx* effect = fx->AddComponent<ReusableFx>(lifeTime);
    effect->buildLook = [kind](Transform& under) {
        EffectLooks::Build(under.gameObject().engine(), &under, kind);
    };
    fx->SetActive(false);
    return effect;
}

GameObject* BuildCombatant(Engine& e, Transform* parent, const std::string& name,
                           const CombatantTuning& t, const std::vector<std::string>& models,
                           const std::shared_ptr<const Template>& healPotion) {
    GameObject* root = e.CreateObject(name, parent);
    root->SetLayer(Layers::kCharacter);
    // The centre is raised by half the height so that the capsule starts at the root's origin: the
    // default height of 1.9 puts it at y = 0.95.
    root->AddComponent<CapsuleCollider>(t.body.radius, t.body.height,
                                        Vec3{0, t.body.height / 2, 0});
    auto* body = root->AddComponent<Rigidbody>();
    body->mass = t.body.mass;
    body->drag = t.body.drag;
    body->SetKinematic(true);
    auto* agent = root->AddComponent<NavMeshAgent>();
    agent->radius = t.agent.radius;
    agent->height = t.agent.height;
    agent->acceleration = t.agent.acceleration;
    agent->angularSpeed = t.agent.angularSpeed;
    root->AddComponent<Animator>();
    auto* sounds = root->AddComponent<CharacterSounds>();
    root->AddComponent<AbilitiesImpact>();  // before Player: its status counts down first
    auto* player = root->AddComponent<Player>();
    auto* character = root->AddComponent<Character>();
    root->AddComponent<FocusArea>();

    // One placeholder per model, named as its record; the rig builds a model's geometry when
    // it is shown (Character::buildModelsOnDemand).
    GameObject* modelRoot = e.CreateObject("models", &root->transform());
    const std::vector<std::string> known = CharacterModels::Names();
    // An unknown name costs only its own placeholder: it is logged and skipped, and the combatant
    // is still built, even with no models at all. A name listed twice gets two placeholders.
    for (const std::string& model : models) {
        if (std::find(known.begin(), known.end(), model) == known.end()) {
            Log::Warn("combatant template '{}': no character model named \"{}\"", name, model);
            continue;
        }
        e.CreateObject(model, &modelRoot->transform())->SetActive(false);
    }
    character->buildModelsOnDemand = true;
    GameObject* hand = e.CreateObject("rightHand", &root->transform());
    hand->transform().SetLocalPosition(t.rightHand);
    character->models = &modelRoot->transform();
    character->rightHand = &hand->transform();

    // Tuned lifetimes in seconds, one per effect. By default the two rune auras last 8 s, the
    // others between 0.6 and 1.5 s.
    const auto& s = t.effectSeconds;
    player->blood = AddEffect(e, *root, "blood", EffectKind::Blood, s.blood);
    player->levelUp = AddEffect(e, *root, "levelUp", EffectKind::LevelUp, s.levelUp);
    player->stunned = AddEffect(e, *root, "stunned", EffectKind::Stunned, s.stunned);
    player->yellowUp = AddEffect(e, *root, "yellowUp", EffectKind::YellowUp, s.yellowUp);
    player->greenUp = AddEffect(e, *root, "greenUp", EffectKind::GreenUp, s.greenUp);
    player->redUp = AddEffect(e, *root, "redUp", EffectKind::RedUp, s.redUp);
    player->damageRune = AddEffect(e, *root, "damageRune", EffectKind::DamageAura, s.damageRune);
    player->hasteRune = AddEffect(e, *root, "hasteRune", EffectKind::HasteAura, s.hasteRune);

    // BuildGroundRing takes no name, so the ring's object is named afterwards.
    MeshRenderer* ring = EffectLooks::BuildGroundRing(e, &root->transform());
    ring->gameObject().SetName("circle");
    player->circle = ring;
    player->sounds = sounds;
    // Passed on as a template; no potion object is made here.
    player->healPotion = healPotion;
    return root;
}

}  // namespace

std::shared_ptr<const Template> CombatantTemplates::Combatant(
    std::string name, std::shared_ptr<const CombatantTuning> tuning,
    std::vector<std::string> characterNames, std::shared_ptr<const Template> healPotion) {
    // The name is copied into the capture, not moved: make_shared takes its first argument by
    // reference, so a move could leave the template itself without a name. The captured shared_ptr
    // keeps the tuning alive as long as the recipe; it is dereferenced at each build, so it must
    // not be null.
    return std::make_shared<RecipeTemplate>(
        name, [name, tuning, characterNames, healPotion](Engine& e, Transform* parent) {
            return BuildCombatant(e, parent, name, *tuning, characterNames, healPotion);
        });
}

// One name serves as the template's name, the object's name, the Weapon's name and the key of the
// model to build, so it must be one WeaponModels knows. Every weapon built from the template
// shares the same move set.
std::shared_ptr<const Template> CombatantTemplates::WeaponTemplate(
    std::string name, std::shared_ptr<const AnimatorController> moveSet) {
    return std::make_shared<RecipeTemplate>(name, [name, moveSet](Engine& e, Transform* parent) {
        GameObject* root = e.CreateObject(name, parent);
        root->AddComponent<ab::Weapon>(name, moveSet);
        WeaponModels::Build(e, &root->transform(), name);
        return root;
    });
}

}  // namespace ab
