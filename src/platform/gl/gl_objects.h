// Owners of the OpenGL objects the renderer needs; each is deleted with its owner.
#pragma once

#include <optional>

#include <GLES3/gl3.h>

#include <span>
#include <utility>

#include "engine/graphics/screen.h"

namespace platform::gl {

template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &name_); }
    ~Name() { Delete(1, &name_); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

// Binds a buffer and replaces its contents.
template <class T>
void Stream(GLenum target, const Buffer& buffer, std::span<const T> items) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

// Filtered RGBA pixels or, if grey, one channel that is sampled as all four.
class Texture : public Name<glGenTextures, glDeleteTextures> {
public:
    explicit Texture(engine::Resolution size, bool grey = false);

    bool Is(engine::Resolution size, bool grey) const { return size == size_ && grey == grey_; }
    bool IsGrey() const { return grey_; }
    // A larger texture of the same kind, with these pixels at its top left.
    Texture Grown(engine::Resolution size) const;

    // As many samples along a slant as the driver allows, up to these. Not every driver can.
    void SetAnisotropy(float samples) const;

private:
    engine::Resolution size_;
    bool grey_;
};

class Program {
public:
    // Throws std::runtime_error with the compiler's words.
    Program(const char* vertexSource, const char* fragmentSource);
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

// Somewhere to render: colour and depth, multisampled or not, and a texture its picture can be copied to,
// made when first needed.
class Target {
public:
    Target(engine::Resolution size, int samples);

    bool Is(engine::Resolution size, int samples) const { return size == size_ && samples == samples_; }
    engine::Resolution Size() const { return size_; }

    void BindForDrawing() const;
    void BindForReading() const;
    const Texture& Snapshot() const;

private:
    engine::Resolution size_;
    int samples_;
    Framebuffer drawn_;
    Renderbuffer color_, depth_;
    mutable std::optional<Framebuffer> copy_;
    mutable std::optional<Texture> snapshot_;
};

}  // namespace platform::gl
