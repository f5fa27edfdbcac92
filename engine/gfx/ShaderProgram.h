#pragma once

#include "engine/gfx/GlApi.h"

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine::gfx {

// A vertex + fragment program from <dir>/<name>.vert and .frag, with the version line for the
// context's flavour prepended, so one source serves desktop GL and GLES.
class ShaderProgram {
public:
    static std::unique_ptr<ShaderProgram> Load(const std::filesystem::path& dir, const std::string& name,
                                               GlFlavour flavour, std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, const glm::vec2& value);
    void Set(const char* name, const glm::vec3& value);
    void Set(const char* name, const glm::vec4& value);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const glm::mat4& value);
    void SetArray(const char* name, const glm::vec3* values, int count);
    void SetArray(const char* name, const glm::vec4* values, int count);

private:
    explicit ShaderProgram(GLuint program) : program_(program) {}
    GLint Location(const char* name);

    GLuint program_;
    std::unordered_map<std::string, GLint> locations_;
};

} // namespace engine::gfx
