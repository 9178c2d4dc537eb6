// The game's exponentials, logarithms, powers and hypotenuse: float in, float out, worked in
// double precision from +, -, *, / and square roots only, so every platform gives the same bits.
// The constants come from scripts/math_constants.py.

#include <cmath>

#include "platform/core/Elementary.h"
#include "platform/core/ElementaryBits.h"

namespace ab {
namespace {

using namespace elementary_bits;

constexpr double kLn2 = 0x1.62e42fefa39efp-1;
constexpr double kInvLn2 = 0x1.71547652b82fep+0;
constexpr double kInvLn10 = 0x1.bcb7b1526e50ep-2;
constexpr double kSqrt2 = 0x1.6a09e667f3bcdp+0;
// ln 2 in two parts, the first with 40 significant bits, so k * part is exact for |k| < 2^13.
constexpr double kLn2Part1 = 0x1.62e42fefa2p-1;
constexpr double kLn2Part2 = 0x1.9ef35793c7673p-41;

// Beyond these, e^x as a float is infinite or rounds to zero (ln FLT_MAX = 88.72, and half the
// smallest subnormal is e^-103.97); between them the double result rounds to the right float.
constexpr double kExpOverflow = 89.0;
constexpr double kExpUnderflow = -104.0;

// Near-minimax remainders: e^r = 1 + r + r^2 E(r) for |r| <= ln2 / 2, and
// ln m = 2s + 2s z L(z) with s = (m - 1) / (m + 1), z = s^2, for m in [sqrt(2)/2, sqrt(2)].
constexpr double kExp[] = {
    0x1.0000000000001p-1,  0x1.5555555555556p-3,  0x1.5555555553d63p-5,  0x1.11111111109b3p-7,
    0x1.6c16c1788bd90p-10, 0x1.a01a01a7c41d5p-13, 0x1.a019b90d2ae7ap-16, 0x1.71de0dae63bb3p-19,
    0x1.289185613a3d6p-22, 0x1.af38a9b0ec855p-26,
};
constexpr double kLog[] = {
    0x1.5555555555558p-2, 0x1.99999999952ccp-3, 0x1.2492492df3ba9p-3, 0x1.c71c62e26208bp-4,
    0x1.7462b58e46ebep-4, 0x1.39fe42e9740a7p-4, 0x1.2b59b713616c9p-4,
};

double ExpKernel(double r) {
    return 1.0 + (r + r * r * Horner(kExp, r));
}

// e^x for x in [kExpUnderflow, kExpOverflow]: x = k ln2 + r with |r| <= ln2 / 2 (the first
// subtraction is exact), then e^r scaled by 2^k.
double ExpInRange(double x) {
    const double k = RoundHalfEven(x * kInvLn2);
    const double r = (x - k * kLn2Part1) - k * kLn2Part2;
    return ExpKernel(r) * TwoTo(static_cast<int>(k));
}

float ExpToFloat(double x) {
    if (x > kExpOverflow) return Infinity();
    if (x < kExpUnderflow) return 0.f;
    return static_cast<float>(ExpInRange(x));
}

// ln x = exponent * ln 2 + ln m for a positive, finite, normal double x.
struct LogParts {
    int exponent;
    double lnMantissa;
};

LogParts LogSplit(double x) {
    const std::uint64_t u = Bits(x);
    int e = static_cast<int>(u >> 52) - 1023;
    double m = FromBits((u & 0x000fffffffffffffull) | (std::uint64_t{1023} << 52));  // [1, 2)
    if (m > kSqrt2) {
        m *= 0.5;
        ++e;
    }
    const double f = m - 1.0;  // exact
    const double s = f / (2.0 + f);
    const double twoS = 2.0 * s;
    return {e, twoS + twoS * (s * s) * Horner(kLog, s * s)};
}

double LnPositive(double x) {
    const LogParts p = LogSplit(x);
    return p.exponent * kLn2 + p.lnMantissa;
}

// The logarithms' special cases: NaN for NaN and negative numbers, -infinity for zeros,
// infinity for infinity. False for an ordinary positive number, which the caller works out.
bool LogSpecial(float x, float& result) {
    if (IsNan(x) || x < 0) {
        result = Nan();
    } else if (x == 0) {
        result = -Infinity();
    } else if (IsInf(x)) {
        result = Infinity();
    } else {
        return false;
    }
    return true;
}

// Whether a float is a whole number, and an odd one.
bool IsInteger(float y) {
    if (Abs(y) >= 0x1p23f) return true;  // no fraction bits left
    return static_cast<float>(static_cast<std::int32_t>(y)) == y;
}
bool IsOdd(float y) {
    if (Abs(y) >= 0x1p24f) return false;  // every float from here on is even
    return IsInteger(y) && (static_cast<std::int32_t>(y) & 1) != 0;
}

}  // namespace

float Elementary::Exp(float x) {
    if (IsNan(x)) return Nan();
    return ExpToFloat(x);
}

float Elementary::Exp2(float x) {
    if (IsNan(x)) return Nan();
    if (x >= 129.f) return Infinity();
    if (x < -152.f) return 0.f;
    // x = k + r with |r| <= 1/2, both exact.
    const double k = RoundHalfEven(x);
    const double r = x - k;
    return static_cast<float>(ExpKernel(r * kLn2) * TwoTo(static_cast<int>(k)));
}

float Elementary::Log(float x) {
    float special;
    if (LogSpecial(x, special)) return special;
    return static_cast<float>(LnPositive(x));
}

float Elementary::Log2(float x) {
    float special;
    if (LogSpecial(x, special)) return special;
    const LogParts p = LogSplit(x);
    return static_cast<float>(p.exponent + p.lnMantissa * kInvLn2);
}

float Elementary::Log10(float x) {
    float special;
    if (LogSpecial(x, special)) return special;
    return static_cast<float>(LnPositive(x) * kInvLn10);
}

float Elementary::Pow(float x, float y) {
    // The special cases of the C standard's pow, in its order of precedence.
    if (y == 0 || x == 1.f) return 1.f;
    if (IsNan(x) || IsNan(y)) return Nan();
    const bool odd = IsOdd(y);
    if (IsInf(y)) {
        const float ax = Abs(x);
        if (ax == 1.f) return 1.f;
        return (ax < 1.f) == (y < 0) ? Infinity() : 0.f;
    }
    if (x == 0) {
        if (y < 0) return odd && SignBit(x) ? -Infinity() : Infinity();
        return odd ? x : 0.f;
    }
    if (IsInf(x)) {
        if (x > 0) return y < 0 ? 0.f : Infinity();
        const float magnitude = y < 0 ? 0.f : Infinity();
        return odd ? -magnitude : magnitude;
    }
    bool negative = false;
    if (x < 0) {
        if (!IsInteger(y)) return Nan();
        negative = odd;
        x = -x;
    }
    // y ln x to within |y ln x| * 2^-52, which leaves the float result well inside half a unit.
    const float r = ExpToFloat(static_cast<double>(y) * LnPositive(x));
    return negative ? -r : r;
}

float Elementary::Hypot(float x, float y) {
    if (IsInf(x) || IsInf(y)) return Infinity();  // even when the other is NaN
    if (IsNan(x) || IsNan(y)) return Nan();
    // The squares of floats are exact in double and their sum cannot overflow.
    const double dx = x, dy = y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace ab
