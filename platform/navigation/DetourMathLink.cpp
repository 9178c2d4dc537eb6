// Detour steers a crowd's agents around each other with the C library's sine and cosine: its
// avoidance sampling turns the desired direction by 2 pi / divisions (DetourMath.h calls sinf
// and cosf, which gcc merges into one sincosf), and Recast's slope test calls cosf. Natively
// Detour is Debian's shared library, linked to glibc; the browser build compiles it from the
// same source against emscripten's libm; the two libraries differ in the last bit for some
// arguments, and one bit is enough to send an agent another way. So the game defines these C
// names itself, over its own functions:
// - the browser build links Detour statically: its references bind to these definitions
//   before the linker looks in libc;
// - natively the linker exports these definitions from the executable because a linked shared
//   library (libDetourCrowd, libRecast) asks for them, and the dynamic linker binds the
//   library's references to the executable before libm (`nm -D arena-brawl` lists them as
//   defined; LD_DEBUG=bindings shows libDetourCrowd bound to the executable).
// Every other library in the process gets the same functions, accurate to within a unit in the
// last place like the C library's. No C library header is included here: their declarations
// differ between platforms in whether they are marked noexcept (throw()).

#include "platform/navigation/DetourMathLink.h"
#include "platform/core/Elementary.h"

extern "C" {

float sinf(float x) {
    return ab::Elementary::Sin(x);
}

float cosf(float x) {
    return ab::Elementary::Cos(x);
}

void sincosf(float x, float* sine, float* cosine) {
    ab::Elementary::SinCos(x, *sine, *cosine);
}

float atan2f(float y, float x) {
    return ab::Elementary::Atan2(y, x);
}

}  // extern "C"

namespace ab {

DetourMathLink::Sincos DetourMathLink::Definition() {
    return &sincosf;
}

}  // namespace ab
