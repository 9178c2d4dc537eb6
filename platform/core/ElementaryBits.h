#pragma once

// What the game's elementary functions (ElementaryTrig.cpp, ElementaryExp.cpp) share: bit access to
// doubles, polynomial evaluation and the checks that the compiler evaluates them as written.
// Private to those files.

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

// Every platform must round each float and double operation once, to its own precision: no
// x87 excess precision, no fused multiply-adds, no reordering. The build passes
// -ffp-contract=off; these catch a compiler or flag that would break the rest.
static_assert(FLT_EVAL_METHOD == 0, "float and double must be evaluated in their own precision");
#ifdef __FAST_MATH__
#error "the game's elementary functions need IEEE arithmetic: build without -ffast-math"
#endif

namespace ab::elementary_bits {

inline std::uint64_t Bits(double x) {
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

inline double FromBits(std::uint64_t u) {
    double x;
    std::memcpy(&x, &u, sizeof x);
    return x;
}

inline std::uint32_t Bits(float x) {
    std::uint32_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

// 2^k for k in [-1022, 1023], exactly.
inline double TwoTo(int k) {
    return FromBits(static_cast<std::uint64_t>(k + 1023) << 52);
}

// The nearest integer to x (halves to even) for |x| < 2^51: adding 1.5 * 2^52 leaves no
// fraction bits, subtracting it again gives the rounded value.
inline double RoundHalfEven(double x) {
    constexpr double kShifter = 0x1.8p52;
    return (x + kShifter) - kShifter;
}

// One NaN for every invalid argument, so a bad value prints the same on every platform
// (hardware NaNs differ in their sign bit).
inline float Nan() {
    return std::numeric_limits<float>::quiet_NaN();
}

inline float Infinity() {
    return std::numeric_limits<float>::infinity();
}

// |x| and x's sign without a library call.
inline float Abs(float x) {
    return x < 0 ? -x : (x == 0 ? 0.f : x);
}
inline bool SignBit(float x) {
    return (Bits(x) >> 31) != 0;
}
inline bool IsNan(float x) {
    return x != x;
}
inline bool IsInf(float x) {
    return x == Infinity() || x == -Infinity();
}

// c[0] + c[1] z + c[2] z^2 + ..., in Horner's order: the order fixes the rounding.
template <std::size_t N>
double Horner(const double (&c)[N], double z) {
    double p = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;)
        p = p * z + c[i];
    return p;
}

}  // namespace ab::elementary_bits
