/*
 * Checks text from markup to placed glyphs, and the XML documents that texts are read from. Most
 * layout tests go through the Set method of the fixture, which arranges markup in a box and
 * returns the characters with their line ends; afterwards they ask `layout` for sizes, colours and
 * overflow. The line-break rules are also tested without any layout, through MarkBreaks. Box
 * widths are given in ems and multiplied by the font size of 10.
 */
#include <sys/resource.h>
#include <unistd.h>

#include "support/stage.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Holds one set of fonts and one layout per test. Set leaves its result in `layout`, so a question
// to the layout concerns the latest call.
class TextTest : public testing::Test {
protected:
    // The glyphs as they stand, with a bar between lines.
    std::string Set(std::string_view markup, const TextStyle& style, Vec2 box = Vec2(0)) {
        layout.Arrange(fonts, markup, style, box);
        std::string lines;
        const PlacedGlyph* before = nullptr;
        for (const PlacedGlyph& placed : layout.Glyphs()) {
            // A new line shows as a change in the pen's height. Spaces have no glyph, which is why
            // "one two" comes back as "onetwo".
            if (before && placed.pen.y != before->pen.y) lines += '|';
            lines += ToUtf8(placed.glyph.code);
            before = &placed;
        }
        return lines;
    }

    Fonts fonts;
    TextLayout layout;
};

// With shrink at 1 the size stays at 10, so 3 ems are 30 wide and hold three Han characters. A
// closing mark may not begin a line and an opening one may not end it: in 一二三。四 the third
// character moves down together with its full stop. A Latin or Korean word that must be cut counts
// as an overflow.
TEST_F(TextTest, LinesBreakWhereEachScriptAllows) {
    const struct {
        const char* text;
        float ems;
        const char* lines;
        bool overflows = false;
    } cases[] = {
        {"one two three", 4, "onetwo|three"},
        {"one\ntwo", 9, "one|two"},
        {"a non\u00A0stop", 4.3f, "a|nonstop"},
        {"ядро и щит", 3.5f, "ядро|ищит"},
        {"一二三四五", 3, "一二三|四五"},
        {"一二三。四", 3, "一二|三。四"},
        {"一二「三」", 3, "一二|「三」"},
        {"모든 코어는", 3.5f, "모든|코어는"},
        {"메인메뉴로", 3, "메인메|뉴로", true},
        {"今メインメニュー", 7, "今|メインメニュー"},
        {"mmmm", 2, "mm|mm", true},
        {"mm", 0.1f, "m|m", true},
    };
    for (const auto& [text, ems, lines, overflows] : cases) {
        // The height of 0 sets no limit, as texts of several lines do not overflow because of it.
        // Even at a tenth of an em each line takes one glyph.
        EXPECT_EQ(Set(text, {.size = 10, .shrink = 1}, {ems * 10, 0}), lines);
        EXPECT_EQ(layout.Overflows(), overflows) << text;
    }
}

// Each place where a line may end: a bar between phrases, a dot inside one, a tick inside a katakana word.
std::string MarkBreaks(std::string_view text) {
    // TakeCodePoint removes what it returns from the front of `text`, and that ends the loop.
    std::u32string codes;
    while (!text.empty()) codes += TakeCodePoint(text);
    std::string marked = ToUtf8(codes[0]);
    // Starts at 1 because a break is a question about two neighbours.
    for (size_t i = 1; i < codes.size(); ++i) {
        const LineBreak kind = LineBreakBefore(codes, i);
        // Indexed by the value of LineBreak, so the marks must follow its enumerators: no break,
        // inside a katakana word, inside a phrase, between phrases. A further enumerator would
        // need a mark here.
        constexpr std::array kMarks = {"", "'", "·", "|"};
        marked += kMarks[static_cast<size_t>(kind)];
        marked += ToUtf8(codes[i]);
    }
    return marked;
}

// Small kana, long-vowel marks, repeat marks and closing punctuation stay with what precedes them,
// so ゝヽヾゞ has no break at all. Digits hold together as in １００, Korean breaks at its spaces, and a
// hyphen allows a break after itself.
TEST(LineBreaks, KeepWordsAndMarksTogether) {
    const struct {
        const char* text;
        const char* breaks;
    } cases[] = {
        {"one two-three (four)", "one |two-|three |(four)"},
        {"В том-то и беда, я знаю", "В том-|то |и беда, |я знаю"},
        {"メインメニューを開く", "メ'イ'ン'メ'ニュー·を|開·く"},
        {"君の炎、ジョン・スミス", "君·の|炎、|ジョ'ン・|ス'ミ'ス"},
        {"ちょっと待って！", "ちょっ·と|待っ·て！"},
        {"ヴァンパイアのショップ", "ヴァ'ン'パ'イ'ア·の|ショッ'プ"},
        {"ゝヽヾゞ", "ゝヽヾゞ"},
        {"言う「はい」（注）〔注〕", "言·う|「は·い」|（注）|〔注〕"},
        {"HPは１００、LVは３", "HP·は|１００、|LV·は|３"},
        {"もう一度お試しください", "も·う|一·度·お·試·し·く·だ·さ·い"},
        {"感想をお聞かせ", "感·想·を|お·聞·か·せ"},
        {"起き上がる、少しの間", "起·き·上·が·る、|少·し·の|間"},
        {"我们说：“好。”", "我·们·说：|“好。”"},
        {"모든 코어는 「방패」와", "모든 |코어는 |「방패」와"},
    };
    for (const auto& [text, breaks] : cases) EXPECT_EQ(MarkBreaks(text), breaks) << text;
}

// Lines from the game. Japanese ends a line between phrases, and inside one only when it is longer than a
// line; Chinese ends it between any two characters.
TEST_F(TextTest, JapaneseKeepsItsPhrasesWhole) {
    const struct {
        const char* text;
        float ems;
        const char* lines;
    } cases[] = {
        {"ゲームだ！　うまく答えなきゃ、君の炎はいただくよ。", 16,
         "ゲームだ！うまく答えなきゃ、|君の炎はいただくよ。"},
        {"三番目、と。君の前にもいたんだ。", 9, "三番目、と。君の|前にもいたんだ。"},
        {"接続を確認して、もう一度お試しください。", 12, "接続を確認して、もう|一度お試しください。"},
        {"記録の保存を許可します。", 5, "記録の|保存を許可|します。"},
        {"一番目の子には言ったわ。起き上がらなかった。", 14, "一番目の子には言ったわ。|起き上がらなかった。"},
        {"Calvorinthの感想をお聞かせください。", 9, "Calvorinthの感想を|お聞かせください。"},
        {"核心仍在转动。你的火花在等你。", 5, "核心仍在转|动。你的火|花在等你。"},
    };
    for (const auto& [text, ems, lines] : cases) {
        EXPECT_EQ(Set(text, {.size = 10, .shrink = 1}, {ems * 10, 0}), lines) << text;
        EXPECT_FALSE(layout.Overflows()) << text;
    }
}

// A stretch of kana longer than a line breaks inside, though never before small kana or the long-vowel
// mark, and a katakana word only where shrinking cannot keep it whole.
TEST_F(TextTest, LongKanaBreaksWhereAReaderAcceptsIt) {
    const struct {
        const char* text;
        float ems, shrink;
        const char* lines;
        float size = 10;
    } cases[] = {
        {"コーヒーショップ", 3, 1, "コー|ヒー|ショッ|プ"},
        {"ちょっとまってね", 3, 1, "ちょっ|とまっ|てね"},
        {"カルヴォリンスのセーブデータ", 6, 1, "カルヴォリン|スの|セーブデータ"},
        {"メインメニュー", 6, 0.7f, "メインメニュー", 60.0f / 7},
        {"プライバシーポリシー", 5, 0.7f, "プライバ|シーポリ|シー"},
    };
    for (const auto& [text, ems, shrink, lines, size] : cases) {
        EXPECT_EQ(Set(text, {.size = 10, .shrink = shrink}, {ems * 10, 0}), lines) << text;
        EXPECT_FALSE(layout.Overflows()) << text;
        // The tolerance leaves room for a size slightly below the exact quotient.
        EXPECT_NEAR(layout.Glyphs()[0].size, size, 0.4f) << text;
    }
}

// Closing a tag brings back what was in force around it: c has the colour and size of a again, and
// d has the style's size and no colour of its own. Alpha 80 is hexadecimal, hence 128 / 255, and a
// colour without alpha is opaque.
TEST_F(TextTest, TagsNestAndAnythingElseIsPlainText) {
    EXPECT_EQ(Set("<size=54><color=#FF000080>a<color=#00FF00>b</color>c</color></size>d", {.size = 20}),
              "abcd");
    const auto glyphs = layout.Glyphs();
    EXPECT_EQ(glyphs[0].color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(glyphs[1].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(glyphs[2].color, glyphs[0].color);
    EXPECT_EQ(glyphs[2].size, 54);
    EXPECT_EQ(glyphs[3].color, std::nullopt);
    EXPECT_EQ(glyphs[3].size, 20);

    for (const char* plain : {"1<2>0", "</color>", "<color=#12>", "<size=big>", "<color=#FF"}) {
        EXPECT_EQ(Set(plain, {}), plain);
    }
    // Capitals can lengthen the text, as ß becomes SS. The last two bytes begin a character of
    // three and come out as one replacement character.
    EXPECT_EQ(Set("<b>größe</b>ёж\xE2\x82", {.capitals = true}), "GRÖSSEЁЖ\uFFFD");
}

// The second line break stands inside the tag of size 32, so the empty line takes that height, and
// the last line falls back to the style's 40.
TEST_F(TextTest, AnEmptyLineIsAsHighAsItsOwnSize) {
    Set("<size=54>a</size>\n<size=32>\n</size>b", {.size = 40, .lineSpacing = 1});
    EXPECT_EQ(layout.Size().y, 54 + 32 + 40);
}

// Four characters of one em are 400 wide at size 100 and fit into 300 at size 75. The accepted
// widths of 288 to 300 mean sizes from 72 to 75, so the search need not hit 75 exactly. Aligned to
// the right, the last glyph must end at the edge of the box.
TEST_F(TextTest, ShrinksOnlyAsFarAsItMustAndMay) {
    const TextStyle style{.size = 100, .align = {1, 0}, .shrink = 0.5f};
    Set("一二三四", style, {300, 100});
    EXPECT_FALSE(layout.Overflows());
    EXPECT_NEAR(layout.Size().x, 294, 6);
    EXPECT_FLOAT_EQ(layout.Glyphs().back().pen.x + layout.Glyphs().back().size, 300);
    EXPECT_EQ(layout.NaturalWidth(), 400);

    // One line would now need size 37.5, below the floor of 100 * 0.5, so the size stops at 50 and
    // the text overflows.
    Set("一二三四", style, {150, 100});
    EXPECT_TRUE(layout.Overflows());
    EXPECT_EQ(layout.Glyphs().front().size, 50);
}

TEST_F(TextTest, PairsAreKerned) {
    const auto glyph = [&](char32_t code) { return fonts.Find(code, false, HanStyle::Chinese); };
    EXPECT_LT(fonts.Kerning(glyph('A'), glyph('V')), -0.01f);
    EXPECT_EQ(fonts.Kerning(glyph('H'), glyph('H')), 0);
}

// 直 is one code point drawn differently in Chinese and Japanese. Kana in the same text select the
// Japanese shape, and without such a hint preferredStyle decides.
TEST_F(TextTest, HanCharactersTakeTheShapeOfTheirLanguage) {
    const auto firstShape = [&](const char* text) {
        Set(text, {});
        return fonts.Rasterize(layout.Glyphs().front().glyph, 48).coverage;
    };
    const auto chinese = firstShape("直");
    const auto japanese = firstShape("直す");
    EXPECT_NE(chinese, japanese);
    fonts.preferredStyle = HanStyle::Japanese;
    EXPECT_EQ(firstShape("直"), japanese);
}

// Letters inside tags are not looked up, and FirstCharacters counts characters rather than bytes.
TEST(Lettering, NamesTheCharactersThatNoFontHas) {
    const Stage stage;
    EXPECT_EQ(Lettering::MissingGlyphs("<b>Aя</b>\n語한א"), "א");
    EXPECT_EQ(FirstCharacters("я語a", 2), "я語");
}

TEST(Fonts, OneThatCannotBeOpenedIsRefusedWithTheSystemsReason) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitisers' runtime needs descriptors of its own";
#endif
    Fonts fonts;
    rlimit descriptors{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &descriptors), 0);
    // Descriptors 0 to 2 remain allowed, so the next file to be opened fails. The hard limit is
    // kept as it was, since an ordinary process could not raise it again.
    const rlimit onlyTheStandardOnes{STDERR_FILENO + 1, descriptors.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &onlyTheStandardOnes), 0);
    std::string refusal;
    try {
        // The font file is opened here and not by the constructor, so the lowered limit strikes
        // this call.
        fonts.Find('A', false, HanStyle::Chinese);
    } catch (const std::runtime_error& error) {
        refusal = error.what();
    }
    // Restored before the message is checked, because the rest of the run needs to open files
    // again.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &descriptors), 0);
    EXPECT_THAT(refusal,
                testing::MatchesRegex("cannot open the font .*Play-Regular.ttf: Too many open files"));
}

// Two groups share the id A, and the search goes on into the second when the first lacks the
// string. Ids are compared as plain text, so case matters and a quote has no meaning. An element's
// text joins that of its children, entities and CDATA.
TEST(XmlDocument, FindsTheFirstMatchByLiteralIds) {
    const auto document = XmlDocument::Parse(R"(<Text>
        <group id="A"><string id="x">one</string></group>
        <group id="A"><string id="it's"><i>a</i> &lt;b&gt;<![CDATA[<c>]]></string><string id="x">two</string></group>
    </Text>)",
                                             "texts.xml");
    const auto find = [&](const char* id) {
        return document.Find({{"Text"}, {"group", "A"}, {"string", id}});
    };
    EXPECT_EQ(find("x"), "one");
    EXPECT_EQ(find("it's"), "a <b><c>");
    EXPECT_EQ(find("X"), std::nullopt);
    EXPECT_EQ(find("' or '1'='1"), std::nullopt);
    EXPECT_THAT(document.FindAll({{"Text"}, {"group"}, {"string", "x"}}), ElementsAre("one", "two"));
    EXPECT_THAT([] { XmlDocument::Parse("<a>\n<b>\n</a>", "bad.xml"); },
                ThrowsMessage<DataError>(HasSubstr("bad.xml:3")));
}

// The element stands on the second line of the document, which the error must name. D800 is a
// surrogate and 110000 lies past the last code point, 10FFFF; the bytes ED A0 80 encode a
// surrogate and C0 AF is an overlong slash.
TEST(XmlDocument, RefusesWhatWouldSpoilATextWithItsLine) {
    const std::pair<std::string_view, std::string_view> kCases[] = {
        {"<s>a&#0;b</s>", "'&#0;' stands for no character"},
        {"<s>&#xD800;</s>", "'&#xD800;' stands for no character"},
        {"<s>&#x110000;</s>", "'&#x110000;' stands for no character"},
        {"<s>&nbsp;</s>", "'&nbsp;' stands for no character"},
        {"<s>fish & chips</s>", "a lone '&'"},
        {"<!DOCTYPE s [<!ENTITY e \"x\">]><s>&e;</s>", "a document type cannot be declared"},
        {"<s>\xED\xA0\x80</s>", "expected UTF-8"},
        {"<s>\xC0\xAF</s>", "expected UTF-8"},
        {"<s><![CDATA[\x01]]></s>", "expected UTF-8"},
    };
    for (const auto& [xml, reason] : kCases) {
        EXPECT_THAT([&] { XmlDocument::Parse(format("<Text>\n{}</Text>", xml), "spoilt.xml"); },
                    ThrowsMessage<DataError>(HasSubstr(format("spoilt.xml:2: {}", reason))))
            << xml;
    }
    const auto fine = XmlDocument::Parse("<!-- & -->\n<s>&#10;&#x1F600;&amp;&lt;</s>", "fine.xml");
    EXPECT_EQ(fine.Find({{"s"}}), "\n\U0001F600&<");
}

// Parsing, reading the text and freeing the tree must all manage without one call per level, as
// half a million nested calls would exhaust the stack.
TEST(XmlDocument, DeepNestingDoesNotOverflowTheStack) {
    constexpr int kDepth = 500'000;
    std::string xml;
    for (int i = 0; i < kDepth; ++i) xml += "<a>";
    xml += "deep";
    for (int i = 0; i < kDepth; ++i) xml += "</a>";
    EXPECT_EQ(XmlDocument::Parse(xml, "deep.xml").Find({{"a"}}), "deep");
}

}  // namespace
}  // namespace test
