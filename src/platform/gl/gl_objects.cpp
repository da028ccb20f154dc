/*
 * Builds the renderer's textures, shader programs and render targets in the current OpenGL ES 3
 * context, leaving bindings changed behind it. A Target draws into renderbuffers, which shaders
 * cannot sample, so Snapshot blits their colour into a texture of the same size, made on first
 * use. BindForReading takes that route only when samples were asked for. A shader that fails to
 * compile, a program that fails to link and an incomplete framebuffer throw std::runtime_error.
 */
#include "platform/gl/gl_objects.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace platform::gl {
namespace {

void Attach(GLuint program, GLenum kind, const char* source) {
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // the program keeps it alive

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("OpenGL ES 3 refused a shader: ") + log.data());
}

void Attach(GLenum attachment, const Renderbuffer& buffer, GLenum format, engine::Resolution size,
            int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Texture::Texture(engine::Resolution size, bool grey) : size_(size), grey_(grey) {
    glBindTexture(GL_TEXTURE_2D, *this);
    glTexStorage2D(GL_TEXTURE_2D, 1, grey ? GL_R8 : GL_RGBA8, size.width, size.height);
    // Red already reads itself; pointing the other three at it makes a stored 128 sample as about
    // 0.5 in all four channels, which is half-covered white in premultiplied terms.
    if (grey) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // The atlas frames no bitmap along a page's edge, counting on this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture Texture::Grown(engine::Resolution size) const {
    // The constructor leaves the new texture bound, and the copy below writes to whatever is
    // bound. Neither side of `size` may be smaller than before, or GL rejects the copy and the old
    // pixels are lost.
    Texture grown(size, grey_);
    const Framebuffer from;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *this, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size_.width, size_.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return grown;
}

void Texture::SetAnisotropy(float samples) const {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions.find("GL_EXT_texture_filter_anisotropic") == std::string_view::npos) return;
    glBindTexture(GL_TEXTURE_2D, *this);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, samples);
}

Program::Program(const char* vertexSource, const char* fragmentSource) : name_(glCreateProgram()) {
    Attach(name_, GL_VERTEX_SHADER, vertexSource);
    Attach(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("OpenGL ES 3 could not link a shader program");
}

Target::Target(engine::Resolution size, int samples) : size_(size), samples_(samples) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    // samples_ keeps the number asked for, not the one granted: with 16 asked and a driver limit
    // of 4, storage gets 4 yet Is(size, 16) still holds, so callers do not remake the target every
    // frame.
    Attach(GL_COLOR_ATTACHMENT0, color_, GL_RGBA8, size, std::min(samples, mostSamples));
    // Sixteen bits place the meshes, a few units deep, to a small fraction of a pixel, at half the memory.
    Attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT16, size, std::min(samples, mostSamples));
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("OpenGL ES 3 could not make a render target");
}

void Target::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    glViewport(0, 0, size_.width, size_.height);
}

void Target::BindForReading() const {
    // glReadPixels fails on a multisampled framebuffer, so the resolved copy is bound instead.
    // Snapshot leaves copy_ as the draw framebuffer, so callers bind their own destination
    // afterwards.
    if (samples_ > 0) Snapshot();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samples_ > 0 ? *copy_ : drawn_);
}

const Texture& Target::Snapshot() const {
    if (!snapshot_) {
        snapshot_.emplace(size_);
        copy_.emplace();
        glBindFramebuffer(GL_FRAMEBUFFER, *copy_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *snapshot_, 0);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, *copy_);
    // Resolving samples requires equal rectangles and matching formats, which the shared size_ and
    // RGBA8 provide.
    glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size_.width, size_.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    return *snapshot_;
}

}  // namespace platform::gl
