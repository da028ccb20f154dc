#pragma once

#include <filesystem>

namespace platform {

class GlRenderer;

// Puts the real machine behind the services: its clock, language and region, its browser and mail
// program, and screenshots of the renderer's last picture, saved in `screenshotFolder`.
void ProvideDesktopServices(GlRenderer& renderer, const std::filesystem::path& screenshotFolder);

}  // namespace platform
