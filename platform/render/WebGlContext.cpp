#include "platform/render/GlContext.h"

#include <SDL.h>
#include <emscripten.h>

namespace ab {
namespace {

// WebGL names itself "WebKit WebGL"; the renderer behind it comes from the debug extension.
// clang-format off
EM_JS(void, AbWebGlRenderer, (char* out, int size), {
    var name = "";
    try {
        var gl = GLctx;
        var info = gl.getExtension("WEBGL_debug_renderer_info");
        name = info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER);
    } catch (e) {
    }
    stringToUTF8(String(name || ""), out, size);
});
// clang-format on

}  // namespace

// WebGL2 is OpenGL ES 3.0; a browser without it gives no context at all, so a context that
// was made is the right one.
std::string GlContext::Name() {
    return "OpenGL ES 3.0 (WebGL2)";
}

void GlContext::RequestVersion() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
}

bool GlContext::CheckVersion(std::string*) {
    return true;
}

std::string GlContext::Renderer() {
    char name[256] = {};
    AbWebGlRenderer(name, sizeof name);
    return name;
}

}  // namespace ab
