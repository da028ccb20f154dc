// What the game hands to other programs: web pages, mail and screenshots.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/service.h"

namespace engine {

class Sharing : public Service<Sharing> {
public:
    struct Post {
        std::filesystem::path image;
        std::string text;
        std::string subject;
    };

    // Opens an `https:` or `mailto:` address; anything else is refused with a log line. Tells whether the
    // address was handed to a program that opens it.
    bool OpenUrl(const std::string& url);
    // Percent-encodes text for use inside an address; a blank becomes "%20".
    static std::string EscapeUrl(std::string_view text);

    // Saves the screen as NAME.png in the player's folder, whatever folders or extension the name
    // has. Returns the file, or an empty path if it could not be written.
    std::filesystem::path SaveScreenshot(std::string_view name);
    virtual void Share(Post post) { recordedPosts.push_back(std::move(post)); }

    // By the plain form.
    std::vector<std::string> recordedUrls;
    std::vector<std::filesystem::path> recordedScreenshots;
    std::vector<Post> recordedPosts;

protected:
    virtual bool Launch(const std::string& url) {
        recordedUrls.push_back(url);
        return true;
    }
    virtual std::filesystem::path Capture(const std::filesystem::path& fileName) {
        return recordedScreenshots.emplace_back(fileName);
    }
};

}  // namespace engine
