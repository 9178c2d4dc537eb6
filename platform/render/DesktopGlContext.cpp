/*
 * Asks for and checks the desktop OpenGL context, with one pair of constants behind the request,
 * the check and the message text so they agree. RequestVersion only sets SDL attributes, while
 * CheckVersion and Renderer query the current context and so come after its creation.
 */
#include "platform/render/GlContext.h"

#include <SDL.h>

#include <epoxy/gl.h>

namespace ab {
namespace {
constexpr int kGlMajor = 3, kGlMinor = 3;
}

std::string GlContext::Name() {
    return "OpenGL " + std::to_string(kGlMajor) + "." + std::to_string(kGlMinor) + " core";
}

void GlContext::RequestVersion() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
}

bool GlContext::CheckVersion(std::string* error) {
    // epoxy packs the version as major * 10 + minor: 3.3 is 33, so a driver offering 3.2 gives 32
    // and fails.
    const int offered = epoxy_gl_version();
    if (offered >= kGlMajor * 10 + kGlMinor) return true;
    if (error)
        *error = "OpenGL " + std::to_string(kGlMajor) + "." + std::to_string(kGlMinor) +
                 " is needed, the driver offers " + std::to_string(offered / 10) + "." +
                 std::to_string(offered % 10);
    return false;
}

std::string GlContext::Renderer() {
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return r ? r : "";
}

}  // namespace ab
