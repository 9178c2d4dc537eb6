/*
 * Turns the ability JSON into a list of checked AbilityDefinition values. Load reads the file and
 * hands it to Parse, which runs ReadAbility on each entry; that in turn calls ReadRange, ReadLook
 * and ReadEffect for the nested parts. Besides types and ranges, the readers check fields against
 * each other, so order matters: the mechanic and damage must be read before the effects judged by
 * them. Checks across the whole list, unique keys and a minimum count, stay in Parse.
 */
#include "combat/AbilityDefinition.h"

#include <algorithm>
#include <set>

#include "combat/AbilityKeys.h"
#include "combat/ContentFields.h"
#include "platform/core/JsonNode.h"

namespace ab {
namespace {

// Limits shared by the readers below; some fields use tighter ones of their own, such as 10 s for
// a stun.
constexpr float kMaxSeconds = 60.f;
constexpr float kMinFxSeconds = 0.05f;
constexpr float kMaxDamage = 5.f;      // multiples of the caster's damage
constexpr float kMaxDistance = 60.f;   // world units, or the dash strength
constexpr float kMaxShape = 10.f;      // world units
constexpr float kMaxMultiplier = 5.f;  // timed multipliers
constexpr float kMinMultiplier = 0.1f;

// The position of the matched name becomes the EffectKind, so the names are collected in enum
// order from 0 to kCount - 1.
EffectKind ReadLook(const JsonNode& node) {
    std::vector<std::string> names;
    for (int k = 0; k < EffectLooks::kCount; ++k)
        names.emplace_back(EffectLooks::Name(static_cast<EffectKind>(k)));
    return static_cast<EffectKind>(node.OneOf(names));
}

AbilityRange ReadRange(const JsonNode& node) {
    ContentFields::ExpectMembers(node, {"sphere", "radius", "length", "axis"});
    AbilityRange r;
    r.sphere = node["sphere"].Bool();
    r.radius = node["radius"].Float(0.1f, kMaxShape);
    if (!r.sphere) {
        r.length = node["length"].Float(0.f, kMaxShape);
        r.axis = static_cast<Direction>(node["axis"].OneOf({"X", "Z"}));
    } else if (node.Has("length") || node.Has("axis")) {
        // Refused rather than ignored, so the file cannot suggest a shape the overlap would not
        // have.
        node.Fail("no length or axis for a sphere (its offset is the world's forward axis)");
    }
    return r;
}

// Needs the ability's damage already in `a`, because vampirism and bleeding on a target draw on
// it. `onCaster` is true for a buff, whose effects land on its own caster.
ImpactMod ReadEffect(const JsonNode& node, const AbilityDefinition& a, bool onCaster) {
    ContentFields::ExpectMembers(node, {"modification", "value", "duration"});
    ImpactMod m;
    // The index in this list is cast to Modification, so the names must keep the enum's order.
    m.modification = static_cast<Modification>(node["modification"].OneOf(
        {"Vampirism", "CriticalChance", "DamageOverTime", "Stun", "MoveSpeed", "AttackSpeed",
         "DamageTaken", "DamageDone", "Heal"}));
    // Optional first reading, 0 when absent. The switch reads again, with a range, the members a
    // kind requires; the others keep what was read here.
    m.value = node.FloatOr("value", 0.f);
    m.duration = node.FloatOr("duration", 0.f);
    const JsonNode kind = node["modification"];
    auto timed = [&] { m.duration = node["duration"].Float(0.1f, kMaxSeconds); };
    switch (m.modification) {
        case Modification::Vampirism:
            m.value = node["value"].Float(0.01f, 1.f);
            // On the caster this is a buff that needs a time to run; on a target it heals from the
            // hit itself, so it needs damage instead.
            if (onCaster) timed();
            if (!onCaster && a.damage <= 0) kind.Fail("damage to heal from (damage > 0)");
            break;
        case Modification::CriticalChance:
            if (!onCaster)
                kind.Fail("an effect a target feels (a critical-chance buff is self only)");
            m.value = node["value"].Float(0.01f, 1.f);
            timed();
            break;
        case Modification::DamageOverTime:
        case Modification::Stun:
            if (onCaster) kind.Fail("an effect a buff can give its caster (not a bleed or a stun)");
            if (m.modification == Modification::Stun) {
                m.duration = node["duration"].Float(0.1f, 10.f);
            } else if (a.damage <= 0) {
                kind.Fail("damage to bleed from (damage > 0)");
            }
            break;
        case Modification::MoveSpeed:
        case Modification::AttackSpeed:
        case Modification::DamageTaken:
        case Modification::DamageDone:
            // Multipliers of one kind are multiplied together, so 1 changes nothing and two of 0.5
            // give 0.25. The lower bound keeps a single one from being zero.
            m.value = node["value"].Float(kMinMultiplier, kMaxMultiplier);
            timed();
            break;
        case Modification::Heal:
            m.value = node["value"].Float(0.01f, 1.f);
            break;
    }
    return m;
}

AbilityDefinition ReadAbility(const JsonNode& node) {
    ContentFields::ExpectMembers(
        node, {"descriptionKey", "mechanic", "damage", "distance", "passThroughWalls",
               "passThroughPlayers", "duration", "cooldown", "range", "mainFx", "mainFxDuration",
               "hitFx", "hitFxDuration", "animationTrigger", "icon", "effects", "snare"});
    AbilityDefinition a;
    a.descriptionKey = node["descriptionKey"].NonEmptyString();
    a.mechanic = static_cast<Mechanics>(
        node["mechanic"].OneOf({"Range", "Melee", "Aura", "Dash", "Buff", "Trap"}));
    const bool trap = a.mechanic == Mechanics::Trap;
    a.damage = node.Has("damage") ? node["damage"].Float(0.f, kMaxDamage) : 0.f;
    a.distance = node.Has("distance") ? node["distance"].Float(0.f, kMaxDistance) : 0.f;
    a.passThroughWalls = node.BoolOr("passThroughWalls", false);
    a.passThroughPlayers = node.BoolOr("passThroughPlayers", false);
    // A trap may have 0 here because it does nothing in its own acting window; its snare does the
    // work.
    a.duration =
        node["duration"].Float(trap ? 0.f : AbilityDefinition::kMinActingSeconds, kMaxSeconds);
    // The minimum equals the global lock-out. Ability::Update clamps the time left to `cooldown`,
    // so a cooldown of 0.3 s would cut the 0.5 s lock-out to 0.3 s.
    a.cooldown = node["cooldown"].Float(0.5f, kMaxSeconds);
    a.range = ReadRange(node["range"]);

    const JsonNode main = node["mainFx"];
    ContentFields::ExpectMembers(main, {"look", "center", "lookOrigin"});
    a.mainLook = ReadLook(main["look"]);
    a.mainFxCenter = ContentFields::ReadVec3(main["center"], -kMaxShape, kMaxShape);
    if (auto origin = main.Get("lookOrigin"))
        a.mainLookOrigin = ContentFields::ReadVec3(*origin, -kMaxShape, kMaxShape);
    a.mainFxDuration = node["mainFxDuration"].Float(kMinFxSeconds, kMaxSeconds);
    // Ability::Disable ends the acting window when the main effect runs out: with a duration of
    // 1.5 s and an effect of 1 s, the last 0.5 s would never act. Equal times pass.
    if (!trap && a.mainFxDuration < a.duration)
        node["mainFxDuration"].Fail("at least the duration (" + std::to_string(a.duration) +
                                    " s): the ability rests when its main effect ends");
    // Without a hit effect, hitFxDuration is not read and stays 0.
    if (auto hit = node.Get("hitFx")) {
        ContentFields::ExpectMembers(*hit, {"look", "position"});
        a.hitLook = ReadLook((*hit)["look"]);
        a.hitFxPosition = ContentFields::ReadVec3((*hit)["position"], -kMaxShape, kMaxShape);
        a.hitFxDuration = node["hitFxDuration"].Float(kMinFxSeconds, 10.f);
    }

    const JsonNode trigger = node["animationTrigger"];
    a.animationTrigger = trigger.NonEmptyString();
    // The cast comes from an event in the triggered animation, so an unanswered trigger would
    // start the cooldown without casting.
    if (std::find(AbilityKeys::All.begin(), AbilityKeys::All.end(), a.animationTrigger) ==
        AbilityKeys::All.end())
        trigger.Fail("an ability trigger every weapon's move set answers (an ability key)");
    a.icon = ContentFields::ReadIcon(node["icon"]);

    if ((a.mechanic == Mechanics::Range || a.mechanic == Mechanics::Dash) && a.distance <= 0)
        node["distance"].Fail("a distance above 0 for a projectile or a dash");
    if (a.mechanic == Mechanics::Buff && a.damage > 0)
        node["damage"].Fail("0: a buff lands on its caster and deals no damage");
    if (auto snare = node.Get("snare")) {
        if (!trap) snare->Fail("no snare: only a trap is laid");
        ContentFields::ExpectMembers(*snare, {"armSeconds"});
        a.snareArmSeconds = (*snare)["armSeconds"].Float(0.f, 5.f);
    }
    // False only for a trap without a snare. Such a trap may have neither damage nor effects, and
    // the last check refuses an ability with neither, so in practice every trap needs a snare.
    const bool acts = !trap || a.snareArmSeconds.has_value();
    if (!acts && a.damage > 0) node["damage"].Fail("0: a trap without a snare hits nothing");

    const JsonNode effects = node["effects"];
    for (const JsonNode& e : effects.Elements()) {
        if (!acts) e.Fail("no effect: a trap without a snare hits nothing");
        a.effects.push_back(ReadEffect(e, a, a.mechanic == Mechanics::Buff));
    }
    if (a.effects.empty() && a.damage <= 0) effects.Fail("an effect or some damage");
    return a;
}

}  // namespace

std::vector<AbilityDefinition> AbilityDefinition::Load(const std::filesystem::path& file) {
    return Parse(JsonNode::LoadFile(file), file.string());
}

std::vector<AbilityDefinition> AbilityDefinition::Parse(const nlohmann::json& doc,
                                                        const std::string& fileName) {
    const JsonNode root = JsonNode::Root(doc, fileName);
    ContentFields::ExpectMembers(root, {"abilities"});
    const JsonNode list = root["abilities"];
    std::vector<AbilityDefinition> out;
    std::set<std::string> keys;
    for (const JsonNode& node : list.Elements()) {
        AbilityDefinition a = ReadAbility(node);
        // The set keeps its own copy of the key, so moving the definition into the list afterwards
        // does not disturb it.
        if (!keys.insert(a.descriptionKey).second)
            node["descriptionKey"].Fail("a key no other ability has (\"" + a.descriptionKey +
                                        "\" is taken)");
        out.push_back(std::move(a));
    }
    // With 5 abilities, a user holding 2 still has 3 to be offered; with 4 only 2 would remain.
    if (static_cast<int>(out.size()) < kMinAbilities)
        list.Fail("at least " + std::to_string(kMinAbilities) +
                  " abilities (an offer of 3 to a user who holds 2)");
    return out;
}

}  // namespace ab
