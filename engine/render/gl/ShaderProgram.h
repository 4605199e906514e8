#pragma once
#include "engine/render/gl/GlApi.h"

namespace Engine {

// A linked GLSL ES program. Our shaders are built in, so a compile or link
// failure is a programming error: it is logged and the program stays invalid
// (drawing with it does nothing).
class ShaderProgram {
public:
    ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool valid() const { return program_ != 0; }
    GLuint id() const { return program_; }
    // -1 for a uniform the program does not use; look up once, not per draw.
    GLint Uniform(const char* name) const;
    void Use() const { glUseProgram(program_); }

private:
    GLuint program_ = 0;
};

}  // namespace Engine
