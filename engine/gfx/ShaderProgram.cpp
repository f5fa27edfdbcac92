/*
 * Loads, compiles and links a vertex and fragment shader pair, and sets uniforms by name on the
 * result. Load reports the first failure through its error text and returns null, freeing the GL
 * objects made so far. The setters all go through Location, which remembers each name's location.
 * They write to whichever program is current, so Use must be called before them.
 */
#include "engine/gfx/ShaderProgram.h"

#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <sstream>

namespace engine::gfx {

namespace {

// GLSL wants the version line ahead of all other code, so this text goes in front of the file's
// source and the shader files must not carry a version line of their own.
const char* VersionHeader(GlFlavour flavour) {
    if (flavour == GlFlavour::DesktopCore33) {
        return "#version 330 core\n";
    }
    // GLES gives fragment shaders no default float precision and sampler2DShadow none in either
    // stage, so without these lines each shader would have to declare its own.
    return "#version 300 es\n"
           "precision highp float;\n"
           "precision highp int;\n"
           "precision highp sampler2DShadow;\n";
}

bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminating null. Keeping at least one character makes an
    // absent log come out as an empty string.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    // Going through c_str cuts the string at the terminator, so no null characters end up in the
    // error message.
    return log.c_str();
}

// Returns 0 on failure, which GL never uses as a shader name, and puts the label and compiler log
// into error.
GLuint Compile(GLenum stage, const std::string& source, const std::string& label, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = label + ": " + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Load(const std::filesystem::path& dir, const std::string& name,
                                                   GlFlavour flavour, std::string& error) {
    std::string vertexSource;
    std::string fragmentSource;
    const auto vertexPath = dir / (name + ".vert");
    const auto fragmentPath = dir / (name + ".frag");
    if (!ReadFile(vertexPath, vertexSource) || !ReadFile(fragmentPath, fragmentSource)) {
        error = "cannot read shader " + (dir / name).string();
        return nullptr;
    }
    const std::string header = VersionHeader(flavour);
    const GLuint vertex = Compile(GL_VERTEX_SHADER, header + vertexSource, vertexPath.string(), error);
    // The fragment stage is skipped after a vertex failure, so it cannot overwrite that error.
    const GLuint fragment =
        vertex ? Compile(GL_FRAGMENT_SHADER, header + fragmentSource, fragmentPath.string(), error) : 0;
    if (!vertex || !fragment) {
        // GL ignores the name 0, so this is also correct when the vertex stage was the one that
        // failed.
        glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting an attached shader only marks it, and GL frees it along with the program. Doing it
    // before the link check covers both outcomes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "linking " + name + ": " + InfoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

// Locations are fixed once a program is linked, so cached values stay right. A name the program
// does not use is cached as -1, which the glUniform calls silently ignore.
GLint ShaderProgram::Location(const char* name) {
    const auto found = locations_.find(name);
    if (found != locations_.end()) {
        return found->second;
    }
    const GLint location = glGetUniformLocation(program_, name);
    locations_.emplace(name, location);
    return location;
}

void ShaderProgram::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}
void ShaderProgram::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}
void ShaderProgram::Set(const char* name, const glm::vec2& value) {
    glUniform2fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, const glm::vec3& value) {
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, const glm::vec4& value) {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}
// GL_FALSE means no transpose, since glm stores matrices by column just as GL expects.
void ShaderProgram::Set(const char* name, const glm::mat3& value) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, const glm::mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
// The count is in vectors, not floats. The first element is accessed even for a count of 0, so
// values must point to at least one.
void ShaderProgram::SetArray(const char* name, const glm::vec3* values, int count) {
    glUniform3fv(Location(name), count, glm::value_ptr(values[0]));
}
void ShaderProgram::SetArray(const char* name, const glm::vec4* values, int count) {
    glUniform4fv(Location(name), count, glm::value_ptr(values[0]));
}

} // namespace engine::gfx
