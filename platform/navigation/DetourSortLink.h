#pragma once

#include <cstddef>

namespace ab {

// The C library's qsort, as Detour calls it, defined by the game as a stable merge sort (see
// DetourSortLink.cpp). Building a navigation mesh asks for the definition, which keeps that
// file in every program that builds one.
struct DetourSortLink {
    using Sort = void (*)(void* base, std::size_t count, std::size_t width,
                          int (*compare)(const void*, const void*));
    // The game's definition of the C name qsort.
    static Sort Definition();
};

}  // namespace ab
