#include "platform/scene/RoutineFrames.h"

#include <array>
#include <new>
#include <vector>

namespace ab {
namespace {

constexpr std::size_t kClasses = RoutineFrames::kLargestPooled / RoutineFrames::kGranule;

std::array<std::vector<void*>, kClasses>& FreeLists() {
    // Never destroyed: frames may be freed during static destruction.
    static auto* lists = new std::array<std::vector<void*>, kClasses>();
    return *lists;
}

std::size_t ClassOf(std::size_t size) {
    return (size + RoutineFrames::kGranule - 1) / RoutineFrames::kGranule - 1;
}

}  // namespace

void* RoutineFrames::Allocate(std::size_t size) {
    if (size == 0 || size > kLargestPooled) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    auto& list = FreeLists()[c];
    if (list.empty()) return ::operator new((c + 1) * kGranule);
    void* frame = list.back();
    list.pop_back();
    return frame;
}

void RoutineFrames::Free(void* frame, std::size_t size) {
    if (!frame) return;
    if (size == 0 || size > kLargestPooled) {
        ::operator delete(frame);
        return;
    }
    FreeLists()[ClassOf(size)].push_back(frame);
}

std::size_t RoutineFrames::pooledCount() {
    std::size_t n = 0;
    for (const auto& list : FreeLists())
        n += list.size();
    return n;
}

}  // namespace ab
