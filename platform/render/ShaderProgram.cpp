/*
 * Turns a pair of GLSL sources into one linked program, reporting the driver's log when a stage or
 * the link fails. Each stage is compiled on its own and handed over by id, where 0 stands for
 * failure.
 */
#include "platform/render/ShaderProgram.h"

#include "platform/render/Gl.h"

namespace ab {

namespace {

GLuint Compile(GLenum type, const std::string& prelude, const char* source, std::string* error) {
    const GLuint s = glCreateShader(type);
    // The prelude goes in as the first string, because GLSL wants the version line ahead of
    // everything but comments and white space.
    const char* parts[] = {prelude.c_str(), source};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        if (error)
            *error =
                std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource, std::string* error,
                          ShaderDialect dialect) {
    const std::string prelude = ShaderPrelude::Text(dialect);
    const GLuint vs = Compile(GL_VERTEX_SHADER, prelude, vertexSource, error);
    if (!vs) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, prelude, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // A shader attached to a program is only flagged by this call; GL frees it once the program
    // goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        if (error) *error = std::string("shader link: ") + log;
        glDeleteProgram(program_);
        // Back to 0, so the destructor does not delete the same name again.
        program_ = 0;
        return false;
    }
    return true;
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

int ShaderProgram::Uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

}  // namespace ab
