#include "CombatFixture.h"
#include "combat/Chest.h"
#include "combat/ChestIndicator.h"
#include "combat/ResourceManager.h"
#include "combat/ReusableFx.h"
#include "combat/RuneIndicator.h"
#include "combat/RunePlacement.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLoader.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace ab::test {
namespace {

using PickupsTest = CombatTest;

// The world-space canvas with its two rows (0: bars, 1: texts).
GameObject* AddCanvas(Engine& engine) {
    GameObject* canvas = engine.CreateObject("WorldSpaceCanvas");
    canvas->SetTag("WorldSpaceCanvas");
    engine.CreateObject("Bars", &canvas->transform());
    engine.CreateObject("Texts", &canvas->transform());
    return canvas;
}

// A league field of two (the user and one bot) that no new bot joins: a camera sees every
// spawn point.
ArenaController* Field(CombatTest& t) {
    CombatTest::ArenaOptions o;
    o.mode = Mode::League;
    o.setting = CombatTest::LeagueStage(7);
    ArenaController* arena = t.BuildArena(o);
    GameObject* cam = t.engine.CreateObject("camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform().SetPositionAndRotation({0, 30, 0}, Mathf::LookRotation({0, -1, 0}, {0, 0, 1}));
    return arena;
}

TEST_F(PickupsTest, AHealIsLeftForADamagedCombatant) {
    ArenaController* arena = Field(*this);
    Player* user = arena->Player();
    Player* bot = Bots(*arena).front();
    Tune(*user, 100, 500);
    Tune(*bot, 100, 500);
    Place(*user, {-5, 0, 0});
    Place(*bot, {5, 0, 0});
    Frames(2);
    const Template* potion = registry->GetRune(Rune::Type::MinorHeal);
    GameObject* rune = arena->RuneAppear(*potion, {0, 0, 0});
    ASSERT_EQ(arena->Runes().size(), 1u);

    Place(*user, {0, 0, 0});  // full health: it stays on the field
    Frames(3);
    EXPECT_EQ(arena->Runes().size(), 1u);
    EXPECT_FALSE(rune->destroyRequested());
    Place(*user, {-5, 0, 0});
    Frames(2);

    bot->Info->CurrentHealth = 150;  // 30 % of 500
    Place(*bot, {0, 0, 0});
    Frames(3);
    EXPECT_EQ(bot->Info->CurrentHealth, 250);  // + 20 % of maximum
    EXPECT_TRUE(arena->Runes().empty());
    EXPECT_EQ(bot->Info->Runes, 0);  // the potion does not count
    EXPECT_TRUE(bot->greenUp->isActive());
    EXPECT_EQ(user->Info->CurrentHealth, 500);
}

// A combatant that stepped onto a heal at full health and is hurt while still on it takes it
// then, instead of standing on it for ever: no second entry would come while it stays.
TEST_F(PickupsTest, AHealUnderACombatantHurtWhileOnItIsTaken) {
    ArenaController* arena = Field(*this);
    Player* user = arena->Player();
    Player* bot = Bots(*arena).front();
    Tune(*user, 100, 500);
    Tune(*bot, 100, 500);
    Place(*user, {-5, 0, 0});
    Place(*bot, {5, 0, 0});
    Frames(2);
    GameObject* rune = arena->RuneAppear(*registry->GetRune(Rune::Type::MinorHeal), {0, 0, 0});
    Place(*bot, {0, 0, 0});  // full health: it stays
    Frames(3);
    ASSERT_FALSE(rune->destroyRequested());
    bot->Info->CurrentHealth = 150;  // hurt without moving
    Frames(3);
    EXPECT_EQ(bot->Info->CurrentHealth, 250);
    EXPECT_TRUE(arena->Runes().empty());
}

TEST_F(PickupsTest, TwoCombatantsEnteringTogetherShareNothing) {
    ArenaController* arena = Field(*this);
    Player* user = arena->Player();
    Player* bot = Bots(*arena).front();
    Tune(*user);
    Tune(*bot);
    Place(*user, {-5, 0, 0});
    Place(*bot, {5, 0, 0});
    Frames(2);
    arena->RuneAppear(*registry->GetRune(Rune::Type::Damage), {0, 0, 0});
    Place(*user, {0, 0, 0.3f});
    Place(*bot, {0, 0, -0.3f});
    Frames(2);
    EXPECT_EQ(user->Info->Runes + bot->Info->Runes, 1);
    EXPECT_NE(user->damageRune->isActive(), bot->damageRune->isActive());
}

struct RuneCase {
    Rune::Type type;
    float healthBefore;  // of 500
    float healthAfter;
    int runes;
};

class RuneEffectTest : public CombatTest, public ::testing::WithParamInterface<RuneCase> {};

TEST_P(RuneEffectTest, EachRuneDoesItsPart) {
    const RuneCase& k = GetParam();
    Player* p = Spawn({0, 0, 0});
    Tune(*p, 100, 500);
    p->Info->CurrentHealth = k.healthBefore;
    p->ApplyRune(k.type);
    EXPECT_EQ(p->Info->CurrentHealth, k.healthAfter);
    EXPECT_EQ(p->Info->Runes, k.runes);
    EXPECT_EQ(p->damageRune->isActive(), k.type == Rune::Type::Damage);
    EXPECT_EQ(p->hasteRune->isActive(), k.type == Rune::Type::Haste);
}

INSTANTIATE_TEST_SUITE_P(Runes, RuneEffectTest,
                         ::testing::Values(RuneCase{Rune::Type::Damage, 400, 400, 1},
                                           RuneCase{Rune::Type::Haste, 400, 400, 1},
                                           RuneCase{Rune::Type::MinorHeal, 150, 250, 0},
                                           RuneCase{Rune::Type::MinorHeal, 475, 500, 0},
                                           RuneCase{Rune::Type::MajorHeal, 10, 500, 1},
                                           RuneCase{Rune::Type::Armor, 400, 400, 0}));

TEST_F(PickupsTest, AuraRunesLastEightSecondsAndRestartWithoutStacking) {
    Player* p = Spawn({0, 0, 0});
    p->ApplyRune(Rune::Type::Damage);
    Run(6);
    p->ApplyRune(Rune::Type::Damage);
    Run(7.9);
    EXPECT_TRUE(p->damageRune->isActive());
    Run(0.2);
    EXPECT_FALSE(p->damageRune->isActive());
    EXPECT_EQ(p->Info->Runes, 2);
}

TEST_F(PickupsTest, AKillerWithBothAurasGetsBothCounters) {
    ArenaController* arena = Field(*this);
    Player* user = arena->Player();
    Player* bot = Bots(*arena).front();
    user->ApplyRune(Rune::Type::Damage);
    user->ApplyRune(Rune::Type::Haste);
    bot->Die(user);
    EXPECT_EQ(user->Info->DamageRuneKills, 1);
    EXPECT_EQ(user->Info->HasteRuneKills, 1);
    EXPECT_EQ(user->Info->Kills, 1);
}

// The first rune comes 5 s after the scene starts; while a rune lies there the countdown is
// hidden; a rune taken at 7 s leaves the point empty until 20 s; an untaken one is replaced.
TEST_F(PickupsTest, ARunePointCountsDownAndReplacesItsRune) {
    AddCanvas(engine);
    ArenaController* arena = Field(*this);
    Player* user = arena->Player();
    Player* bot = Bots(*arena).front();
    Place(*user, {-10, 0, 0});
    Place(*bot, {10, 0, 0});
    GameObject* point = engine.CreateObject("RunePoint");
    point->transform().SetPosition({0, 0, 5});
    auto* placement = point->AddComponent<RunePlacement>();
    placement->runes = {registry->runes[static_cast<size_t>(Rune::Type::Haste)]};
    placement->indicatorTemplate = registry->runeIndicator;
    Frames(1);
    RuneIndicator* indicator = placement->indicator();
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->transform().parent()->gameObject().name(), "Texts");

    Run(2);
    EXPECT_EQ(indicator->timer, "3");
    EXPECT_TRUE(indicator->gameObject().activeSelf());
    EXPECT_EQ(indicator->transform().position(), Vec3(0, 0, 5));
    Run(3.05);  // 5 s
    GameObject* first = placement->rune();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform().position(), Vec3(0, 0, 5));
    Frames(1);
    EXPECT_FALSE(indicator->gameObject().activeSelf());

    Run(2);  // 7 s: the user takes it
    Place(*user, {0, 0, 5});
    Frames(3);
    EXPECT_EQ(user->Info->Runes, 1);
    EXPECT_FALSE(placement->rune());
    EXPECT_TRUE(indicator->gameObject().activeSelf());
    Place(*user, {-10, 0, 0});
    Run(12.8);  // just before 20 s
    EXPECT_FALSE(placement->rune());
    Run(0.3);
    GameObject* second = placement->rune();
    ASSERT_TRUE(second);

    Run(15);  // untaken: replaced at 35 s
    Frames(1);
    GameObject* third = placement->rune();
    ASSERT_TRUE(third);
    EXPECT_NE(third, second);
    EXPECT_EQ(arena->Runes().size(), 1u);
}

// A chest between the user and a bot: the bot's blow only cracks it (its animator plays "Hit"),
// the user's second blow opens it ("Open"), and a third blow in its last second does nothing.
TEST_F(PickupsTest, TheSecondHitOpensAChestAndAThirdDoesNothing) {
    AddCanvas(engine);
    ArenaController* arena = Field(*this);
    Player* user = arena->Player();
    Player* bot = Bots(*arena).front();
    Tune(*user);
    Tune(*bot);
    Place(*user, {0, 0, -1.5f}, {0, 0, 1});
    Place(*bot, {0, 0, 1.5f}, {0, 0, -1});
    GameObject* chestObject = engine.CreateObject("Chest");
    chestObject->SetLayer(Layers::kChest);
    chestObject->AddComponent<BoxCollider>(Vec3{1, 1, 1}, Vec3{0, 0.5f, 0});
    Animator* animator = chestObject->AddComponent<Animator>(
        AnimatorControllerLoader::Load(std::string(AB_DATA_DIR) + "/animation/chest.json"));
    Chest* chest;
    {
        Engine::BuildScope scope(engine);
        chest = chestObject->AddComponent<Chest>();
        chest->indicatorTemplate = registry->chestIndicator;
    }
    ChestIndicator* indicator = chest->indicator();
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->transform().parent()->gameObject().name(), "Bars");
    EXPECT_EQ(indicator->health, 1.f);
    Frames(2);
    EXPECT_TRUE(animator->IsInState("Idle"));

    bot->DealDamage(0);
    EXPECT_EQ(chest->hits, 1);
    EXPECT_TRUE(animator->GetTrigger(Chest::HitChest));
    EXPECT_FALSE(animator->GetTrigger(Chest::OpenChest));
    EXPECT_EQ(indicator->health, 0.5f);
    EXPECT_EQ(bot->Info->Chests, 0);
    EXPECT_EQ(user->Info->CurrentHealth, 1000);  // the chest stood in the way, not the user
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Hit"));
    Run(0.6);
    EXPECT_TRUE(animator->IsInState("Idle")) << "the jolt is over";

    user->DealDamage(0);
    EXPECT_EQ(chest->hits, 0);
    EXPECT_TRUE(animator->GetTrigger(Chest::OpenChest));
    EXPECT_EQ(user->Info->Chests, 1);
    EXPECT_EQ(user->Info->Coins, 40);
    EXPECT_EQ(user->Info->Xp, 1);
    EXPECT_TRUE(user->yellowUp->isActive());
    Frames(1);
    EXPECT_FALSE(chest->indicator());  // gone at once
    EXPECT_TRUE(animator->IsInState("Open"));

    Run(0.5);
    bot->DealDamage(0);
    EXPECT_FALSE(animator->GetTrigger(Chest::HitChest)) << "an opened chest takes no hit";
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_EQ(bot->Info->Chests, 0);
    EXPECT_EQ(user->Info->Chests, 1);
    Run(0.6);
    EXPECT_EQ(engine.Find("Chest"), nullptr);
}

}  // namespace
}  // namespace ab::test
