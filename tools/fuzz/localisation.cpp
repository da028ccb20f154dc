// Reads the input as a language's document and sets each of its texts in a box.
#include "engine/text/text_layout.h"
#include "engine/text/xml_document.h"
#include "fuzz/fuzz.h"

using namespace fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    return Try(bytes, size, [](Engine&, std::string_view xml) {
        const XmlDocument document = XmlDocument::Parse(xml, "fuzzed.xml");
        for (const std::string& text : document.FindAll({{"Text"}, {"group"}, {"group"}, {"string"}}))
            TextLayout().Arrange(Shared<Fonts>(), text, {}, {400, 200});
    });
}
