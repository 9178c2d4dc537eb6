#pragma once

#include <cstddef>

namespace ab {

// Where routine (coroutine) frames live: freed frames are kept on a free list per size class
// and handed out again, so starting a routine in a steady game allocates nothing once as many
// frames of its size have been alive at once. Frames above kLargestPooled bytes go to the heap
// directly. Main thread only, like everything in a frame.
class RoutineFrames {
public:
    static constexpr std::size_t kGranule = 64;          // bytes: size classes are multiples
    static constexpr std::size_t kLargestPooled = 4096;  // bytes

    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size);
    // Frames kept for reuse now (for tests).
    static std::size_t pooledCount();
};

}  // namespace ab
