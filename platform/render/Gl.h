#pragma once

// The OpenGL entry points the renderer calls. On the desktop libepoxy loads them for an OpenGL
// 3.3 core context; in the browser they are WebGL2's, OpenGL ES 3.0 (CMake defines AB_GL_ES for
// that build). The renderer keeps to the calls both have.
#if AB_GL_ES
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
