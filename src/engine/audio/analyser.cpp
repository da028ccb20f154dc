/*
 * Holds the last 128 left-channel samples before a play position, scaled to within -1 to 1. MoveTo
 * brings that window up to a position through ReadOn and has to come first. Spectrum then works
 * from the window alone, without reading the clip.
 */
#include "engine/audio/analyser.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_clip.h"

namespace engine {
namespace {

constexpr float kFullScale = 32768;
// Up to this many frames ahead, decoding all the way there is cheaper than a seek.
constexpr std::int64_t kLongestWalk = 8192;

}  // namespace

Analyser::Analyser(const SoundClip& clip)
    : reader_(clip), plan_(kiss_fftr_alloc(kWindow, 0, nullptr, nullptr)) {}

void Analyser::FreePlan::operator()(kiss_fftr_state* plan) const { kiss_fftr_free(plan); }

void Analyser::MoveTo(double seconds) {
    const std::int64_t target = Clip().FrameAt(seconds);
    if (target < reader_.Position() || target > reader_.Position() + kLongestWalk) {
        // Starting one window early fills the window with sound. For frame 50 the seek stops at 0,
        // and the 78 samples before it stay zero.
        reader_.Seek(target - std::ssize(window_));
        window_ = {};
    }
    for (std::int64_t left = target - reader_.Position(); left > 0; left -= std::ssize(window_)) {
        ReadOn(std::min(static_cast<std::size_t>(left), kWindow));
    }
}

void Analyser::ReadOn(std::size_t count) {
    std::array<StereoFrame, kWindow> buffer;
    const std::span frames = std::span(buffer).first(count);
    reader_.Read(frames, /*loop=*/false);
    const auto fresh = std::shift_left(window_.begin(), window_.end(), std::ssize(frames));
    std::ranges::transform(frames, fresh, [](StereoFrame frame) { return frame.left / kFullScale; });
}

std::array<float, Analyser::kBands> Analyser::Spectrum() const {
    std::array<kiss_fft_cpx, kBands + 1> bins;
    kiss_fftr(plan_.get(), window_.data(), bins.data());
    std::array<float, kBands> bands;
    // The 65th bin, at half the sample rate, is left out. A sine of amplitude 1 centred on a bin
    // sums to 64, and 64 / 128 gives 0.5.
    for (std::size_t i = 0; i < kBands; ++i) bands[i] = std::hypot(bins[i].r, bins[i].i) / kWindow;
    return bands;
}

}  // namespace engine
