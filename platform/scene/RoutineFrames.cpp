#include "platform/scene/RoutineFrames.h"

#include <array>
#include <new>
#include <vector>

namespace ab {
namespace {

constexpr std::size_t kClasses = RoutineFrames::kLargestPooled / RoutineFrames::kGranule;
constexpr std::size_t kReservedPerClass = 256;  // free frames a class holds before growing
constexpr std::size_t kBatch = 16;              // frames allocated together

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
    if (list.empty()) {
        // A batch at once: a new peak of routines of one size costs one allocation per batch.
        if (list.capacity() == 0) list.reserve(kReservedPerClass);
        const std::size_t bytes = (c + 1) * kGranule;
        auto* block = static_cast<unsigned char*>(::operator new(bytes* kBatch));
        for (std::size_t k = kBatch; k-- > 1;)
            list.push_back(block + k * bytes);
        return block;
    }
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
    auto& list = FreeLists()[ClassOf(size)];
    if (list.capacity() == 0) list.reserve(kReservedPerClass);
    list.push_back(frame);
}

std::size_t RoutineFrames::pooledCount() {
    std::size_t n = 0;
    for (const auto& list : FreeLists())
        n += list.size();
    return n;
}

}  // namespace ab
