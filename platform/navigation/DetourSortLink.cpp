// Detour orders a navigation mesh's polygons for its bounding-volume tree with the C library's
// qsort, by one coordinate of their bounds at a time, and many polygons share a coordinate. The
// order of equal keys is the library's own: glibc's qsort merges (equal keys keep their order),
// emscripten's libc does not, so the browser built another tree from the same polygons, and a
// nearest-polygon search that meets two equally near polygons could then answer with the other
// one and send an agent another way. So the game defines qsort itself, as a stable merge sort:
// the one order any stable sort gives, the one glibc's gives, on every platform. The C name binds
// as DetourMathLink's do: the browser's static link takes it before libc's, and natively the
// executable exports it because libDetour asks for it, so the dynamic linker binds Detour to it.
// Every other caller in the process gets a correct qsort too.

#include "platform/navigation/DetourSortLink.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

using Compare = int (*)(const void*, const void*);

unsigned char* At(void* base, std::size_t index, std::size_t width) {
    return static_cast<unsigned char*>(base) + index * width;
}

// In place, for when no buffer can be had: each element walks left past the larger ones.
void InsertionSort(void* base, std::size_t count, std::size_t width, Compare compare) {
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i; j > 0 && compare(At(base, j - 1, width), At(base, j, width)) > 0;
             --j)
            for (std::size_t b = 0; b < width; ++b)
                std::swap(At(base, j - 1, width)[b], At(base, j, width)[b]);
}

// Bottom-up: runs of 1, 2, 4 ... merged between the array and the buffer, the left run's
// element first on a tie, which is what keeps equal keys in their order.
void MergeSort(void* base, std::size_t count, std::size_t width, Compare compare,
               unsigned char* buffer) {
    unsigned char* from = static_cast<unsigned char*>(base);
    unsigned char* to = buffer;
    for (std::size_t run = 1; run < count; run *= 2) {
        for (std::size_t left = 0; left < count; left += 2 * run) {
            const std::size_t mid = std::min(left + run, count);
            const std::size_t end = std::min(left + 2 * run, count);
            std::size_t i = left, j = mid, k = left;
            while (i < mid && j < end) {
                const bool right = compare(from + j * width, from + i * width) < 0;
                std::memcpy(to + k++ * width, from + (right ? j++ : i++) * width, width);
            }
            if (i < mid) std::memcpy(to + k * width, from + i * width, (mid - i) * width);
            if (j < end) std::memcpy(to + k * width, from + j * width, (end - j) * width);
        }
        std::swap(from, to);
    }
    if (from != base) std::memcpy(base, from, count * width);
}

}  // namespace

extern "C" void qsort(void* base, std::size_t count, std::size_t width, Compare compare) {
    if (count < 2 || width == 0) return;
    if (count > SIZE_MAX / width) return;  // no array of this size can exist
    auto* buffer = static_cast<unsigned char*>(std::malloc(count * width));
    if (!buffer) {
        InsertionSort(base, count, width, compare);
        return;
    }
    MergeSort(base, count, width, compare, buffer);
    std::free(buffer);
}

namespace ab {

DetourSortLink::Sort DetourSortLink::Definition() {
    return &qsort;
}

}  // namespace ab
