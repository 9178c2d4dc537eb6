/*
 * Checks the bars, texts and combat numbers that float over a combatant. A test builds a combatant
 * with a head anchor, hands PlayerUi a combat record through Setup, and lets frames pass so that
 * the indicators pick up health and position. The widgets live under the canvas and not under the
 * combatant, so the tests compare their screen centres with the projected anchor and check that
 * they are removed along with their owner.
 */
#include <gtest/gtest.h>

#include "BattleUiFixture.h"
#include "battle_ui/BattleUiLook.h"
#include "battle_ui/BattleUiTemplates.h"
#include "battle_ui/FloatingCombatText.h"
#include "battle_ui/PlayerBarsIndicator.h"
#include "battle_ui/PlayerTextIndicator.h"
#include "battle_ui/PlayerUi.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

// A stand-in combatant: an object with its head anchor and a PlayerUi made from the game's
// templates, as WithPlayerUi dresses the real one.
class PlayerUiTest : public test::BattleUiTest {
protected:
    // Builds the object, its head anchor as a child, and the PlayerUi. The templates and target
    // are assigned while the build scope is open; the indicators must exist once this returns, as
    // the first test asserts them before any frame or Setup.
    PlayerUi* MakeCombatant(const Vec3& at) {
        GameObject* o = engine.CreateObject("Combatant");
        o->transform().SetPosition(at);
        GameObject* head = engine.CreateObject("uiTarget", &o->transform());
        head->transform().SetLocalPosition(Vec3{0, BattleUiLook::kHeadAnchorHeight, 0});
        Engine::BuildScope scope(engine);
        auto* ui = o->AddComponent<PlayerUi>();
        ui->barsTemplate = BattleUiTemplates::PlayerBars();
        ui->textTemplate = BattleUiTemplates::PlayerTexts();
        ui->numberTemplate = BattleUiTemplates::FloatingNumber();
        ui->target = &head->transform();
        return ui;
    }
    // Where a world point lands on the 1280 x 720 window, in points from the top-left.
    Vec2 OnScreen(const Vec3& world) const {
        // Viewport coordinates run from 0 to 1 with y upwards, while window points count y
        // downwards, hence the flip: (0.5, 0.75) becomes (640, 180).
        const Vec3 vp = camera->WorldToViewportPoint(world);
        return Vec2{vp.x * 1280.f, (1.f - vp.y) * 720.f};
    }
    // The widget must have a RectTransform with a screen rectangle, since both results are
    // dereferenced unchecked.
    static Vec2 Centre(const Component& widget) {
        return widget.GetComponent<RectTransform>()->ScreenRect()->center();
    }
};

TEST_F(PlayerUiTest, SetupShowsTheNameAndTheHealthAsBarAndPlainNumber) {
    PlayerUi* ui = MakeCombatant(Vec3{0});
    ASSERT_TRUE(ui->barsIndicator && ui->textIndicator);
    // Bars and texts go to separate rows of the canvas: bars under row 0, texts under row 1.
    EXPECT_EQ(&ui->barsIndicator->transform().parent()->gameObject(), &Row(0)->gameObject());
    EXPECT_EQ(&ui->textIndicator->transform().parent()->gameObject(), &Row(1)->gameObject());
    EXPECT_FALSE(ui->barsIndicator->gameObject().activeSelf()) << "hidden before Setup";

    auto info = Record("Rook", "Bot", 200);
    // A fractional value tests both forms: the bar fills to 87.5 / 200 = 0.4375 and the number
    // keeps its decimal, while a whole 200 below prints without one.
    info->CurrentHealth = 87.5f;
    ui->Setup(*info);
    Frames(1);
    EXPECT_TRUE(ui->barsIndicator->gameObject().activeSelf());
    EXPECT_TRUE(ui->textIndicator->gameObject().activeSelf());
    EXPECT_EQ(ui->textIndicator->nick->text, "Rook");
    EXPECT_FLOAT_EQ(ui->barsIndicator->health->fillAmount, 87.5f / 200.f);
    EXPECT_EQ(ui->textIndicator->currentHealth->text, "87.5");
    EXPECT_EQ(ui->barsIndicator->health->color, BattleUiLook::kEnemyBar);

    // Only the record changes here, with no second Setup, so the indicators must read it again
    // during the frame. The record therefore has to outlive its use by the PlayerUi.
    info->CurrentHealth = 200;
    Frames(1);
    EXPECT_EQ(ui->textIndicator->currentHealth->text, "200");
    EXPECT_FLOAT_EQ(ui->barsIndicator->health->fillAmount, 1.f);

    // Readable on any floor: the name and the number are outlined; a bot has no marker.
    EXPECT_GT(ui->textIndicator->nick->outlineWidth, 0.f);
    EXPECT_GT(ui->textIndicator->nick->outlineColor.a, 0.5f);
    EXPECT_GT(ui->textIndicator->currentHealth->outlineWidth, 0.f);
    ASSERT_TRUE(ui->textIndicator->userMarker);
    EXPECT_FALSE(ui->textIndicator->userMarker->isActiveAndEnabled());

    auto user = Record("Me", "Player", 500);
    ui->Setup(*user);  // a pooled object placed again for another record
    Frames(1);
    EXPECT_EQ(ui->textIndicator->nick->text, "Me");
    EXPECT_EQ(ui->barsIndicator->health->color, BattleUiLook::kUserBar);
    // The user's own arrow shows over its name, and bobs.
    const Image* marker = ui->textIndicator->userMarker.get();
    EXPECT_TRUE(marker->isActiveAndEnabled());
    const float y = Centre(*marker).y;
    // Screen y grows downwards, so the smaller value is the higher one.
    EXPECT_LT(y, Centre(*ui->textIndicator->nick).y) << "above the name";
    Run(0.3);
    EXPECT_NE(Centre(*marker).y, y);

    ui->Setup(*info);  // the object goes to a bot again: no marker
    Frames(1);
    EXPECT_FALSE(marker->isActiveAndEnabled());
}

TEST_F(PlayerUiTest, FloatingElementsSitWhereTheHeadAnchorProjectsAndFollowIt) {
    PlayerUi* ui = MakeCombatant(Vec3{3, 0, 2});
    auto info = Record("Rook", "Bot", 100);
    ui->Setup(*info);
    Frames(1);
    const Vec3 head = ui->target->position();
    EXPECT_NEAR(glm::distance(Centre(*ui->barsIndicator), OnScreen(head)), 0.f, 0.5f);
    EXPECT_NEAR(glm::distance(Centre(*ui->textIndicator), OnScreen(head)), 0.f, 0.5f);
    EXPECT_EQ(ui->barsIndicator->transform().rotation(), camera->transform().rotation());

    // Only the root is moved; the anchor follows as its child, and the bar must follow the anchor
    // by the next frame.
    ui->transform().SetPosition(Vec3{-4, 0, 5});  // the combatant walked
    Frames(1);
    const Vec3 moved = ui->target->position();
    EXPECT_NEAR(glm::distance(Centre(*ui->barsIndicator), OnScreen(moved)), 0.f, 0.5f);

    // A combat number starts at the anchor, facing the camera, directly under the canvas.
    ui->DisplayDamage(42, false, false);
    // Two children already sit under the canvas, so the first number is the third child, at index
    // 2.
    ASSERT_EQ(canvas->transform().childCount(), 3);
    Transform* number = canvas->transform().GetChild(2);
    EXPECT_EQ(number->position(), moved);
    EXPECT_EQ(number->rotation(), camera->transform().rotation());
    // The window is 720 points high for 1080 canvas units, so 40 units become about 26.7 points;
    // subtracting them from y moves the expected centre up.
    EXPECT_NEAR(glm::distance(Centre(*number->gameObject().GetComponent<FloatingCombatText>()),
                              OnScreen(moved) - Vec2{0, 40 * 720.f / 1080.f}),
                0.f, 0.5f)
        << "the number's own offset, 40 canvas units up, scaled to the window";
}

TEST_F(PlayerUiTest, HideTakesTheIndicatorsAwayUntilTheNextSetupAndDestructionRemovesThem) {
    PlayerUi* ui = MakeCombatant(Vec3{0});
    auto info = Record("Rook", "Bot", 100);
    ui->Setup(*info);
    Frames(1);
    ui->Hide();
    EXPECT_FALSE(ui->enabled());
    EXPECT_FALSE(ui->barsIndicator->gameObject().activeSelf());
    EXPECT_FALSE(ui->textIndicator->gameObject().activeSelf());
    // Hide disables the component, yet a direct call to DisplayDamage must still add a number as
    // the canvas's third child.
    ui->DisplayDamage(10, false, true);  // the killing blow still shows its number
    EXPECT_EQ(canvas->transform().childCount(), 3);

    ui->Setup(*info);  // revived
    EXPECT_TRUE(ui->enabled());
    EXPECT_TRUE(ui->barsIndicator->gameObject().activeSelf());

    // The Ref is copied out because the PlayerUi is destroyed with its object. It turns false once
    // the bar is gone, which a raw pointer could not show.
    Ref<PlayerBarsIndicator> bars = ui->barsIndicator;
    engine.Destroy(&ui->gameObject());
    Frames(1);
    EXPECT_FALSE(bars) << "a combatant's bar goes with it";
    EXPECT_EQ(Row(0)->childCount(), 0);
    EXPECT_EQ(Row(1)->childCount(), 0);
}

}  // namespace
}  // namespace ab
