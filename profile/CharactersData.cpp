/*
 * Defines the built-in characters as code and offers them in two forms. BuiltIn makes a new table
 * on each call, while InitialData returns a single table that is filled from BuiltIn once and then
 * shared. Whatever is written into the shared records stays there until RestoreInitialData copies
 * the authored values back over them.
 */
#include "profile/CharactersData.h"

namespace ab {
namespace {

constexpr std::int32_t kCharacterArmor = 100;  // every built-in character starts at 100 armor

using M = Perk::Modificator;
using S = ItemSource;
using Q = Quality;

// The parameters leave out the level and the armor, which are the same for each row.
CharacterData Row(const char* name, S source, Q quality, int rank, int price, int day, bool opened,
                  int health, float speed, std::vector<Perk> perks = {}) {
    // The values are matched to CharacterData's fields by position. Reordering fields there must
    // be repeated here, and swapping two integers such as rank and price would still compile. The
    // literal 0 is `lvl`.
    return CharacterData{name, source, quality,         rank,  price,           day, opened,
                         0,    health, kCharacterArmor, speed, std::move(perks)};
}

}  // namespace

// Names must stay unique and stable, since lookups and the catalogue merge go by name: after a
// rename, the merge drops the player's stored record and adds the new name with its built-in
// values. Warrior, Skeleton and Admiral are authored as opened, so a table started from this one
// already owns them.
CharactersData CharactersData::BuiltIn() {
    return CharactersData{{
        Row("Warrior", S::Rank, Q::Common, 0, 800, 0, true, 100, 5.0f),
        Row("Sheriff", S::Rank, Q::Common, 0, 1000, 0, false, 94, 5.5f),
        Row("Cowboy", S::Rank, Q::Common, 0, 1200, 0, false, 110, 4.4f),
        Row("VikingChief", S::Rank, Q::Common, 1, 1400, 0, false, 98, 5.0f, {{M::Evasion, 0.02f}}),
        Row("Musketeer", S::Rank, Q::Common, 2, 1800, 0, false, 115, 4.0f, {{M::Regen, 0.01f}}),
        Row("Barbarian", S::DailyReward, Q::Rare, 0, 2500, 2, false, 123, 5.0f,
            {{M::Regen, 0.02f}}),
        Row("Knight", S::Rank, Q::Rare, 3, 3000, 0, false, 141, 4.5f),
        Row("Ninja", S::Rank, Q::Rare, 4, 3500, 0, false, 100, 6.0f, {{M::Evasion, 0.12f}}),
        Row("Golem", S::Rank, Q::Rare, 5, 4000, 0, false, 141, 4.0f, {{M::Regen, 0.03f}}),
        Row("DeathKnight", S::Rank, Q::Rare, 6, 4500, 0, false, 108, 5.0f,
            {{M::Evasion, 0.05f}, {M::Regen, 0.05f}}),
        Row("KungfuMaster", S::Rank, Q::Rare, 7, 5000, 0, false, 111, 5.0f, {{M::Evasion, 0.15f}}),
        Row("DarkKnight", S::Rank, Q::Epic, 9, 8000, 0, false, 186, 4.0f,
            {{M::Evasion, 0.02f}, {M::Regen, 0.02f}}),
        Row("Viking", S::Rank, Q::Epic, 11, 9000, 0, false, 133, 5.0f,
            {{M::Evasion, 0.03f}, {M::Regen, 0.08f}}),
        Row("Pirate", S::Rank, Q::Epic, 13, 10000, 0, false, 152, 4.5f,
            {{M::Evasion, 0.05f}, {M::Regen, 0.05f}}),
        Row("King", S::Rank, Q::Epic, 15, 11000, 0, false, 110, 5.5f,
            {{M::Evasion, 0.1f}, {M::Regen, 0.1f}}),
        Row("Samurai", S::Rank, Q::Epic, 17, 12000, 0, false, 126, 6.0f,
            {{M::Evasion, 0.1f}, {M::Regen, 0.02f}}),
        Row("Skeleton", S::IncludedSet, Q::Epic, 0, 20000, 0, true, 135, 5.0f, {{M::Regen, 0.15f}}),
        Row("Goblin", S::Rank, Q::Legend, 20, 25000, 0, false, 170, 5.5f,
            {{M::Evasion, 0.1f}, {M::Regen, 0.03f}}),
        Row("GoblinChief", S::Rank, Q::Legend, 23, 30000, 0, false, 200, 4.0f,
            {{M::Evasion, 0.01f}, {M::Regen, 0.1f}}),
        Row("Admiral", S::Included, Q::Legend, 0, 30000, 0, true, 250, 5.0f,
            {{M::Evasion, 0.1f}, {M::Regen, 0.05f}}),
    }};
}

CharactersData& CharactersData::InitialData() {
    static CharactersData table = BuiltIn();
    return table;
}

void CharactersData::RestoreInitialData() {
    CharactersData& table = InitialData();
    const CharactersData authored = BuiltIn();
    // Index `i` means the same character in both tables as long as the shared one keeps its size
    // and order. Assigning record by record keeps each address, so references handed out by
    // earlier draws remain valid; replacing the vector would leave them dangling.
    for (size_t i = 0; i < table.data.size(); ++i)
        table.data[i] = authored.data[i];
}

}  // namespace ab
