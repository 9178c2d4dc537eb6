/*
 * Checks the kill feed: how rows enter it, how they are ordered, how long they last and how their
 * names are coloured. Kills arrive either through the BattleFlowListener on the object tagged
 * GameController or straight through AddRow. Each one becomes a child row of the summary, with the
 * newest at index 0. The tests read rows back by child index, so they must ask only for rows that
 * have been added and have not yet faded away.
 */
#include <gtest/gtest.h>

#include "BattleUiFixture.h"
#include "battle_ui/BattleHudBuilder.h"
#include "battle_ui/BattleUiLook.h"
#include "battle_ui/KillFeedListener.h"
#include "battle_ui/Summary.h"
#include "battle_ui/SummaryRow.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

class SummaryTest : public test::BattleUiTest {
protected:
    void SetUp() override {
        BattleUiTest::SetUp();
        hud = BattleHudBuilder::BuildScreen(engine);
    }
    // Child order is feed order, so an index stands for a different row after each new kill; a
    // test that follows one row over time holds a Ref to it instead.
    SummaryRow* RowAt(int i) const {
        return hud.summary->transform().GetChild(i)->gameObject().GetComponent<SummaryRow>();
    }
    BattleHudBuilder::Hud hud;
    const Color red = Color::FromBytes(202, 30, 31), blue = Color::FromBytes(17, 117, 236);
};

TEST_F(SummaryTest, KillsReachTheFeedThroughTheGameControllerNewestOnTop) {
    GameObject* controller = engine.FindWithTag("GameController");
    ASSERT_NE(controller, nullptr);
    BattleFlowListener* flow = controller->GetComponent<BattleFlowListener>();
    ASSERT_NE(flow, nullptr);
    flow->ShowKill(*Record("Ash", "Bot", 100, red), *Record("Birch", "Bot", 100, blue));
    // Half a second is well within the time a row stays, so the first kill is still listed when
    // the second pushes it down.
    Run(0.5);
    flow->ShowKill(*Record("Cedar", "Player", 100, blue), *Record("Ash", "Bot", 100, red));
    Frames(1);

    ASSERT_EQ(hud.summary->transform().childCount(), 2);
    EXPECT_EQ(RowAt(0)->whoText->text, "Cedar");
    EXPECT_EQ(RowAt(0)->whomText->text, "Ash");
    EXPECT_EQ(RowAt(0)->whoText->color, blue);
    EXPECT_EQ(RowAt(0)->whomText->color, red);
    EXPECT_EQ(RowAt(1)->whoText->text, "Ash");
    // Anchored y grows upwards, so the older row sits one spacing below the top at a negative
    // offset.
    const float spacing = hud.summary->rowSpacing;
    EXPECT_FLOAT_EQ(RowAt(0)->GetComponent<RectTransform>()->anchoredPosition.y, 0.f);
    EXPECT_FLOAT_EQ(RowAt(1)->GetComponent<RectTransform>()->anchoredPosition.y, -spacing);
}

TEST_F(SummaryTest, ARowStaysTwoSecondsThenFadesOverOneAndIsRemoved) {
    hud.summary->AddRow(*Record("Ash", "Bot", 100, red), *Record("Birch", "Bot", 100, blue));
    // The Ref reports the row's removal by turning false, so the loop can check it before each
    // access and the end of the test can expect it gone.
    Ref<SummaryRow> row(RowAt(0));
    struct Moment {
        double at;  // seconds since the kill
        float alpha;
    };
    // Alpha is 1 up to 2 s and then 3 - t: 0.5 at 2.5 s and 0.1 at 2.9 s. The tolerance of 0.03
    // leaves room for time advancing in whole frames.
    const Moment moments[] = {{1.0, 1.f}, {1.95, 1.f}, {2.5, 0.5f}, {2.9, 0.1f}};
    double now = 0;
    for (const Moment& m : moments) {
        // Run takes a duration and not a point in time, so only the difference is passed: 1.0,
        // 0.95, 0.55, then 0.4 s.
        Run(m.at - now);
        now = m.at;
        ASSERT_TRUE(row) << "still there at " << m.at;
        EXPECT_NEAR(row->alpha, m.alpha, 0.03f) << m.at;
        EXPECT_NEAR(row->whoText->color.a, m.alpha, 0.03f) << m.at;
        EXPECT_NEAR(row->whomText->color.a, m.alpha, 0.03f) << m.at;
        EXPECT_EQ(row->skullImg->color, (Color{1, 1, 1, row->alpha})) << m.at;
    }
    EXPECT_EQ(row->whoText->color.r, red.r) << "fading keeps the combatant's colour";
    // The remaining 0.2 s carries the row just past three seconds, when it must be removed and not
    // merely invisible.
    Run(3.1 - now);
    EXPECT_FALSE(row);
    EXPECT_EQ(hud.summary->transform().childCount(), 0);
}

// Each name keeps its combatant's colour; the outline makes it read: dark around bright
// colours, light around the dark ones of the palette.
TEST_F(SummaryTest, NamesKeepTheirColourAndGetAnOutlineThatStandsOutFromIt) {
    struct Name {
        Color color;
        Color outline;
    };
    using L = BattleUiLook;
    const Name names[] = {
        {Color::FromBytes(202, 30, 31), L::kLightOutline},   // red
        {Color::FromBytes(231, 163, 0), L::kOutline},        // amber
        {Color::FromBytes(219, 84, 183), L::kOutline},       // pink
        {Color::FromBytes(17, 117, 236), L::kOutline},       // blue
        {Color::FromBytes(23, 212, 38), L::kOutline},        // green
        {Color::FromBytes(156, 20, 221), L::kLightOutline},  // purple
        {Color::FromBytes(23, 212, 183), L::kOutline},       // teal
        {Color::FromBytes(171, 89, 44), L::kLightOutline},   // brown
    };
    // No time passes between kills, so earlier rows stay and index 0 is the one just added. The
    // victim is red on every pass, so its outline must stay light whatever the killer's colour.
    for (const Name& n : names) {
        hud.summary->AddRow(*Record("Who", "Bot", 100, n.color), *Record("Whom", "Bot", 100, red));
        const SummaryRow* row = RowAt(0);
        EXPECT_EQ(row->whoText->color, n.color);
        EXPECT_EQ(row->whoText->outlineColor, n.outline);
        EXPECT_GT(row->whoText->outlineWidth, 0.f);
        EXPECT_EQ(row->whomText->outlineColor, L::kLightOutline);
    }
}

}  // namespace
}  // namespace ab
