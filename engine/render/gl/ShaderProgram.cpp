/*
 * Builds a GL program from two source strings and owns it until destruction. The constructor
 * compiles both stages, links them, and logs the driver's message on failure, leaving program_ at
 * 0, the value that valid() and Uniform() test.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating null and is 0 when there is no log; one byte at
    // least keeps the buffer from being empty.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    return log;
}

GLuint Compile(const char* name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    // The log belongs to the shader object, so it is read before the object is deleted.
    Log::Write(fmt::format("Shader {} ({}) failed to compile: {}", name,
                           stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false)));
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    // Both stages are compiled before either result is tested, so one run logs the errors of both.
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex != 0 && fragment != 0) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        glLinkProgram(program_);
        GLint ok = GL_FALSE;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            Log::Write(fmt::format("Shader {} failed to link: {}", name, InfoLog(program_, true)));
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // A shader attached to a linked program is only marked for deletion here and goes when the
    // program does.
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
}

ShaderProgram::~ShaderProgram() {
    if (program_ != 0) glDeleteProgram(program_);
}

GLint ShaderProgram::Uniform(const char* name) const {
    // GL ignores a glUniform call on location -1, so callers can set uniforms the linked program
    // dropped without testing for them.
    return program_ != 0 ? glGetUniformLocation(program_, name) : -1;
}

}  // namespace Engine
