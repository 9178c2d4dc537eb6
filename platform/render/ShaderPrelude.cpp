/*
 * Turns a shader dialect into the text that opens a shader source, with the build flag AB_GL_ES
 * choosing only the default dialect, not what the other functions accept.
 */
#include "platform/render/ShaderPrelude.h"

namespace ab {

ShaderDialect ShaderPrelude::Native() {
#if AB_GL_ES
    return ShaderDialect::Es300;
#else
    return ShaderDialect::Core330;
#endif
}

const char* ShaderPrelude::VersionLine(ShaderDialect dialect) {
    return dialect == ShaderDialect::Es300 ? "#version 300 es" : "#version 330 core";
}

std::string ShaderPrelude::Text(ShaderDialect dialect) {
    std::string text = std::string(VersionLine(dialect)) + "\n";
    if (dialect == ShaderDialect::Es300) text += "precision highp float;\nprecision highp int;\n";
    return text;
}

}  // namespace ab
