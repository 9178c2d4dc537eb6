// The replaced global allocation functions. Linked only into programs that count allocations
// (one test program and the headless benchmark), never into the game.
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace ab::test {
namespace {

// A count rather than a flag, so scopes can nest: closing the inner of two goes from 2 to 1 and
// counting continues. Being per thread, a Scope must close on the thread that opened it.
thread_local int openScopes = 0;
// Never reset, so the cost of a piece of code is the difference between two count() readings.
thread_local std::size_t counted = 0;

// Runs before the memory is requested, so a request that then fails is counted too.
void Count() {
    if (openScopes > 0) ++counted;
}

void* Allocate(std::size_t size) {
    Count();
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Count();
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + a - 1) / a * a;
    // With alignment 32, 40 bytes become (40 + 31) / 32 * 32 = 64. Size 0 rounds to 0, so one full
    // alignment unit is requested instead.
    if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
    throw std::bad_alloc();
}

}  // namespace

AllocationCounter::Scope::Scope() {
    ++openScopes;
}
AllocationCounter::Scope::~Scope() {
    --openScopes;
}
std::size_t AllocationCounter::count() {
    return counted;
}

}  // namespace ab::test

using ab::test::Allocate;
using ab::test::AllocateAligned;

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// The bad_alloc from Allocate must be caught here: leaving a noexcept function, it would end the
// program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
// Memory from malloc and aligned_alloc is released by the same free, so the delete forms below can
// ignore size and alignment.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
