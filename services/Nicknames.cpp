/*
 * Builds random names by joining syllables drawn from an Rng and capitalizing the first letter.
 * The overloads without an Rng pass the shared one on. A batch redraws until its names differ,
 * while the form that avoids taken names falls back to a single syllable and then to a number.
 */
#include "services/Nicknames.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Rng.h"

namespace ab {
namespace {

constexpr int kMinSyllables = 2;
constexpr int kMaxSyllablesExclusive = 4;  // 2 or 3 syllables
constexpr int kSyllableCount = static_cast<int>(Nicknames::Syllables.size());

// Compares exactly, letter case included, so a lower-case syllable does not clash with a
// capitalized name.
bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string_view DrawSyllable(Rng& rng) {
    return Nicknames::Syllables[rng.Range(0, kSyllableCount)];
}

}  // namespace

std::string Nicknames::Generate() {
    return Generate(Rng::Shared());
}

std::string Nicknames::Generate(Rng& rng) {
    const int count = rng.Range(kMinSyllables, kMaxSyllablesExclusive);
    std::string name;
    for (int i = 0; i < count; ++i)
        name += DrawSyllable(rng);
    // Syllables are plain ASCII lower case.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::vector<std::string> Nicknames::Generate(int n) {
    return Generate(n, Rng::Shared());
}

std::vector<std::string> Nicknames::Generate(int n, Rng& rng) {
    // The loop below ends only after n different names have come up, so n must not exceed the
    // number of names the syllables can form.
    assert(n <= kMaxBatch && "Nicknames::Generate(n): ask for at most kMaxBatch names");
    std::vector<std::string> names;
    if (n <= 0) return names;
    names.reserve(static_cast<size_t>(n));
    while (static_cast<int>(names.size()) < n) {
        std::string name = Generate(rng);
        if (!Contains(names, name)) names.push_back(std::move(name));
    }
    return names;
}

std::string Nicknames::Generate(const std::vector<std::string>& nicks) {
    return Generate(nicks, Rng::Shared());
}

std::string Nicknames::Generate(const std::vector<std::string>& nicks, Rng& rng) {
    std::string name = Generate(rng);
    if (!Contains(nicks, name)) return name;
    // Tested first because the redraw loop would never end if all syllables were taken.
    const bool anySyllableFree =
        std::any_of(Syllables.begin(), Syllables.end(),
                    [&](std::string_view s) { return !Contains(nicks, s); });
    if (anySyllableFree) {
        // Redrawing until a free syllable comes up keeps every free syllable equally likely.
        do {
            name = DrawSyllable(rng);
        } while (Contains(nicks, name));
        return name;
    }
    // Numbers the full name drawn at the start, not a syllable. If "X" and "X2" are taken, the
    // result is "X3".
    for (int suffix = 2;; ++suffix) {
        std::string numbered = name + std::to_string(suffix);
        if (!Contains(nicks, numbered)) return numbered;
    }
}

}  // namespace ab
