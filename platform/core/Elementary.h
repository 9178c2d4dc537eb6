#pragma once

namespace ab {

// Elementary functions with the same bits on every platform: our own argument reductions
// and polynomials, worked in double precision and rounded once, so each result is within
// one unit in the last place of the exact value (nearly always the correctly rounded
// float). Platform libraries differ in the last bit, and one bit changes a seeded battle:
// game code calls these, never std::sin and its kin (a test of the suite checks).
// Mathf derives from this, so call sites write Mathf::Sin; this header needs no other, so
// the C names Detour calls can be defined over it (platform/navigation/DetourMathLink.cpp).
// Arguments outside a function's domain give a quiet NaN, always the same one; the double
// overloads are deleted so that no double is narrowed unnoticed.
struct Elementary {
    static float Sin(float radians);
    static float Cos(float radians);
    static void SinCos(float radians, float& sine, float& cosine);
    static float Tan(float radians);
    static float Asin(float x);            // [-pi/2, pi/2]; NaN outside [-1, 1]
    static float Acos(float x);            // [0, pi]; NaN outside [-1, 1]
    static float Atan(float x);            // (-pi/2, pi/2)
    static float Atan2(float y, float x);  // [-pi, pi], the angle of (x, y)
    static float Exp(float x);
    static float Exp2(float x);
    static float Log(float x);  // natural; -inf at 0, NaN below
    static float Log2(float x);
    static float Log10(float x);
    static float Pow(float x, float y);  // with the C standard's special cases
    static float Hypot(float x, float y);
    static float Sin(double) = delete;
    static float Cos(double) = delete;
    static float Tan(double) = delete;
    static float Asin(double) = delete;
    static float Acos(double) = delete;
    static float Atan(double) = delete;
    static float Atan2(double, double) = delete;
    static float Exp(double) = delete;
    static float Exp2(double) = delete;
    static float Log(double) = delete;
    static float Log2(double) = delete;
    static float Log10(double) = delete;
    static float Pow(double, double) = delete;
    static float Hypot(double, double) = delete;
};

}  // namespace ab
