#pragma once

#include <cstddef>

namespace ab::test {

// Counts heap allocations made through operator new while a Scope is open on this thread. The
// program that links AllocationCounter.cpp replaces the global operator new and delete (they
// forward to malloc and free, so the address sanitizer still sees every block); allocations
// outside a Scope, and any made by the sanitizer's own runtime, are not counted.
class AllocationCounter {
public:
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // Allocations counted on this thread since the program started.
    static std::size_t count();
};

}  // namespace ab::test
