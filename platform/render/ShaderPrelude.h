#pragma once

#include <string>

namespace ab {

// The OpenGL dialects the game's shaders are written for, once: the desktop's OpenGL 3.3 core
// profile and OpenGL ES 3.0 (WebGL2 in the browser).
enum class ShaderDialect { Core330, Es300 };

// What every shader of the game gets in front of its own text, as a separate source string:
// the version line and, for ES, the precision. ES leaves precision to the driver, and a phone
// GPU's default for fragment shaders is 16 bits: too few for world positions, and the pattern
// hash's 32-bit integer products come out wrong. So both are asked for at high precision.
// The shaders' own text therefore has no #version line; its defines come first.
struct ShaderPrelude {
    // The dialect of this build's OpenGL (ES 3.0 where the renderer is built for ES).
    static ShaderDialect Native();
    // "#version 330 core" or "#version 300 es", without a line end (what Dear ImGui's OpenGL
    // back-end is handed).
    static const char* VersionLine(ShaderDialect dialect);
    // The version line and, for ES, the precision statements, each line ended.
    static std::string Text(ShaderDialect dialect);
};

}  // namespace ab
