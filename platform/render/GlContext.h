#pragma once

#include <string>

namespace ab {

// The OpenGL context the window asks for, which is the one thing about it that differs by
// platform: OpenGL 3.3 core through libepoxy on the desktop (DesktopGlContext.cpp), OpenGL ES
// 3.0, that is WebGL2, in the browser (WebGlContext.cpp).
struct GlContext {
    // What is asked for, for messages ("OpenGL 3.3 core").
    static std::string Name();
    // Sets SDL's context version and profile attributes; before the window is created.
    static void RequestVersion();
    // Whether the current context is at least that version; false with the reason otherwise.
    static bool CheckVersion(std::string* error);
    // What draws for the current context: the driver's renderer string ("llvmpipe (LLVM …)";
    // in the browser the GPU or software rasteriser behind WebGL, "… SwiftShader …", where the
    // browser tells it, else its own "WebKit WebGL").
    static std::string Renderer();
};

}  // namespace ab
