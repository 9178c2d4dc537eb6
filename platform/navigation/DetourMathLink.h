#pragma once

namespace ab {

// The C sine and cosine functions Detour calls, defined over the game's own elementary
// functions (see DetourMathLink.cpp). The crowd's set-up asks for the definition, which keeps
// that file in every program that steers a crowd.
struct DetourMathLink {
    using Sincos = void (*)(float, float*, float*);
    // The game's definition of the C name sincosf.
    static Sincos Definition();
};

}  // namespace ab
