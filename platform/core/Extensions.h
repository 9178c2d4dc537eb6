#pragma once

#include <cassert>
#include <utility>
#include <vector>

#include "platform/core/Rng.h"

namespace ab {

// List helpers drawing from the one shared generator.
struct Extensions {
    // Uniform in-place shuffle (Fisher–Yates from the back).
    template <typename T>
    static void Shuffle(std::vector<T>& list, Rng& rng = Rng::Shared()) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
            const int j = rng.Range(0, i + 1);
            std::swap(list[i], list[j]);
        }
    }

    // A uniformly chosen element; the list must not be empty.
    template <typename T>
    static const T& Random(const std::vector<T>& list, Rng& rng = Rng::Shared()) {
        assert(!list.empty() && "Extensions::Random needs a non-empty list");
        return list[rng.Range(0, static_cast<int>(list.size()))];
    }
    template <typename T>
    static T& Random(std::vector<T>& list, Rng& rng = Rng::Shared()) {
        assert(!list.empty() && "Extensions::Random needs a non-empty list");
        return list[rng.Range(0, static_cast<int>(list.size()))];
    }
};

}  // namespace ab
