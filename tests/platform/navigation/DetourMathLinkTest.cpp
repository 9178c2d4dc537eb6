// Detour's calls of sinf, cosf, sincosf and atan2f reach the game's elementary functions, not
// the C library's (see platform/navigation/DetourMathLink.cpp).
#include "platform/navigation/DetourMathLink.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Elementary.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace ab {
namespace {

TEST(DetourMathLink, TheCNamesDetourCallsAreTheGames) {
#ifdef __EMSCRIPTEN__
    // One static link: the program holds a single definition of each name.
    EXPECT_EQ(reinterpret_cast<void*>(&sincosf),
              reinterpret_cast<void*>(DetourMathLink::Definition()));
#else
    // A shared library's reference binds to the first definition in the global scope, where
    // the executable comes before libm.
    void* const libm = dlopen("libm.so.6", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(libm, nullptr) << dlerror();
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "sincosf"),
              reinterpret_cast<void*>(DetourMathLink::Definition()));
    for (const char* name : {"sinf", "cosf", "sincosf", "atan2f"}) {
        void* const global = dlsym(RTLD_DEFAULT, name);
        ASSERT_NE(global, nullptr) << name;
        EXPECT_NE(global, dlsym(libm, name)) << name << " still binds to libm";
    }
    dlclose(libm);
#endif
    // And they give the game's results.
    for (const float x : {0.3f, 2.f * 3.14159265f / 7.f, -5.f, 1e6f}) {
        float s = 0, c = 0;
        DetourMathLink::Definition()(x, &s, &c);
        EXPECT_EQ(s, Elementary::Sin(x)) << x;
        EXPECT_EQ(c, Elementary::Cos(x)) << x;
    }
}

}  // namespace
}  // namespace ab
