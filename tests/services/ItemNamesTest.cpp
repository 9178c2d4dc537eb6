/*
 * Checks how an item's record name becomes a text key and the name shown to the player, with
 * spaced words standing in where no translation exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "LanguageScope.h"
#include "services/ItemNames.h"
#include "services/Localization.h"

namespace ab {
namespace {

TEST(ItemNames, TheKeyIsTheRecordNameInLowerSnakeCase) {
    // Capitals after the first start a new word, but digits do not: Axe1 stays item_axe1.
    const struct {
        const char* record;
        const char* key;
    } cases[] = {{"Warrior", "item_warrior"},
                 {"VikingChief", "item_viking_chief"},
                 {"Axe1", "item_axe1"},
                 {"CrystalSwordDouble", "item_crystal_sword_double"},
                 {"KungfuMaster", "item_kungfu_master"},
                 {"Spear5", "item_spear5"}};
    for (const auto& c : cases)
        EXPECT_EQ(ItemNames::Key(c.record), c.key) << c.record;
}

TEST(ItemNames, AnItemShowsItsNameInThePlayersLanguage) {
    // The English rows differ from the spaced record names ("Great axe", not "Axe 1"), so they can
    // only pass through a translation.
    const struct {
        const char* language;
        const char* record;
        const char* shown;
    } cases[] = {{"EN", "VikingChief", "Viking chief"},
                 {"EN", "Axe1", "Great axe"},
                 {"RU", "VikingChief", "Вождь викингов"},
                 {"JA", "Axe1", "グレートアックス"}};
    for (const auto& c : cases) {
        test::LanguageScope language(c.language);
        // Drops the instance built for the previous language, so the lookup runs on one made
        // inside this scope.
        Localization::ResetInstance();
        EXPECT_EQ(ItemNames::Display(c.record), c.shown) << c.language << " " << c.record;
    }
    // Keeps the last row's Japanese instance from reaching later tests.
    Localization::ResetInstance();
}

// An item the text table does not know yet still reads as words, not as its record name.
TEST(ItemNames, AnUntranslatedItemShowsItsRecordNameAsWords) {
    test::LanguageScope english("EN");
    EXPECT_EQ(ItemNames::Display("FrostGiant2"), "Frost Giant 2");
    EXPECT_EQ(ItemNames::Spaced("Sword1"), "Sword 1");
    EXPECT_EQ(ItemNames::Spaced("Ninja"), "Ninja");
}

}  // namespace
}  // namespace ab
