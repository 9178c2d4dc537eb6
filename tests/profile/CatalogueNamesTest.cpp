// Every character and weapon of the catalogue has a name a player can read, in every language.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Paths.h"
#include "profile/CharactersData.h"
#include "profile/WeaponsData.h"
#include "services/ItemNames.h"
#include "services/Localization.h"

namespace ab {
namespace {

// The records go into a set first, so a name found in both tables is looked up once and cannot
// clash with itself.
TEST(CatalogueNames, EveryItemIsNamedInEveryLanguageAndNoTwoAlike) {
    const Localization table = Localization::Load(Paths::Content("localization.json"));
    std::set<std::string> records;
    for (const CharacterData& c : CharactersData::BuiltIn().data)
        records.insert(c.name);
    for (const WeaponData& w : WeaponsData::BuiltIn().data)
        records.insert(w.name);
    for (const char* language : {"EN", "RU", "DE", "ES", "FR", "PT", "TH", "JA", "KO", "CH-s"}) {
        // A new set for each language lets the same text serve in several languages; only two
        // records sharing a text within one language fail.
        std::set<std::string> shown;
        for (const std::string& record : records) {
            const std::string* name = table.RawText(ItemNames::Key(record), language);
            // A fatal check, because the lines below dereference the pointer.
            ASSERT_TRUE(name && !name->empty()) << record << " in " << language;
            EXPECT_TRUE(shown.insert(*name).second) << *name << " names two items in " << language;
        }
    }
}

}  // namespace
}  // namespace ab
