// Detour's qsort is the game's stable merge sort on every platform (see
// platform/navigation/DetourSortLink.cpp): equal keys keep their order, whatever the C library.
#include "platform/navigation/DetourSortLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace ab {
namespace {

// Shaped like Detour's tree items: a key among the bounds and a payload that remembers where
// the item started.
struct Item {
    std::uint16_t bounds[6];
    int start;
};

int ByFirstBound(const void* a, const void* b) {
    const auto* x = static_cast<const Item*>(a);
    const auto* y = static_cast<const Item*>(b);
    return x->bounds[0] < y->bounds[0] ? -1 : x->bounds[0] > y->bounds[0] ? 1 : 0;
}

TEST(DetourSortLink, TheCNameDetourCallsIsTheGames) {
#ifdef __EMSCRIPTEN__
    EXPECT_EQ(reinterpret_cast<void*>(&qsort),
              reinterpret_cast<void*>(DetourSortLink::Definition()));
#else
    void* const libc = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(libc, nullptr) << dlerror();
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "qsort"), reinterpret_cast<void*>(DetourSortLink::Definition()));
    EXPECT_NE(dlsym(RTLD_DEFAULT, "qsort"), dlsym(libc, "qsort")) << "qsort still binds to libc";
    dlclose(libc);
#endif
}

// Sizes around the merge passes' powers of two, with few distinct keys so most compare equal.
TEST(DetourSortLink, SortsAndKeepsEqualKeysInTheirOrder) {
    std::uint32_t state = 12345;
    const auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (const int count : {0, 1, 2, 3, 7, 8, 9, 64, 255, 1000}) {
        for (const int keys : {1, 3, 1000}) {
            std::vector<Item> items(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i) {
                items[i] = {};
                items[i].bounds[0] = static_cast<std::uint16_t>(next() % keys);
                items[i].start = i;
            }
            std::vector<Item> expected = items;
            std::stable_sort(expected.begin(), expected.end(), [](const Item& a, const Item& b) {
                return a.bounds[0] < b.bounds[0];
            });
            DetourSortLink::Definition()(items.data(), items.size(), sizeof(Item), ByFirstBound);
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(items[i].start, expected[i].start)
                    << count << " items, " << keys << " keys, at " << i;
        }
    }
}

TEST(DetourSortLink, SortsBytesAndLeavesTinyArraysAlone) {
    std::vector<unsigned char> bytes{9, 3, 3, 200, 0, 7};
    DetourSortLink::Definition()(bytes.data(), bytes.size(), 1, [](const void* a, const void* b) {
        return *static_cast<const unsigned char*>(a) - *static_cast<const unsigned char*>(b);
    });
    EXPECT_EQ(bytes, (std::vector<unsigned char>{0, 3, 3, 7, 9, 200}));
    int one = 5;
    DetourSortLink::Definition()(&one, 1, sizeof one, nullptr);  // never compares
    EXPECT_EQ(one, 5);
}

}  // namespace
}  // namespace ab
