#include "platform/gl/gl_renderer.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

#include "engine/base/shared.h"
#include "engine/graphics/compositor.h"
#include "engine/graphics/filtering.h"
#include "engine/graphics/meshes/mesh.h"
#include "platform/gl/gl_objects.h"
#include "platform/gl/shaders.h"

namespace platform {

using namespace engine;

namespace {

// Floats per attribute, in the order of both the structs' members and the shaders' locations.
constexpr int kFlatLayout[] = {4, 4};
constexpr int kMeshLayout[] = {4, 4, 4, 4, 4, 4, 3};
constexpr int kInstanceLayout[] = {4, 4, 4, 4, 4, 4, 4, 3, 3};

// About two seconds of frames.
constexpr int kFramesToKeepAnIdleTarget = 120;

// A tenth of a second: the free memory that a heavy frame leaves goes back before the next ones add to it.
constexpr int kFramesBetweenTrims = 6;
// A frame of more flat triangles than this goes to the driver on a heap given back first, so that what it
// holds of them until the frame is drawn does not come on top of what the frames before left free. A few
// frames in a hundred of the busiest level have as many; its heaviest has 10,800.
constexpr std::size_t kHeavyFrameTriangles = 8000;

// By Filtering::Anisotropy.
constexpr float kAnisotropySamples[] = {1, 4, 16};

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Points the attributes from `location` on at the bound buffer of Items.
template <class Item>
void PointAttributes(std::span<const int> layout, GLuint location = 0, GLuint divisor = 0,
                     std::size_t first = 0) {
    std::size_t offset = first * sizeof(Item);
    for (const int floats : layout) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Item), BufferOffset(offset));
        glVertexAttribDivisor(location++, divisor);
        offset += floats * sizeof(float);
    }
}

void Use(const gl::Program& program) {
    program.Use();
    glUniform2f(program.Uniform("screenSize"), Screen::Size().x, Screen::Size().y);
}

// Centred in the window, as large as fits.
Frame Letterboxed(int windowWidth, int windowHeight) {
    const Vec2 window(windowWidth, windowHeight);
    const Vec2 room = window / Screen::Size();
    const glm::ivec2 size(glm::round(Screen::Size() * std::min(room.x, room.y)));
    return {(glm::ivec2(window) - size) / 2, size, glm::ivec2(window)};
}

int Samples() { return Screen::Quality() == Screen::kLowQuality ? 0 : Screen::AntiAliasing(); }

// Whether a filter reads the picture itself, rather than a layer of its own.
bool FiltersThePicture(const DrawList& list) {
    bool inLayer = false;
    for (const DrawCommand& command : list.Commands()) {
        if (std::holds_alternative<StartLayer>(command)) inLayer = true;
        if (std::holds_alternative<MergeLayer>(command)) inLayer = false;
        if (std::holds_alternative<FilterScreen>(command) && !inLayer) return true;
    }
    return false;
}

// The render target is needed only if something reads the picture while it is drawn, if it is multisampled,
// if it is rendered at another size than it is shown, or if the window has no depth for meshes.
bool CanDrawStraight(const DrawList& list, const Frame& frame, bool windowHasDepth) {
    const Resolution rendered = Screen::RenderSize();
    return windowHasDepth && Samples() == 0 && glm::ivec2(rendered.width, rendered.height) == frame.size &&
           !FiltersThePicture(list);
}

}  // namespace

class GlRenderer::Device {
public:
    Device() {
        glBindVertexArray(flatArray_);
        glBindBuffer(GL_ARRAY_BUFFER, flatVertices_);
        PointAttributes<FlatVertex>(kFlatLayout);
        glBindVertexArray(meshArray_);
        glBindBuffer(GL_ARRAY_BUFFER, meshVertices_);
        PointAttributes<MeshVertex>(kMeshLayout);

        meshProgram_.Use();
        glUniform1f(meshProgram_.Uniform("smoothCosine"), kSmoothCosine);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_BLEND);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // a grey page's rows are a byte a pixel, not whole words
        Shared<Atlas>().Clear();                // what it holds may have gone to an earlier renderer
        GLint depthBits = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                              &depthBits);
        windowHasDepth_ = depthBits > 0;
        // Every program is made by now; the compiler's own tables would stay in memory for nothing.
        glReleaseShaderCompiler();
    }

    // Into the render target, or straight into the window's framebuffer at `window`.
    void Render(const DrawList& list, std::optional<Frame> window = {}) {
        drawn_ = &list;
        window_ = window;
        if (window) {
            DropIdleTarget();
        } else {
            FitTarget();
            framesSinceTarget_ = 0;
        }
        FitLayer();
        TrimHeap(list);
        UploadAtlas();
        FilterAtlas();
        glBindVertexArray(flatArray_);
        gl::Stream(GL_ARRAY_BUFFER, flatVertices_, list.Vertices());
        gl::Stream(GL_ELEMENT_ARRAY_BUFFER, flatIndices_, list.Indices());
        gl::Stream(GL_ARRAY_BUFFER, instances_, list.Instances());

        drawCalls_ = 0;
        drawing_ = window ? nullptr : &*target_;
        BindPicture();
        for (const DrawCommand& command : list.Commands())
            std::visit([this](const auto& c) { Run(c); }, command);
        glDisable(GL_SCISSOR_TEST);
    }

    // The target as the last picture left it, drawn into it again if that picture went to the window.
    const gl::Target& Target() {
        if (window_ || !target_) drawn_ ? Render(*drawn_) : FitTarget();
        return *target_;
    }
    bool DrewStraight() const { return window_.has_value(); }
    bool WindowHasDepth() const { return windowHasDepth_; }
    int DrawCalls() const { return drawCalls_; }
    // Counted only when asked, as the list lives until the next picture is composed.
    double Overdraw() const {
        const Resolution size = Screen::RenderSize();
        return drawn_ ? drawn_->ShadedPixels() / (double(size.width) * size.height) : 0;
    }

private:
    void FitTarget() {
        if (!target_ || !target_->Is(Screen::RenderSize(), Samples()))
            target_.emplace(Screen::RenderSize(), Samples());
    }
    void FitLayer() {
        if (layer_ && !layer_->Is(Screen::RenderSize(), Samples())) layer_.reset();
    }

    // A target that a passing filter needed is not kept in memory for long after.
    void DropIdleTarget() {
        if (++framesSinceTarget_ > kFramesToKeepAnIdleTarget) target_.reset();
    }

    // The driver's buffers for a frame come and go in the heap, in sizes that vary with the picture, and
    // leave free memory that the system would count as ours; it is given back now and then.
    void TrimHeap(const DrawList& list) {
        const bool heavy = list.Indices().size() > 3 * kHeavyFrameTriangles;
        if (++framesSinceTrim_ < kFramesBetweenTrims && !heavy) return;
        framesSinceTrim_ = 0;
        malloc_trim(0);
    }

    void BindPicture() const {
        if (!window_) return target_->BindForDrawing();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(window_->low.x, window_->low.y, window_->size.x, window_->size.y);
    }
    glm::ivec2 PictureSize() const {
        return window_ ? window_->size : glm::ivec2(target_->Size().width, target_->Size().height);
    }

    void UploadAtlas() {
        Atlas& atlas = Shared<Atlas>();
        // A page that grew keeps what it held; once the atlas has been cleared, pages may come anew in other
        // sizes and kinds.
        const bool sameAtlas = std::exchange(atlasGeneration_, atlas.Generation()) == atlas.Generation();
        while (int(pages_.size()) > atlas.PageCount()) pages_.pop_back();
        for (int page = 0; page < atlas.PageCount(); ++page) {
            const Resolution size{atlas.PageSize(page).x, atlas.PageSize(page).y};
            const bool grey = atlas.IsGrey(page);
            if (page == int(pages_.size())) {
                pages_.emplace_back(size, grey);
            } else if (!pages_[page].Is(size, grey)) {
                const bool grew = sameAtlas && pages_[page].IsGrey() == grey;
                pages_[page] = grew ? pages_[page].Grown(size) : gl::Texture(size, grey);
                filtered_ = {};
            }
        }

        for (const auto& [page, x, y, width, height, bytes] : atlas.TakeUploads()) {
            glBindTexture(GL_TEXTURE_2D, pages_[page]);
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, atlas.IsGrey(page) ? GL_RED : GL_RGBA,
                            GL_UNSIGNED_BYTE, bytes.data());
        }
    }

    void FilterAtlas() {
        const std::pair wanted(Shared<Filtering>().anisotropy, pages_.size());
        if (std::exchange(filtered_, wanted) == wanted) return;
        for (const gl::Texture& page : pages_) page.SetAnisotropy(kAnisotropySamples[size_t(wanted.first)]);
    }

    // Only the picture's part of a window, and the bars black.
    void Run(const ClearScreen& clear) {
        if (window_ && drawing_ == nullptr && window_->size != window_->window) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glEnable(GL_SCISSOR_TEST);
            glScissor(window_->low.x, window_->low.y, window_->size.x, window_->size.y);
        }
        glClearColor(clear.color.r, clear.color.g, clear.color.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }

    void Run(const ResetDepth& depth) {
        meshProgram_.Use();
        glUniform2f(meshProgram_.Uniform("depthRange"), depth.nearest, depth.farthest);
        depthIsStale_ = true;
    }

    void Run(const SetClip& clip) {
        if (!clip.area) return glDisable(GL_SCISSOR_TEST);
        const Vec2 scale = Vec2(PictureSize()) / Screen::Size();
        const glm::ivec2 low(glm::round(clip.area->min * scale));
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip.area->max * scale)) - low, 0);
        const glm::ivec2 origin = drawing_ == nullptr ? window_->low : glm::ivec2(0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(origin.x + low.x, origin.y + low.y, size.x, size.y);
    }

    void Run(const DrawTriangles& draw) {
        Use(flatProgram_);
        glBindVertexArray(flatArray_);
        glBindTexture(GL_TEXTURE_2D, pages_[draw.page]);
        glDrawElements(GL_TRIANGLES, GLsizei(draw.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(draw.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls_;
    }

    // Meshes are a few dozen vertices, so sending one with its draw is cheaper than keeping track of it.
    void Run(const DrawMeshes& draw) {
        if (std::exchange(depthIsStale_, false)) {
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        Use(meshProgram_);
        glBindVertexArray(meshArray_);
        glBindTexture(GL_TEXTURE_2D, pages_[draw.page]);
        gl::Stream(GL_ARRAY_BUFFER, meshVertices_, draw.mesh->Vertices());
        gl::Stream(GL_ELEMENT_ARRAY_BUFFER, meshIndices_, draw.mesh->Indices());
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        PointAttributes<MeshInstance>(kInstanceLayout, std::size(kMeshLayout), 1, draw.firstInstance);

        glEnable(GL_DEPTH_TEST);
        glDepthMask(draw.solid);
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(draw.mesh->Indices().size()), GL_UNSIGNED_INT, nullptr,
                                GLsizei(draw.instanceCount));
        glDisable(GL_DEPTH_TEST);
        ++drawCalls_;
    }

    void Run(const FilterScreen& filter) {
        glBindTexture(GL_TEXTURE_2D, drawing_->Snapshot());
        drawing_->BindForDrawing();
        glDisable(GL_BLEND);
        Cover(filter);
        glEnable(GL_BLEND);
    }

    void Run(const StartLayer&) {
        if (!layer_) layer_.emplace(Screen::RenderSize(), Samples());
        drawing_ = &*layer_;
        layer_->BindForDrawing();
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        depthIsStale_ = true;
    }

    // Blended, as it is premultiplied: what the layer left clear lets the picture below through.
    void Run(const MergeLayer&) {
        if (!layer_ || drawing_ != &*layer_) return;
        glBindTexture(GL_TEXTURE_2D, layer_->Snapshot());
        drawing_ = window_ ? nullptr : &*target_;
        BindPicture();
        Cover(FilterScreen{});
        depthIsStale_ = true;
    }

    // Draws the bound texture over the whole of the bound target.
    void Cover(const FilterScreen& filter) {
        Use(filterProgram_);
        glUniform1f(filterProgram_.Uniform("aberration"), filter.aberration);
        glUniform3fv(filterProgram_.Uniform("outline"), 1, &filter.outline.x);
        glBindVertexArray(emptyArray_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++drawCalls_;
    }

    gl::Program flatProgram_{shaders::kFlatVertex, shaders::kFlatFragment};
    gl::Program meshProgram_{shaders::kMeshVertex, shaders::kMeshFragment};
    gl::Program filterProgram_{shaders::kFilterVertex, shaders::kFilterFragment};
    gl::VertexArray flatArray_, meshArray_, emptyArray_;
    gl::Buffer flatVertices_, flatIndices_, meshVertices_, meshIndices_, instances_;
    std::deque<gl::Texture> pages_;
    int atlasGeneration_ = -1;
    std::pair<Filtering::Anisotropy, size_t> filtered_{};  // how, and how many pages
    std::optional<gl::Target> target_;                     // made when first needed
    std::optional<gl::Target> layer_;                      // for cameras drawn apart, made when first needed
    std::optional<Frame> window_;  // where the last picture went in the window, if straight there
    int framesSinceTarget_ = 0;
    int framesSinceTrim_ = 0;
    bool windowHasDepth_ = false;          // which meshes need there
    const gl::Target* drawing_ = nullptr;  // none for the window
    bool depthIsStale_ = true;             // cleared only if a camera turns out to see a mesh
    int drawCalls_ = 0;
    const DrawList* drawn_ = nullptr;
};

GlRenderer::GlRenderer() : device_(std::make_unique<Device>()) {}
GlRenderer::~GlRenderer() = default;

void GlRenderer::Render() { device_->Render(Shared<Compositor>().Compose()); }

void GlRenderer::Show(int windowWidth, int windowHeight) {
    const DrawList& list = Shared<Compositor>().Compose();
    const Frame frame = Letterboxed(windowWidth, windowHeight);
    if (CanDrawStraight(list, frame, device_->WindowHasDepth())) return device_->Render(list, frame);
    device_->Render(list);
    Present(windowWidth, windowHeight);
}

void GlRenderer::Present(int windowWidth, int windowHeight) {
    const auto [low, size, window] = Letterboxed(windowWidth, windowHeight);

    const gl::Target& target = device_->Target();
    target.BindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (size != window) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const Resolution rendered = target.Size();
    const bool stretched = rendered != Resolution{size.x, size.y};
    glBlitFramebuffer(0, 0, rendered.width, rendered.height, low.x, low.y, low.x + size.x, low.y + size.y,
                      GL_COLOR_BUFFER_BIT, stretched ? GL_LINEAR : GL_NEAREST);
}

Bitmap GlRenderer::ReadPixels() {
    const gl::Target& target = device_->Target();
    Bitmap bitmap(target.Size().width, target.Size().height);
    target.BindForReading();
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

    // GL's rows run upward.
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width,
                         &bitmap.At(0, bitmap.height - 1 - y));
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void GlRenderer::Finish() { glFinish(); }
bool GlRenderer::DrewStraight() const { return device_->DrewStraight(); }
int GlRenderer::DrawCalls() const { return device_->DrawCalls(); }
double GlRenderer::Overdraw() const { return device_->Overdraw(); }

}  // namespace platform
