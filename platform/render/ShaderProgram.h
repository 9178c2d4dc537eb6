#pragma once

#include <string>

#include "platform/render/ShaderPrelude.h"

namespace ab {

// A linked GLSL program (vertex + fragment). Needs a current GL context; deletes the program
// when destroyed (with the context still current).
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links the two sources, each after the dialect's prelude (ShaderPrelude);
    // false with the driver's log in `error`.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string* error,
               ShaderDialect dialect = ShaderPrelude::Native());
    void Use() const;
    int Uniform(const char* name) const;  // location, -1 when absent
    unsigned id() const { return program_; }

private:
    unsigned program_ = 0;
};

}  // namespace ab
