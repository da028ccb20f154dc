// The localisation documents as a check sees them: whether every language has every text, and whether every
// text fits the boxes that show it.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/engine.h"

namespace drive {

// A set, because a mistake in a prefab comes up again in every scene that uses it.
using Problems = std::set<std::string>;

class TextSurvey {
public:
    explicit TextSurvey(Problems& problems) : problems_(problems) {}

    // Reads a language's document, and reports what English has that it lacks.
    void AddLanguage(const std::string& file);
    // Tries every text that the scene may show, in every language added. The scene is left scribbled on.
    void CheckFit(engine::Object& scene);

private:
    // By "Class/Group/String".
    using Document = std::map<std::string, std::string>;

    static Document Read(const std::string& file);
    void TryWrittenByCode(const engine::Component& writer);
    void TryMatching(engine::Text& box, const std::string& pattern, std::string_view frame = "{}");
    template <class Box>
    void Try(Box& box, const std::string& id, std::string_view frame = "{}");

    Problems& problems_;
    Document english_;
    std::map<std::string, Document> documents_;
};

}  // namespace drive
