// The game's circular functions and their inverses: float in, float out, worked in double
// precision from +, -, *, / and square roots only, so every platform gives the same bits.
// The constants come from scripts/math_constants.py.

#include <cmath>

#include "platform/core/Elementary.h"
#include "platform/core/ElementaryBits.h"

namespace ab {
namespace {

using namespace elementary_bits;

constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kPiOver2 = 0x1.921fb54442d18p+0;
constexpr double kPiOver4 = 0x1.921fb54442d18p-1;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kTanPiOver8 = 0x1.a827999fcef32p-2;

// Below this magnitude sin, tan, asin and atan round to x and cos to 1: the next term is under
// a quarter of a float's last place.
constexpr float kTiny = 0x1p-12f;

// pi/2 in three parts, the first two with at most 34 significant bits, so k * part is exact
// for |k| < 2^19 (Cody and Waite's reduction).
constexpr double kPiOver2Part1 = 0x1.921fb544p+0;
constexpr double kPiOver2Part2 = 0x1.0b4611a6p-34;
constexpr double kPiOver2Part3 = 0x1.3198a2e037073p-69;
// Floats below this reduce with the split pi/2; larger ones through the bits of 2/pi.
constexpr float kShortReductionLimit = 0x1p18f;

// The bits of 2/pi after the binary point, behind one word of zeros (the bits a large float's
// window starts before the point).
constexpr std::uint32_t kTwoOverPiBits[] = {
    0x00000000, 0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0,
    0xDB629599, 0x3C439041, 0xFE5163AB, 0xDEBBC561,
};

// Near-minimax remainders on |r| <= pi/4 (z = r^2) and on |t| <= tan(pi/8) (z = t^2).
constexpr double kSin[] = {
    -0x1.5555555555555p-3, 0x1.1111111110bb1p-7,   -0x1.a01a019e8357dp-13,
    0x1.71de37961e4c6p-19, -0x1.ae600a926c89ap-26, 0x1.5e0af186af739p-33,
};
constexpr double kCos[] = {
    0x1.5555555555555p-5,   -0x1.6c16c16c16966p-10, 0x1.a01a019f4e867p-16,
    -0x1.27e4fa17a41b4p-22, 0x1.1eeb68b109173p-29,  -0x1.907d7aebd5e3dp-37,
};
constexpr double kAtan[] = {
    -0x1.5555555555555p-2, 0x1.9999999999953p-3, -0x1.249249248d7cap-3, 0x1.c71c71c30300bp-4,
    -0x1.745d165d9ee17p-4, 0x1.3b1392d04b71cp-4, -0x1.110e875de57ebp-4, 0x1.e19a0439b3b4bp-5,
    -0x1.ac7a216389ddfp-5, 0x1.74dbcb5c2167ap-5, -0x1.1b2e7e3386b79p-5, 0x1.0ac7d2dc4c828p-6,
};

double SinKernel(double r) {
    const double z = r * r;
    return r + r * z * Horner(kSin, z);
}

double CosKernel(double r) {
    const double z = r * r;
    return (1.0 - 0.5 * z) + z * z * Horner(kCos, z);
}

// x = r + quadrant * pi/2 + a whole number of turns, |r| a little over pi/4 at most.
struct Reduced {
    double r;
    int quadrant;  // 0..3
};

// 32 bits of the table starting at bit `position` (0 = the first bit of the first word).
std::uint32_t TableWord(int position) {
    const int word = position / 32, shift = position % 32;
    const std::uint64_t pair =
        (std::uint64_t{kTwoOverPiBits[word]} << 32) | kTwoOverPiBits[word + 1];
    return static_cast<std::uint32_t>(pair >> (32 - shift));
}

// Payne and Hanek's reduction for |x| >= 2^18: x = m * 2^e with a 24-bit integer m, and only
// the bits of 2/pi whose product with x falls below 4 (one turn) matter. A 96-bit window of
// them times m gives x * 2/pi modulo 4 with 94 fraction bits, more than the closest float to a
// multiple of pi/2 needs.
Reduced ReduceLarge(float x) {
    const std::uint32_t u = Bits(x);
    const int e = static_cast<int>((u >> 23) & 0xff) - 150;
    const std::uint64_t m = (u & 0x7fffff) | 0x800000;
    // Bit i after the point of 2/pi sits at table position i + 31; the window starts at bit
    // e - 1, the one whose product with m has weight 2.
    const int start = e - 1 + 31;
    const std::uint64_t w2 = TableWord(start), w1 = TableWord(start + 32),
                        w0 = TableWord(start + 64);
    // The product m * window modulo 2^96, in three 32-bit words.
    const std::uint64_t p0 = m * w0;
    const std::uint64_t p1 = m * w1 + (p0 >> 32);
    const std::uint64_t p2 = m * w2 + (p1 >> 32);
    const std::uint32_t lo = static_cast<std::uint32_t>(p0), mid = static_cast<std::uint32_t>(p1),
                        hi = static_cast<std::uint32_t>(p2);
    // Two integer bits (the quadrant), then the fraction's top 64 bits and its last 30.
    const std::uint64_t fraction =
        (std::uint64_t{hi & 0x3fffffff} << 34) | (std::uint64_t{mid} << 2) | (lo >> 30);
    int quadrant = static_cast<int>(hi >> 30) + static_cast<int>(fraction >> 63);
    // A fraction of a half or more belongs to the next quadrant, as a negative remainder.
    const auto signedFraction = static_cast<std::int64_t>(fraction);
    const double units = static_cast<double>(signedFraction) + (lo & 0x3fffffff) * 0x1p-30;
    double r = units * 0x1p-64 * kPiOver2;
    if (SignBit(x)) {
        r = -r;
        quadrant = -quadrant;
    }
    return {r, quadrant & 3};
}

Reduced Reduce(float x) {
    if (Abs(x) >= kShortReductionLimit) return ReduceLarge(x);
    const double xd = x;
    const double k = RoundHalfEven(xd * kTwoOverPi);
    const double r = ((xd - k * kPiOver2Part1) - k * kPiOver2Part2) - k * kPiOver2Part3;
    return {r, static_cast<int>(k) & 3};
}

// atan(u) for |u| <= tan(pi/8).
double AtanSmall(double u) {
    const double z = u * u;
    return u + u * z * Horner(kAtan, z);
}

// atan(t) for t >= 0 (infinity included): atan(t) = pi/2 - atan(1/t) folds t into [0, 1], and
// atan(t) = pi/4 + atan((t - 1) / (t + 1)) the upper part of that into |u| <= tan(pi/8).
double AtanPositive(double t) {
    const bool inverted = t > 1.0;
    if (inverted) t = 1.0 / t;
    const double a = t > kTanPiOver8 ? kPiOver4 + AtanSmall((t - 1.0) / (t + 1.0)) : AtanSmall(t);
    return inverted ? kPiOver2 - a : a;
}

float WithSignOf(double magnitude, float sign) {
    const float m = static_cast<float>(magnitude);
    return SignBit(sign) ? -m : m;
}

}  // namespace

float Elementary::Sin(float radians) {
    if (IsNan(radians) || IsInf(radians)) return Nan();
    if (Abs(radians) < kTiny) return radians;
    const Reduced a = Reduce(radians);
    const double v = (a.quadrant & 1) ? CosKernel(a.r) : SinKernel(a.r);
    return static_cast<float>((a.quadrant & 2) ? -v : v);
}

float Elementary::Cos(float radians) {
    if (IsNan(radians) || IsInf(radians)) return Nan();
    if (Abs(radians) < kTiny) return 1.f;
    const Reduced a = Reduce(radians);
    const double v = (a.quadrant & 1) ? SinKernel(a.r) : CosKernel(a.r);
    return static_cast<float>(((a.quadrant + 1) & 2) ? -v : v);
}

void Elementary::SinCos(float radians, float& sine, float& cosine) {
    if (IsNan(radians) || IsInf(radians)) {
        sine = cosine = Nan();
        return;
    }
    if (Abs(radians) < kTiny) {
        sine = radians;
        cosine = 1.f;
        return;
    }
    const Reduced a = Reduce(radians);
    const double s = SinKernel(a.r), c = CosKernel(a.r);
    const double sv = (a.quadrant & 1) ? c : s, cv = (a.quadrant & 1) ? s : c;
    sine = static_cast<float>((a.quadrant & 2) ? -sv : sv);
    cosine = static_cast<float>(((a.quadrant + 1) & 2) ? -cv : cv);
}

float Elementary::Tan(float radians) {
    if (IsNan(radians) || IsInf(radians)) return Nan();
    if (Abs(radians) < kTiny) return radians;
    const Reduced a = Reduce(radians);
    const double s = SinKernel(a.r), c = CosKernel(a.r);
    return static_cast<float>((a.quadrant & 1) ? -c / s : s / c);
}

float Elementary::Atan(float x) {
    if (IsNan(x)) return Nan();
    if (Abs(x) < kTiny) return x;
    return WithSignOf(AtanPositive(Abs(x)), x);
}

float Elementary::Atan2(float y, float x) {
    if (IsNan(y) || IsNan(x)) return Nan();
    const double ay = Abs(y), ax = Abs(x);
    double a;
    if (y == 0) {
        a = SignBit(x) ? kPi : 0.0;  // atan2(±0, -0) = ±pi, atan2(±0, +0) = ±0
    } else if (IsInf(y)) {
        a = IsInf(x) ? (x > 0 ? kPiOver4 : 3 * kPiOver4) : kPiOver2;
    } else if (IsInf(x) || x == 0) {
        a = x == 0 ? kPiOver2 : (x > 0 ? 0.0 : kPi);
    } else {
        // The quotient of two floats is never out of a double's range.
        const double t = AtanPositive(ay / ax);
        a = x > 0 ? t : kPi - t;
    }
    return WithSignOf(a, y);
}

float Elementary::Asin(float x) {
    if (IsNan(x) || x > 1.f || x < -1.f) return Nan();
    if (Abs(x) < kTiny) return x;
    const double ax = Abs(x);
    // 1 - x^2 as (1 - x)(1 + x): both factors are exact for a float x.
    const double d = std::sqrt((1.0 - ax) * (1.0 + ax));
    return WithSignOf(d == 0 ? kPiOver2 : AtanPositive(ax / d), x);
}

float Elementary::Acos(float x) {
    if (IsNan(x) || x > 1.f || x < -1.f) return Nan();
    if (x == 0) return static_cast<float>(kPiOver2);
    const double ax = Abs(x);
    const double d = std::sqrt((1.0 - ax) * (1.0 + ax));
    const double t = AtanPositive(d / ax);
    return static_cast<float>(x > 0 ? t : kPi - t);
}

}  // namespace ab
