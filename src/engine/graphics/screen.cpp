#include "engine/graphics/screen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/base/shared.h"
#include "engine/services/preferences.h"

namespace engine {
namespace {

constexpr float kCoarsest = 0.25f;
// The resolution asked for last, as a display would keep it between runs.
constexpr std::string_view kStoredWidth = "ResolutionWidth";
constexpr std::string_view kStoredHeight = "ResolutionHeight";
constexpr std::string_view kStoredSamples = "AntiAliasing";
constexpr std::string_view kStoredAnisotropy = "Anisotropy";
constexpr int kAnisotropyModes = 3;
constexpr int kMostSamples = 8;

struct Settings {
    Resolution logical{1080, 1920};
    std::optional<Resolution> display;
    float fineness = 1;  // the share of the display's pixels, each way, that is rendered
    int quality = Screen::kHighQuality;
    int samples = 0;
    bool reshaped = false;
};

Settings& Current() { return Shared<Settings>(); }

Resolution Scaled(Resolution size, float factor) {
    const auto scale = [&](int pixels) { return std::max(int(std::lround(float(pixels) * factor)), 1); };
    return {scale(size.width), scale(size.height)};
}

// The largest scale at which the logical screen fits into a size.
float Fit(Resolution size) {
    return std::min(float(size.width) / float(Screen::Width()), float(size.height) / float(Screen::Height()));
}

// The share of the logical screen that a resolution asks for, side by side in order of length: one chosen
// upright keeps its fineness in a window that has since been widened.
float ShareOf(Resolution asked) {
    const float shorter = float(std::min(Screen::Width(), Screen::Height()));
    const float longer = float(std::max(Screen::Width(), Screen::Height()));
    const float askedShorter = float(std::min(asked.width, asked.height));
    const float askedLonger = float(std::max(asked.width, asked.height));
    return std::min(askedShorter / shorter, askedLonger / longer);
}

void Refine(Resolution asked) { Current().fineness = std::clamp(ShareOf(asked), kCoarsest, 1.0f); }

int Samples(int asked) { return std::clamp(asked, 0, kMostSamples); }

// Stored numbers are never trusted: an unknown mode leaves the one there is.
void RestoreChoices() {
    if (Preferences::Has(kStoredWidth) && Preferences::Has(kStoredHeight))
        Refine({Preferences::GetInt(kStoredWidth), Preferences::GetInt(kStoredHeight)});
    if (Preferences::Has(kStoredSamples)) Current().samples = Samples(Preferences::GetInt(kStoredSamples));
    const int mode = Preferences::GetInt(kStoredAnisotropy, -1);
    if (mode >= 0 && mode < kAnisotropyModes) Shared<Filtering>().anisotropy = Filtering::Anisotropy(mode);
}

}  // namespace

int Screen::Width() { return Current().logical.width; }
int Screen::Height() { return Current().logical.height; }
Vec2 Screen::Size() { return Vec2(Width(), Height()); }
float Screen::Aspect() { return Size().x / Size().y; }

Resolution Screen::CurrentResolution() { return Scaled(Current().logical, Current().fineness); }
void Screen::SetResolution(int width, int height) {
    Refine({width, height});
    Preferences::SetInt(kStoredWidth, width);
    Preferences::SetInt(kStoredHeight, height);
}

std::vector<Resolution> Screen::SupportedResolutions() {
    const Resolution full = Current().logical;
    return {Scaled(full, kCoarsest), Scaled(full, 0.5f), Scaled(full, 0.75f), full};
}

int Screen::Quality() { return Current().quality; }
void Screen::SetQuality(int level) { Current().quality = std::clamp(level, kLowQuality, kHighQuality); }

int Screen::AntiAliasing() { return Current().samples; }
void Screen::SetAntiAliasing(int samples) {
    Current().samples = Samples(samples);
    Preferences::SetInt(kStoredSamples, Current().samples);
}
void Screen::SetAnisotropy(Filtering::Anisotropy mode) {
    Shared<Filtering>().anisotropy = mode;
    Preferences::SetInt(kStoredAnisotropy, static_cast<int>(mode));
}

void Screen::SetLogicalSize(int width, int height) {
    if (width < 1 || height < 1) return;  // a window of no size has no shape
    const Resolution size{width, height};
    if (std::exchange(Current().logical, size) != size) Current().reshaped = true;
    RestoreChoices();
}
void Screen::SetDisplaySize(int width, int height) { Current().display = {width, height}; }
bool Screen::TakeShapeChange() { return std::exchange(Current().reshaped, false); }

Resolution Screen::RenderSize() {
    const Settings& settings = Current();
    return Scaled(settings.logical, Fit(settings.display.value_or(settings.logical)) * settings.fineness);
}

}  // namespace engine
