/*
 * Checks generated nicknames: their build from syllables, their repeatability from a seed, and how
 * clashes with existing names are avoided. Expected values are not written down. Instead, a second
 * generator with the same seed replays the draws and shows what the first one will produce.
 */
#include "services/Nicknames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/core/Rng.h"

namespace ab {
namespace {

// How many syllables `text` is made of, or 0 when it is not made of syllables at all.
int SyllableCount(std::string_view text) {
    if (text.empty()) return 0;
    // A text may split into syllables in more than one way, so each syllable that fits the start
    // is tried and the largest count is kept. A text that is itself a syllable counts as 1 at
    // once.
    int best = 0;
    for (std::string_view s : Nicknames::Syllables)
        if (text.substr(0, s.size()) == s) {
            if (text.size() == s.size()) return 1;
            // Zero means that the remainder cannot be split, so this start is a dead end and must
            // not be counted.
            if (const int rest = SyllableCount(text.substr(s.size())); rest > 0)
                best = std::max(best, rest + 1);
        }
    return best;
}

bool IsSyllable(const std::string& name) {
    return std::find(Nicknames::Syllables.begin(), Nicknames::Syllables.end(), name) !=
           Nicknames::Syllables.end();
}

TEST(Nicknames, NamesAreTwoOrThreeSyllablesWithACapital) {
    Rng rng(7);
    std::set<int> counts;
    // The fixed seed makes the run repeatable, and 2000 names give both lengths the chance to turn
    // up, which the check after the loop requires.
    for (int i = 0; i < 2000; ++i) {
        const std::string name = Nicknames::Generate(rng);
        ASSERT_GE(name.size(), 4u) << name;
        ASSERT_LE(name.size(), 15u) << name;
        ASSERT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << name;
        std::string lower = name;
        // The capital is undone because syllables are compared letter by letter.
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
        const int syllables = SyllableCount(lower);
        ASSERT_TRUE(syllables == 2 || syllables == 3) << name;
        counts.insert(syllables);
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3}));
}

TEST(Nicknames, DrawsFromTheSharedGenerator) {
    Rng::SeedShared(42);
    const std::string first = Nicknames::Generate();
    Rng::SeedShared(42);
    EXPECT_EQ(Nicknames::Generate(), first);
    Rng seeded(42);
    EXPECT_EQ(Nicknames::Generate(seeded), first);
    Rng::SeedShared(std::nullopt);
}

TEST(Nicknames, BatchesHoldDistinctNamesInTheOrderMade) {
    // A count of zero or less gives an empty batch.
    EXPECT_TRUE(Nicknames::Generate(0).empty());
    EXPECT_TRUE(Nicknames::Generate(-3).empty());
    Rng rng(3);
    Rng replay(3);
    const std::vector<std::string> names = Nicknames::Generate(16, rng);
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 16u);
    // The batch keeps the first appearance of each name, in the order they were drawn.
    std::vector<std::string> drawn;
    while (drawn.size() < 16) {
        std::string name = Nicknames::Generate(replay);
        if (std::find(drawn.begin(), drawn.end(), name) == drawn.end()) drawn.push_back(name);
    }
    EXPECT_EQ(names, drawn);
}

TEST(Nicknames, AvoidingNamesFallsBackToAFreeBareSyllable) {
    Rng empty(11);
    const std::string free = Nicknames::Generate(std::vector<std::string>{}, empty);
    EXPECT_TRUE(free[0] >= 'A' && free[0] <= 'Z');
    // With nothing to avoid, the result is an ordinary name of at least two syllables, not the
    // bare one used after a clash.
    EXPECT_GE(
        SyllableCount(std::string(1, static_cast<char>(free[0] - 'A' + 'a')) + free.substr(1)), 2);

    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Rng peek(seed);
        // The first name this seed produces goes on the list of taken names, so the generator
        // seeded alike below is certain to clash. The answer must then be a bare syllable that is
        // not on the list either.
        const std::string clash = Nicknames::Generate(peek);
        const std::vector<std::string> nicks{clash, "mon", "fay", "shi", "zag", "blarg"};
        Rng rng(seed);
        const std::string name = Nicknames::Generate(nicks, rng);
        EXPECT_TRUE(IsSyllable(name)) << name;
        EXPECT_EQ(std::find(nicks.begin(), nicks.end(), name), nicks.end()) << name;
    }
}

TEST(Nicknames, AvoidingEndsEvenWhenEverySyllableIsTaken) {
    Rng peek(5);
    const std::string clash = Nicknames::Generate(peek);
    // With all syllables taken as well, a number is added to the name that clashed. That name and
    // its "2" are both taken, so the result ends in "3".
    std::vector<std::string> nicks(Nicknames::Syllables.begin(), Nicknames::Syllables.end());
    nicks.push_back(clash);
    nicks.push_back(clash + "2");
    Rng rng(5);
    EXPECT_EQ(Nicknames::Generate(nicks, rng), clash + "3");
}

}  // namespace
}  // namespace ab
