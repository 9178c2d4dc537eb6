#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ab {

class Rng;

// Made-up bot nicknames built from a fixed list of syllables, so an arena looks populated by
// other players. Every draw comes from the shared generator (Rng::Shared()) unless a test
// passes its own, so a seeded run names its bots the same way every time.
class Nicknames {
public:
    // The syllables, in the order the draws index them.
    static constexpr std::array<std::string_view, 15> Syllables{
        "mon", "fay", "shi",  "zag", "blarg", "rash", "izen", "malo",
        "zak", "abo", "wonk", "son", "li",    "ssen", "kor"};

    // The most names one Generate(n) call may ask for (callers ask for at most 16); far below
    // the number of different names the syllables make, so the call always ends.
    static constexpr int kMaxBatch = 1000;

    // Two or three syllables (equal chance), repeats allowed, first letter upper case:
    // 4 to 15 characters ("Lili" … "Blargblargblarg").
    static std::string Generate();
    static std::string Generate(Rng& rng);

    // `n` pairwise different names in the order they were made; none for n <= 0.
    // Asks for more than kMaxBatch are a programmer's mistake (asserted).
    static std::vector<std::string> Generate(int n);
    static std::vector<std::string> Generate(int n, Rng& rng);

    // One name not in `nicks`. A clash with the first name is resolved with one bare
    // lower-case syllable. When every syllable is taken as well, the first name gets the
    // smallest number from 2 up that makes it free ("Monfay2"), so the call always ends.
    static std::string Generate(const std::vector<std::string>& nicks);
    static std::string Generate(const std::vector<std::string>& nicks, Rng& rng);
};

}  // namespace ab
