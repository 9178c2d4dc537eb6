/*
 * Checks the animation data behind each weapon, the rules that reject a faulty controller, and the
 * combatant tuning file. The playback tests load one weapon's controller, put it on an Animator
 * beside an EventLog, fire triggers and step the engine; the logged events then show which swings
 * and casts really played. The refusal tests feed in faulty JSON and match parts of the
 * ContentError text, so rewording a message can break them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "CombatFixture.h"
#include "combat/AbilityKeys.h"
#include "combat/CombatantTuning.h"
#include "combat/WeaponMoveSet.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/AnimatorControllerLoader.h"
#include "platform/core/JsonNode.h"
#include "profile/WeaponsData.h"

namespace ab::test {
namespace {

const std::filesystem::path kData = AB_DATA_DIR;

// Supplies the test parameters from the built-in weapon table, so a weapon added there is tested
// without a change here and needs its own move-set file.
std::vector<std::string> WeaponNames() {
    std::vector<std::string> names;
    for (const WeaponData& w : WeaponsData::BuiltIn().data)
        names.push_back(w.name);
    return names;
}

// Records the events an animator delivers to its object.
class EventLog : public Component, public AnimationEventReceiver {
public:
    // Kept in delivery order, which the combo test relies on when it compares each hit with its
    // position.
    std::vector<std::pair<std::string, int>> events;
    void OnAnimationEvent(std::string_view name, int value) override {
        events.emplace_back(std::string(name), value);
    }
    // Keeps only the values of Hit events, which are the combo indices, and leaves out events such
    // as ResetHit.
    std::vector<int> Hits() const {
        std::vector<int> hits;
        for (const auto& [name, value] : events)
            if (name == "Hit") hits.push_back(value);
        return hits;
    }
    int Count(std::string_view name) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const auto& e) { return e.first == name; }));
    }
};

// The parameter is a weapon name, which FileOf turns into the path of that weapon's controller.
class WeaponMoveSetTest : public ::testing::TestWithParam<std::string> {};

// Holding attack plays the whole combo with rising combo indices, then starts it again; a faster
// weapon (AttackSpeed) gets through it sooner.
TEST_P(WeaponMoveSetTest, LoadsAndItsSwingsCarryRisingComboIndices) {
    const auto controller = WeaponMoveSet::Load(WeaponMoveSet::FileOf(kData, GetParam()));
    const int swings = WeaponMoveSet::SwingCount(*controller);
    ASSERT_GE(swings, 2);
    ASSERT_LE(swings, 4);

    // Plays one fighter for the given time in an engine of its own, so the two runs share the
    // loaded controller but no animator state or events. Returns the hit indices and the number of
    // ResetHit events.
    auto combo = [&](float attackSpeed, double seconds) {
        Engine engine;
        AnimationSystem system(engine);
        GameObject* o = engine.CreateObject("fighter");
        auto* animator = o->AddComponent<Animator>(controller);
        auto* log = o->AddComponent<EventLog>();
        engine.Step(kFrame);
        for (double t = 0; t < seconds; t += kFrame) {
            animator->SetFloat("AttackSpeed", attackSpeed);
            // The trigger is set again before every step, which stands for a held attack button:
            // whenever a state can accept the next attack, a request is already waiting.
            animator->SetTrigger("Attack");
            engine.Step(kFrame);
        }
        return std::make_pair(log->Hits(), log->Count("ResetHit"));
    };
    const auto [hits, resets] = combo(1.f, 6.0);
    // One hit more than the combo has swings is the least that shows it starting over. With 3
    // swings the log must reach at least 0, 1, 2, 0.
    ASSERT_GE(hits.size(), static_cast<size_t>(swings + 1)) << GetParam();
    // The expected index wraps with the number of swings: for 3 swings, hit 4 must carry 4 % 3 =
    // 1. A skipped, doubled or reordered swing shifts the sequence and fails here.
    for (size_t i = 0; i < hits.size(); ++i)
        EXPECT_EQ(hits[i], static_cast<int>(i % static_cast<size_t>(swings))) << GetParam();
    EXPECT_GE(resets, 1);
    const auto [fastHits, fastResets] = combo(2.f, 6.0);
    // Double speed need not give exactly double the hits, so the bound is one and a half times,
    // rounded down: after 11 hits at normal speed, the fast run needs more than 16.
    EXPECT_GT(fastHits.size(), hits.size() * 3 / 2);
    (void)fastResets;
}

// Every ability trigger leads to Cast and its release event.
TEST_P(WeaponMoveSetTest, AnswersEveryAbilityTriggerWithACast) {
    const auto controller = WeaponMoveSet::Load(WeaponMoveSet::FileOf(kData, GetParam()));
    for (std::string_view key : AbilityKeys::All) {
        // A new engine and log for each key keep the event count at zero before the trigger, so a
        // cast from an earlier key cannot satisfy the check below.
        Engine engine;
        AnimationSystem system(engine);
        GameObject* o = engine.CreateObject("caster");
        auto* animator = o->AddComponent<Animator>(controller);
        auto* log = o->AddComponent<EventLog>();
        engine.Step(kFrame);
        animator->SetTrigger(key);
        engine.Step(kFrame);
        EXPECT_TRUE(animator->IsInState("Cast")) << GetParam() << " " << key;
        // The time must cover the rest of the cast and the way back to Idle. A Cast state
        // lengthened beyond it would fail the Idle check even if its event fired.
        engine.RunFor(1.5, kFrame);
        EXPECT_EQ(log->Count("CastAbility"), 1) << GetParam() << " " << key;
        EXPECT_TRUE(animator->IsInState("Idle"));
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, WeaponMoveSetTest, ::testing::ValuesIn(WeaponNames()));

TEST(WeaponMoveSetCheckTest, SlowWeaponsSwingSlowerThanQuickOnes) {
    // Returns the length of the whole Attack1 state, not the time of its Hit event. The state
    // index is used directly, so the weapon's controller must have a state of that name.
    auto firstHit = [](const char* weapon) {
        const auto c = WeaponMoveSet::Load(WeaponMoveSet::FileOf(kData, weapon));
        return c->states()[static_cast<size_t>(c->FindState("Attack1"))].lengthSeconds;
    };
    EXPECT_LT(firstHit("Sword2"), firstHit("Sword1"));
    EXPECT_LT(firstHit("Sword1"), firstHit("Hammer"));
}

// A controller that breaks what the combatant relies on is refused with the file and the fault.
struct BadCase {
    const char* json;
    const char* expected;  // part of the message
};

class WeaponMoveSetErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(WeaponMoveSetErrorTest, IsRefused) {
    // The JSON comes from memory, and this path is passed along with it. Its file name must turn
    // up in the error text, whether Parse or Validate raises the error.
    const std::filesystem::path file = kData / WeaponMoveSet::kFolder / "broken.json";
    try {
        const auto c = AnimatorControllerLoader::Parse(GetParam().json, file);
        WeaponMoveSet::Validate(*c, file.string());
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos);
    }
}

// In order, the cases have a single swing, a second swing that repeats index 0, no ResetHit, a
// first swing without its speed parameter, no base and so no Run state, and a Cast state without
// its release event. Apart from the one without a base, each is well formed except for its one
// fault, so the expected text points to the rule under test.
INSTANTIATE_TEST_SUITE_P(
    Faults, WeaponMoveSetErrorTest,
    ::testing::Values(BadCase{R"({"base": "combatant_base.json", "states": [
                  {"name": "Attack1", "length": 0.5, "speedParameter": "AttackSpeed",
                   "events": [{"time": 0.2, "name": "Hit", "value": 0}, {"time": 0.5, "name": "ResetHit"}]}]})",
                              "2 to 4 swings"},
                      BadCase{R"({"base": "combatant_base.json", "states": [
                  {"name": "Attack1", "length": 0.5, "speedParameter": "AttackSpeed",
                   "events": [{"time": 0.2, "name": "Hit", "value": 0}]},
                  {"name": "Attack2", "length": 0.5, "speedParameter": "AttackSpeed",
                   "events": [{"time": 0.2, "name": "Hit", "value": 0}, {"time": 0.5, "name": "ResetHit"}]}]})",
                              "combo index 1"},
                      BadCase{R"({"base": "combatant_base.json", "states": [
                  {"name": "Attack1", "length": 0.5, "speedParameter": "AttackSpeed",
                   "events": [{"time": 0.2, "name": "Hit", "value": 0}]},
                  {"name": "Attack2", "length": 0.5, "speedParameter": "AttackSpeed",
                   "events": [{"time": 0.2, "name": "Hit", "value": 1}]}]})",
                              "ResetHit"},
                      BadCase{R"({"base": "combatant_base.json", "states": [
                  {"name": "Attack1", "length": 0.5,
                   "events": [{"time": 0.2, "name": "Hit", "value": 0}]},
                  {"name": "Attack2", "length": 0.5, "speedParameter": "AttackSpeed",
                   "events": [{"time": 0.2, "name": "Hit", "value": 1}, {"time": 0.5, "name": "ResetHit"}]}]})",
                              "AttackSpeed"},
                      BadCase{R"({"initial": "Idle", "parameters": {"Attack": "trigger"},
                   "states": [{"name": "Idle", "length": 1}]})",
                              "Run"},
                      BadCase{R"({"base": "combatant_base.json", "states": [
                  {"name": "Cast", "length": 0.5},
                  {"name": "Attack1", "length": 0.5, "speedParameter": "AttackSpeed",
                   "events": [{"time": 0.2, "name": "Hit", "value": 0}]},
                  {"name": "Attack2", "length": 0.5, "speedParameter": "AttackSpeed",
                   "events": [{"time": 0.2, "name": "Hit", "value": 1}, {"time": 0.5, "name": "ResetHit"}]}]})",
                              "CastAbility"}));

TEST(CombatantTuningTest, ReadsTheShippedFileAndRefusesFaults) {
    const CombatantTuning t = CombatantTuning::Load(kData / CombatantTuning::kFileName);
    // The height must exceed the full width of the body, which is twice its radius.
    EXPECT_GT(t.body.height, t.body.radius * 2);
    EXPECT_GT(t.effectSeconds.blood, 0.f);

    nlohmann::json doc = JsonNode::LoadFile(kData / CombatantTuning::kFileName);
    // Passes only if Parse throws a ContentError whose text contains the given part; an accepted
    // document is recorded as a failure.
    auto refused = [](const nlohmann::json& d, const char* part) {
        try {
            CombatantTuning::Parse(d, "combatant.json");
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    };
    // Each fault is made in a new copy of the shipped document, so no earlier edit can be the
    // reason for a refusal.
    nlohmann::json misspelt = doc;
    // An unknown key is an error rather than being ignored, so a typing mistake cannot silently
    // leave the real setting unchanged.
    misspelt["body"]["dragg"] = 3;
    refused(misspelt, "/body/dragg");
    nlohmann::json negative = doc;
    negative["effectSeconds"]["blood"] = -1;
    refused(negative, "/effectSeconds/blood");
    nlohmann::json stranger = doc;
    stranger["tutorialCharacter"] = "Nobody";
    refused(stranger, "catalogue character");
    nlohmann::json missing = doc;
    missing.erase("rune");
    refused(missing, "rune");
}

}  // namespace
}  // namespace ab::test
