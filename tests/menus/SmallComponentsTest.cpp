/*
 * Checks four small menu pieces against literal results: number formats, stat rows that dim at
 * zero, a picture that cycles through sprites, and a scale that falls off from the screen's
 * centre. The component tests build their objects by hand in a fresh Engine, wire the fields, then
 * either call a method and read the text back or step the engine and watch the image. The text
 * tests hold an English LanguageScope made before the engine, so it is still in force while the
 * engine is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "league/LeagueZone.h"
#include "menus/ImageSwitcher.h"
#include "menus/PerkCell.h"
#include "menus/StatCell.h"
#include "menus/StatList.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/Stats.h"
#include "services/LanguageScope.h"

namespace ab {
namespace {

TEST(PerkCellTest, EachWriterUsesItsOwnFormat) {
    test::LanguageScope english("EN");
    Engine engine;
    GameObject* o = engine.CreateObject("Perk");
    auto* cell = o->AddComponent<PerkCell>();
    cell->valueField = o->AddComponent<Text>();
    struct Case {
        std::function<void(PerkCell&)> write;
        const char* text;
    };
    // All cases write to the same cell, so each writer must replace the whole text. The
    // percentages pin the rounding: 12.5 giving 12 rules out rounding halves up, and 13.5 giving
    // 14 rules out cutting off the fraction.
    const Case cases[] = {
        {[](PerkCell& c) { c.SetValue(141); }, "141"},
        {[](PerkCell& c) { c.SetMoveSpeed(5.f); }, "5.0"},
        {[](PerkCell& c) { c.SetMoveSpeed(4.46f); }, "4.5"},
        {[](PerkCell& c) { c.SetAttackSpeed(1.f); }, "1.00"},
        {[](PerkCell& c) { c.SetAttackSpeed(0.876f); }, "0.88"},
        {[](PerkCell& c) { c.SetRegenValue(7); }, "7 hps"},
        {[](PerkCell& c) { c.SetPercentageValue(0.125f); }, "12%"},  // 12.5 rounds to even
        {[](PerkCell& c) { c.SetPercentageValue(0.135f); }, "14%"},
        {[](PerkCell& c) { c.SetPercentageValue(0.f); }, "0%"},
    };
    for (const Case& c : cases) {
        c.write(*cell);
        EXPECT_EQ(cell->value(), c.text);
    }
}

TEST(StatListTest, ChancesAndRegenerationCountOnlyAboveZero) {
    test::LanguageScope english("EN");
    Engine engine;
    GameObject* o = engine.CreateObject("Stats");
    auto* list = o->AddComponent<StatList>();
    std::vector<StatCell*> cells;
    // Walking member pointers fills the list's fields and `cells` in one order, which `expected`
    // below must follow.
    for (Ref<StatCell> StatList::*member :
         {&StatList::healthCell, &StatList::speedCell, &StatList::damageCell,
          &StatList::attackSpeedCell, &StatList::critCell, &StatList::vampirismCell,
          &StatList::bleedCell, &StatList::evasionCell, &StatList::regenCell}) {
        GameObject* row = engine.CreateObject("Row", &o->transform());
        auto* cell = row->AddComponent<StatCell>();
        cell->text = row->AddComponent<Text>();
        cell->valueField = engine.CreateObject("Value", &row->transform())->AddComponent<Text>();
        list->*member = cell;
        cells.push_back(cell);
    }
    // The chances not set here must start at zero, as their rows are expected to read 0%.
    Stats s;
    s.Health = 120;
    s.MoveSpeed = 5.f;
    s.Damage = 45;
    s.AttackSpeed = 1.1f;
    s.CritChance = 0.125f;
    s.Regeneration = 0.f;
    list->Show(s);
    const std::vector<std::pair<std::string, bool>> expected = {
        {"120", true}, {"5.0", true}, {"45", true},  {"1.10", true},  {"12%", true},
        {"0%", false}, {"0%", false}, {"0%", false}, {"0 hps", false}};
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->valueField->text, expected[i].first) << i;
        EXPECT_EQ(cells[i]->active(), expected[i].second) << i;
        EXPECT_EQ(cells[i]->valueField->color,
                  expected[i].second ? cells[i]->activeColor : cells[i]->inactiveColor);
        EXPECT_EQ(cells[i]->text->color, cells[i]->valueField->color) << "label and value agree";
    }
    // Regeneration is a share of health, while the row shows points: 0.05 * 120 = 6. The second
    // Show must also light a row that the first one dimmed.
    s.Regeneration = 0.05f;  // 6 hit points a second at 120 health
    list->Show(s);
    EXPECT_EQ(cells.back()->valueField->text, "6 hps");
    EXPECT_TRUE(cells.back()->active());
}

TEST(ImageSwitcherTest, ImagesTakeTurnsFromTheFirstFrame) {
    Engine engine;
    GameObject* o = engine.CreateObject("Picture");
    auto* image = o->AddComponent<Image>();
    auto* switcher = o->AddComponent<ImageSwitcher>();
    switcher->sprites = {"Icons/Coin", "Icons/Star", "Icons/Heart"};
    switcher->animationTime = 0.5f;
    std::vector<std::string> shown;
    for (int frame = 0; frame < 100; ++frame) {  // 100 / 60 s
        engine.Step(1.0 / 60.0);
        // Only changes are recorded. 100 frames last about 1.67 s, so images of 0.5 s change near
        // 0.5, 1.0 and 1.5 s, which gives four entries.
        if (shown.empty() || shown.back() != image->sprite) shown.push_back(image->sprite);
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Icons/Coin", "Icons/Star", "Icons/Heart", "Icons/Coin"}));
    // With the coin back on screen, the front of the queue is the image due next.
    EXPECT_EQ(switcher->spritesQueue().front(), "Icons/Star");
}

TEST(LeagueZoneTest, CardsShrinkTowardsTheEdgesOfTheScreen) {
    struct Case {
        float x;
        int width;
        float scale;
    };
    // At a width of 1280, 64 pixels off the centre cost 0.1, and the scale stops at 0.8 even
    // beyond the screen's edge. The last case expects full size at 960 of 1921, the half rounded
    // down.
    for (const Case c : {Case{640.f, 1280, 1.f}, Case{576.f, 1280, 0.9f}, Case{0.f, 1280, 0.8f},
                         Case{2000.f, 1280, 0.8f}, Case{960.f, 1921, 1.f}})
        EXPECT_NEAR(LeagueZone::ScaleAt(c.x, c.width), c.scale, 1e-5f) << c.x << " of " << c.width;
}

}  // namespace
}  // namespace ab
