#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A shader program as state: the sources it was built from, its attribute
// bindings, and whether it was linked and its uniforms set. Nothing is drawn
// here; a node carrying a program records how it would be drawn.
class GLProgram {
public:
    // The engine's standard vertex attributes and the names shaders give them.
    static constexpr int VERTEX_ATTRIB_POSITION = 0;
    static constexpr int VERTEX_ATTRIB_COLOR = 1;
    static constexpr int VERTEX_ATTRIB_TEX_COORD = 2;
    static constexpr std::string_view ATTRIBUTE_NAME_POSITION = "a_position";
    static constexpr std::string_view ATTRIBUTE_NAME_COLOR = "a_color";
    static constexpr std::string_view ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";

    // Reads both sources through the search paths; a missing or empty source
    // is logged and gives nullptr.
    static std::shared_ptr<GLProgram> createWithFilenames(std::string_view vertexFile, std::string_view fragmentFile);

    GLProgram(std::string vertexFile, std::string fragmentFile);

    void bindAttribLocation(std::string_view name, int index) { attributes_[std::string(name)] = index; }
    // Links the bound attributes into the program; linking again is harmless.
    void link() { linked_ = true; }
    void updateUniforms() { uniformsUpdated_ = true; }

    const std::string& vertexFile() const { return vertexFile_; }
    const std::string& fragmentFile() const { return fragmentFile_; }
    const std::map<std::string, int>& attributes() const { return attributes_; }
    bool isLinked() const { return linked_; }
    bool areUniformsUpdated() const { return uniformsUpdated_; }

private:
    std::string vertexFile_;
    std::string fragmentFile_;
    std::map<std::string, int> attributes_;
    bool linked_ = false;
    bool uniformsUpdated_ = false;
};

}  // namespace engine
