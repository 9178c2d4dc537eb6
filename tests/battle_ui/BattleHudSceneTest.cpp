/*
 * Builds a real arena scene with the battle HUD attached through the scene's extension hook, then
 * checks what the HUD put on combatants, walls, vendors, chests and runes, and what a kill adds to
 * it. Loading the scene runs the hook, which copies the scene's parts into the fixture and builds
 * the HUD from them. The tests then compare the two, mostly by walking the scene tree, so nothing
 * in the fixture's scene or HUD members is usable before the load has succeeded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BattleUiFixture.h"
#include "arena/ArenaContent.h"
#include "arena/ArenaSceneBuilder.h"
#include "battle_ui/BattleHudBuilder.h"
#include "battle_ui/BattleUiContent.h"
#include "battle_ui/BattleUiLook.h"
#include "battle_ui/CameraController.h"
#include "battle_ui/ChestIndicatorView.h"
#include "battle_ui/NpcIndicator.h"
#include "battle_ui/NpcUi.h"
#include "battle_ui/PlayerBarsIndicator.h"
#include "battle_ui/PlayerUi.h"
#include "battle_ui/RuneIndicatorView.h"
#include "battle_ui/Summary.h"
#include "battle_ui/SummaryRow.h"
#include "battle_ui/TransparentWall.h"
#include "combat/ArenaController.h"
#include "combat/Character.h"
#include "combat/CombatContent.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "league/BonusIsland.h"
#include "league/Vendor.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SeenThrough.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/VibrationHandler.h"

namespace ab {
namespace {

// A real arena scene built with the HUD: the dressed combat content and the HUD builder in the
// scene's extension hook, as the windowed game builds it.
class BattleHudSceneTest : public test::ProfileTest {
protected:
    // The language scope and the mode are set before the load, since the HUD is built during it;
    // the Russian vendor labels checked below depend on that. Registering only stores the hook, so
    // the scene and HUD members are filled by LoadScene.
    void SetUp() override {
        ProfileTest::SetUp();
        LeagueManager::ResetInstance();
        language = std::make_unique<test::LanguageScope>("RU");
        VibrationHandler::SetDevice(nullptr);
        ArenaController::mode = Mode::DeathMatch;
        ArenaSceneOptions options;
        options.extend = [this](Engine& e, const ArenaScene& s) {
            scene = s;
            BattleHudBuilder::SceneParts parts;
            parts.camera = s.camera;
            parts.walls = s.walls;
            parts.obstacles = s.root->transform().Find("Obstacles");
            // An arena without a bonus island passes null on, instead of dereferencing the missing
            // island.
            parts.island = s.bonusIsland ? &s.bonusIsland->gameObject() : nullptr;
            hud = BattleHudBuilder::Build(e, parts);
        };
        ArenaSceneBuilder::RegisterAll(engine.scenes(), test::DressedArenaContent(), options);
        ASSERT_TRUE(engine.LoadScene("Arena_1_1"));
        engine.RunFrames(2, test::kFrame);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the language scope ends while the profile fixture
        // is still up, and the league state is reset so that no run leaks into the next test.
        language.reset();
        LeagueManager::ResetInstance();
        ProfileTest::TearDown();
    }

    // Declared before the three systems that take it by reference: members are destroyed in
    // reverse order, so the engine outlives them.
    Engine engine;
    PhysicsWorld physics{engine};
    NavigationWorld navigation{engine};
    AnimationSystem animation{engine};
    std::unique_ptr<test::LanguageScope> language;
    ArenaScene scene;
    BattleHudBuilder::Hud hud;
};

TEST_F(BattleHudSceneTest, EveryCombatantShowsItsBarAndTheUsersStandsOut) {
    const ArenaController& arena = *scene.controller;
    ASSERT_EQ(arena.Players().size(), 16u);
    int userBars = 0;
    for (const Player* p : arena.Players()) {
        const auto* ui = p->GetComponent<PlayerUi>();
        ASSERT_NE(ui, nullptr);
        // Only the user's model and weapon show through what hides them, in its own colour.
        const Character* rig = p->GetComponent<Character>();
        ASSERT_NE(rig, nullptr);
        // A missing SeenThrough and a disabled one both count as not shown. Comparing that with
        // whether this is the user checks both directions: the user's two parts must show through,
        // and no bot's may.
        for (const Transform* part : {rig->models, rig->rightHand}) {
            const SeenThrough* seen = part->gameObject().GetComponent<SeenThrough>();
            const bool shown = seen && seen->enabled();
            EXPECT_EQ(shown, p == arena.Player()) << p->Info->nick;
            if (shown) {
                EXPECT_EQ(seen->color.r, p->Info->color.r);
                EXPECT_EQ(seen->color.a, PlayerUi::kSilhouetteAlpha);
            }
        }
        EXPECT_EQ(p->playerUi, static_cast<const CombatantUi*>(ui)) << "the Player found it";
        ASSERT_TRUE(ui->barsIndicator);
        EXPECT_TRUE(ui->barsIndicator->gameObject().activeInHierarchy());
        EXPECT_FLOAT_EQ(ui->barsIndicator->health->fillAmount, 1.f);
        // Counted over the whole roster, so that the total of one below catches a user without its
        // own bar colour as well as a bot that was given it.
        if (ui->barsIndicator->health->color == BattleUiLook::kUserBar) ++userBars;
    }
    EXPECT_EQ(userBars, 1);
    // The canvas's first row must hold exactly the pooled elements, one bar per combatant and one
    // indicator per chest. An element built twice or left out changes the sum.
    EXPECT_EQ(scene.canvas->transform().GetChild(0)->childCount(),
              static_cast<int>(arena.PoolSize() + arena.Players().size()) +
                  static_cast<int>(scene.layout->chests.size()));
}

TEST_F(BattleHudSceneTest, WallsObstaclesVendorsAndPickupsAreDressed) {
    for (Transform* wall : scene.walls->children())
        EXPECT_NE(wall->gameObject().GetComponent<TransparentWall>(), nullptr);
    for (Transform* obstacle : scene.root->transform().Find("Obstacles")->children())
        EXPECT_NE(obstacle->gameObject().GetComponent<TransparentWall>(), nullptr);
    EXPECT_NE(scene.camera->GetComponent<CameraController>(), nullptr);

    std::vector<std::string> labels;
    // The order in which the vendors are found does not matter, as the match below is unordered,
    // but an extra or missing label fails it.
    for (Vendor* v : scene.bonusIsland->gameObject().GetComponentsInChildren<Vendor>(true))
        labels.push_back(v->GetComponent<NpcUi>()->textIndicator->nick->text);
    EXPECT_THAT(labels, testing::UnorderedElementsAre("Мудрец", "Целитель"));

    const auto chests = scene.canvas->transform()
                            .GetChild(0)
                            ->gameObject()
                            .GetComponentsInChildren<ChestIndicatorView>(true);
    EXPECT_EQ(chests.size(), scene.layout->chests.size());
    const auto timers = scene.canvas->GetComponentsInChildren<RuneIndicatorView>(true);
    ASSERT_EQ(timers.size(), scene.layout->runePoints.size());
    // With the two frames from SetUp, about 0.05 s has been run, and the label must still read a
    // whole 5 with no fraction.
    engine.RunFrames(1, test::kFrame);
    EXPECT_EQ(timers.front()->timer->text, "5") << "the first rune comes after 5 s";
}

TEST_F(BattleHudSceneTest, AKillInTheMatchAddsAKillFeedRow) {
    ArenaController& arena = *scene.controller;
    Player* user = arena.Player();
    Player* victim = nullptr;
    // There is no break, so the victim ends up as the last combatant in the list who is not the
    // user.
    for (Player* p : arena.Players())
        if (p != user) victim = p;
    ASSERT_NE(victim, nullptr);
    victim->Die(user);
    engine.RunFrames(1, test::kFrame);
    // Checked with ASSERT because the next line takes the first child. Exactly one row also shows
    // that building the scene left none in the feed.
    ASSERT_EQ(hud.summary->transform().childCount(), 1);
    const auto* row = hud.summary->transform().GetChild(0)->gameObject().GetComponent<SummaryRow>();
    EXPECT_EQ(row->whoText->text, user->Info->nick);
    EXPECT_EQ(row->whomText->text, victim->Info->nick);
    EXPECT_EQ(row->whomText->color, victim->Info->color);
    EXPECT_FALSE(victim->GetComponent<PlayerUi>()->barsIndicator->gameObject().activeSelf())
        << "a dead combatant's bar is hidden";
}

}  // namespace
}  // namespace ab
