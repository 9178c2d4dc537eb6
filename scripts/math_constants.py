#!/usr/bin/env python3
"""Derives the constants of the game's elementary functions (platform/core/ElementaryTrig.cpp
and ElementaryExp.cpp): the polynomial coefficients, the split constants of the argument reductions and
the bits of 2/pi. Every number is printed as a C++ hexadecimal literal, so the compilers read
exactly these bits. Needs python3-mpmath (a Debian package). Run it after changing a kernel's
interval or degree and paste its output over the matching constants.

The polynomials are near-minimax fits (Chebyshev) of the smooth remainder of each function, so
the kernels evaluate in double precision to well below a float's half unit in the last place.
"""
import mpmath as mp

mp.mp.prec = 400


def hexd(x):
    """The double nearest to x, as a C++ hex-float literal."""
    return float.hex(float(x))


def fit(name, f, lo, hi, degree):
    with mp.workprec(2000):  # the remainders cancel badly near 0
        coeffs = mp.chebyfit(f, [lo, hi], degree + 1)
        coeffs = list(reversed(coeffs))  # lowest order first
        rounded = [mp.mpf(float(c)) for c in coeffs]
        err = max(abs(mp.polyval(list(reversed(rounded)), x) - f(x))
                  for x in mp.linspace(lo, hi, 3001))
    print(f"// {name}: degree {degree} on [{mp.nstr(lo, 6)}, {mp.nstr(hi, 6)}], "
          f"max error with the rounded coefficients {mp.nstr(err, 3)}")
    for i, c in enumerate(coeffs):
        print(f"    {hexd(c)},  // z^{i}")
    return coeffs


def split(name, value, bits, parts):
    """value = sum of `parts` doubles, each but the last holding at most `bits` significant bits."""
    rest = mp.mpf(value)
    print(f"// {name} split into {parts} parts of {bits} bits")
    for i in range(parts):
        if i + 1 < parts:
            e = mp.floor(mp.log(abs(rest), 2))
            scale = mp.mpf(2) ** (bits - 1 - e)
            part = mp.floor(rest * scale) / scale
        else:
            part = mp.mpf(float(rest))
        print(f"    {hexd(part)},")
        rest -= part


def two_over_pi_words(count):
    """The first 32*count bits after the binary point of 2/pi, 32 bits a word."""
    x = 2 / mp.pi
    words = []
    for _ in range(count):
        x *= 2 ** 32
        w = int(mp.floor(x))
        words.append(w)
        x -= w
    return words


if __name__ == "__main__":
    q = mp.pi / 4
    # sin(r) = r + r z S(z), cos(r) = 1 - z/2 + z^2 C(z), z = r^2, |r| <= pi/4 (a little more).
    zmax = (q * mp.mpf("1.0001")) ** 2
    fit("S", lambda z: (mp.sin(mp.sqrt(z)) - mp.sqrt(z)) / (z * mp.sqrt(z)) if z > 0 else -mp.mpf(1) / 6,
        0, zmax, 5)
    fit("C", lambda z: (mp.cos(mp.sqrt(z)) - 1 + z / 2) / (z * z) if z > 0 else mp.mpf(1) / 24,
        0, zmax, 5)
    # atan(t) = t + t z A(z), z = t^2, |t| <= tan(pi/8).
    tmax = mp.tan(mp.pi / 8) * mp.mpf("1.0001")
    fit("A", lambda z: (mp.atan(mp.sqrt(z)) - mp.sqrt(z)) / (z * mp.sqrt(z)) if z > 0 else -mp.mpf(1) / 3,
        0, tmax ** 2, 11)
    # exp(r) = 1 + r + r^2 E(r), |r| <= ln2/2 (a little more).
    rmax = mp.log(2) / 2 * mp.mpf("1.0001")
    fit("E", lambda r: (mp.exp(r) - 1 - r) / (r * r) if r != 0 else mp.mpf(1) / 2, -rmax, rmax, 9)
    # log(m) = 2 atanh(s) = 2s + 2s z L(z), s = (m-1)/(m+1), m in [sqrt(2)/2, sqrt(2)].
    smax = (mp.sqrt(2) - 1) / (mp.sqrt(2) + 1) * mp.mpf("1.0001")
    fit("L", lambda z: (mp.atanh(mp.sqrt(z)) - mp.sqrt(z)) / (z * mp.sqrt(z)) if z > 0 else mp.mpf(1) / 3,
        0, smax ** 2, 6)
    split("pi/2 (Cody-Waite, k < 2^19)", mp.pi / 2, 34, 3)
    split("ln2 (k <= 2^8)", mp.log(2), 40, 2)
    print("// double constants")
    for name, v in [("pi", mp.pi), ("pi/2", mp.pi / 2), ("pi/4", mp.pi / 4), ("2/pi", 2 / mp.pi),
                    ("tan(pi/8)", mp.tan(mp.pi / 8)), ("sqrt2", mp.sqrt(2)), ("1/ln2", 1 / mp.log(2)),
                    ("ln2", mp.log(2)), ("1/ln10", 1 / mp.log(10))]:
        print(f"    {hexd(v)},  // {name}")
    print("// 2/pi, 32 bits a word")
    words = two_over_pi_words(8)
    print("    " + ", ".join(f"0x{w:08X}" for w in words))
