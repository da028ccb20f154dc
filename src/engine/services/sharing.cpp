/*
 * Checks and shapes what the game passes out before the virtual Launch and Capture act on it, so a
 * platform's form receives an address or file name that has been through these rules.
 */
#include "engine/services/sharing.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"

namespace engine {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

bool MayAppearInUrl(char c) {
    return IsUnreserved(c) || std::string_view(":/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

}  // namespace

bool Sharing::OpenUrl(const std::string& url) {
    const bool knownScheme = url.starts_with("https://") || url.starts_with("mailto:");
    if (knownScheme && std::ranges::all_of(url, MayAppearInUrl)) return Launch(url);
    Log("not opening {:?}: only well-formed https and mailto addresses are opened", url);
    return false;
}

std::string Sharing::EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Without the cast a byte above 7F could be negative and format wrongly. In UTF-8, "é"
        // becomes "%C3%A9".
        escaped +=
            IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::filesystem::path Sharing::SaveScreenshot(std::string_view name) {
    // "shots/win.jpg" becomes "win.png"; just the last extension is dropped, so "a.b.c" becomes
    // "a.b.png".
    return Capture(std::filesystem::path(name).stem().concat(".png"));
}

}  // namespace engine
