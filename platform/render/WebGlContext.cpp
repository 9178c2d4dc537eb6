#include "platform/render/GlContext.h"

#include <SDL.h>

namespace ab {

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

}  // namespace ab
