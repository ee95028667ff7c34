/*
 * Checks the plist reader from text to typed values, and its parsers for points, sizes and rects
 * written as strings. Documents go in either as a file found through the search path or straight
 * from a buffer. A good one gives a tree that is walked with find, items and entries; a broken one
 * gives nothing and one log line with the file's name and the reason, often with the path to the
 * bad element. The string parsers take the whole text or reject it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "IoFixture.h"
#include "engine/io/PlistReader.h"

using namespace engine;

namespace {
// Wraps a value the way common plist files do, document type line included, so the reader has to
// get past that line in most tests.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

// Reads without any file; the name is there for the log messages.
std::optional<PlistValue> read(const std::string& text, const std::string& name = "test.plist") {
    return PlistReader::readBuffer(text.data(), text.size(), name);
}

// Takes the keys in the order the dict holds them, which lets a test tell file order from sorted
// order.
std::vector<std::string> keysOf(const PlistValue& dict) {
    std::vector<std::string> keys;
    for (const auto& entry : dict.entries()) keys.push_back(entry.first);
    return keys;
}
}  // namespace

class PlistReaderTest : public IoFixture {};

TEST_F(PlistReaderTest, ReadsNestedValuesWithDictKeysInFileOrder) {
    resource("nested.plist", plist(R"(<dict>
  <key>zeta</key><true/>
  <key>alpha</key><false/>
  <key>count</key><integer>-42</integer>
  <key>ratio</key><real> 1.5e2 </real>
  <key>whole</key><real>3</real>
  <key>title</key><string>Fish &amp; Chips </string>
  <key>blank</key><string>  </string>
  <key>empty</key><string/>
  <key>when</key><date>2024-01-02T03:04:05Z</date>
  <key>blob</key><data>
    AAEC
    AwQ=
  </data>
  <key>list</key>
  <array>
    <integer>1</integer>
    <dict><key>inner</key><array><string>deep</string></array></dict>
    <array/>
  </array>
  <key>nothing</key><dict/>
</dict>)"));

    // From here on the name root means the value read and hides the fixture's folder of that name.
    std::optional<PlistValue> root = PlistReader::readFile("nested.plist");
    ASSERT_TRUE(root) << logText();
    ASSERT_TRUE(root->isDict());
    // zeta comes before alpha, so a sorted container would fail here.
    EXPECT_EQ(keysOf(*root), (std::vector<std::string>{"zeta", "alpha", "count", "ratio", "whole", "title", "blank",
                                                       "empty", "when", "blob", "list", "nothing"}));
    EXPECT_TRUE(root->find("zeta")->isBool());
    EXPECT_TRUE(root->find("zeta")->asBool());
    // The fallback is true and the stored value false, so a pass shows that the stored value was
    // used.
    EXPECT_FALSE(root->find("alpha")->asBool(true));
    EXPECT_TRUE(root->find("count")->isInteger());
    EXPECT_EQ(root->find("count")->asInt(), -42);
    EXPECT_TRUE(root->find("ratio")->isReal());
    // Spaces around a number are ignored, and 1.5e2 is read as 150.
    EXPECT_DOUBLE_EQ(root->find("ratio")->asDouble(), 150.0);
    EXPECT_TRUE(root->find("whole")->isReal());
    // Written as 3 in a real element, it stays a real but can be asked for as an integer.
    EXPECT_EQ(root->find("whole")->asInt(), 3);
    // The entity is decoded and the trailing space kept: strings are not trimmed, unlike numbers,
    // and even one of spaces alone survives.
    EXPECT_EQ(root->find("title")->asString(), "Fish & Chips ");
    EXPECT_EQ(root->find("blank")->asString(), "  ");
    EXPECT_TRUE(root->find("empty")->isString());
    EXPECT_EQ(root->find("empty")->asString(), "");
    EXPECT_EQ(root->find("when")->asString(), "2024-01-02T03:04:05Z");
    // Data is not decoded but kept as text. The white space around it is cut off, while the line
    // break and indent between its two lines remain.
    EXPECT_EQ(root->find("blob")->asString(), "AAEC\n    AwQ=");

    // Refers into the tree, so it is valid only as long as the value read above.
    const PlistValue& list = *root->find("list");
    ASSERT_EQ(list.items().size(), 3u);
    EXPECT_EQ(list.items()[0].asInt(), 1);
    const PlistValue* inner = list.items()[1].find("inner");
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->items().size(), 1u);
    EXPECT_EQ(inner->items()[0].asString(), "deep");
    EXPECT_TRUE(list.items()[2].isArray());
    EXPECT_TRUE(list.items()[2].items().empty());
    EXPECT_TRUE(root->find("nothing")->isDict());
    EXPECT_TRUE(root->find("nothing")->entries().empty());

    // Asking the wrong kind gives the fallback, never a crash.
    EXPECT_EQ(root->find("title")->asInt(7), 7);
    // Looking up a key in an array finds nothing, just like a missing key in a dict.
    EXPECT_EQ(list.find("x"), nullptr);
    EXPECT_TRUE(root->find("count")->items().empty());
    EXPECT_EQ(root->find("missing"), nullptr);
}

TEST_F(PlistReaderTest, ABareValueWithoutThePlistWrapperIsAccepted) {
    // There is no XML declaration here either; the array is the root element.
    std::optional<PlistValue> value = read("<array><real>0.25</real></array>");
    ASSERT_TRUE(value);
    ASSERT_EQ(value->items().size(), 1u);
    EXPECT_FLOAT_EQ(value->items()[0].asFloat(), 0.25f);
}

TEST_F(PlistReaderTest, BrokenDocumentsGiveNothingAndNameTheFile) {
    struct Case {
        const char* what;
        std::string text;
        const char* logFragment;
    };
    // Paths in the messages are built from dict keys and array indices: /s/x is key x in the dict
    // under key s, and /0 is the first item of an array.
    const std::vector<Case> cases = {
        {"unclosed tag", plist("<dict><key>a</key><integer>1</integer>"), "not XML"},
        {"not XML at all", "{ \"json\": true }", "not XML"},
        {"empty buffer", "", "not XML"},
        {"empty plist", plist(""), "empty <plist>"},
        {"bad integer", plist("<dict><key>n</key><integer>12abc</integer></dict>"), "<integer> holds \"12abc\" at /n"},
        {"real in integer", plist("<integer>1.5</integer>"), "<integer> holds \"1.5\""},
        {"bad real", plist("<array><real>fast</real></array>"), "<real> holds \"fast\" at /0"},
        {"infinite real", plist("<real>inf</real>"), "<real> holds \"inf\""},
        {"value without key", plist("<dict><integer>1</integer></dict>"), "<dict> value without a <key>"},
        {"key without value", plist("<dict><key>a</key><integer>1</integer><key>b</key></dict>"),
         "<key> without a value at /b"},
        {"two keys in a row", plist("<dict><key>a</key><key>b</key><true/></dict>"), "<key> without a value at /a"},
        {"unknown element", plist("<dict><key>s</key><dict><key>x</key><float>1</float></dict></dict>"),
         "unknown element <float> at /s/x"},
        {"text in dict", plist("<dict>stray<key>a</key><true/></dict>"), "text in <dict>"},
        {"element in string", plist("<string>a<b/></string>"), "<string> holds an element"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a line from an earlier case could satisfy the check.
        Log::clear();
        EXPECT_FALSE(read(c.text, "Broken.plist"));
        // The file name and the reason must be in one line, so that a message can be understood by
        // itself.
        EXPECT_TRUE(logged({"Broken.plist", c.logFragment})) << logText();
    }

    Log::clear();
    EXPECT_FALSE(PlistReader::readFile("absent.plist"));
    EXPECT_TRUE(logged({"absent.plist", "not found"})) << logText();
}

// Uses no fixture, as these parsers work on the given text alone.
TEST(PlistStrings, PointsSizesAndRectsParseStrictly) {
    struct Good {
        const char* text;
        Rect rect;
    };
    // Covers negative and fractional numbers, an exponent, and spaces around the braces and after
    // commas.
    for (const Good& c : std::vector<Good>{
             {"{{0,0},{10,20}}", Rect(0, 0, 10, 20)},
             {"{{2, 4}, {100.5, 50}}", Rect(2, 4, 100.5f, 50)},
             {" {{-3,-1.25},{0,0}} ", Rect(-3, -1.25f, 0, 0)},
             {"{{1e2,2},{3,4}}", Rect(100, 2, 3, 4)},
         }) {
        SCOPED_TRACE(c.text);
        std::optional<Rect> rect = PlistReader::parseRect(c.text);
        ASSERT_TRUE(rect);
        EXPECT_EQ(*rect, c.rect);
    }
    // Near misses: a brace or comma too few or too many, a wrong number of values, text after the
    // end, and nan, which common number parsers accept.
    for (const char* bad : {"", "{}", "{{0,0},{10}}", "{{0,0},{10,20}", "{{0,0},{10,20}}x", "{{0,0}{10,20}}",
                            "{{0,0},{10,20},{1,1}}", "{{a,0},{10,20}}", "{{0,0},{10,20,30}}", "{0,0,10,20}",
                            "{{0,0},,{10,20}}", "{{nan,0},{1,1}}", "{{0 0},{1,1}}"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(PlistReader::parseRect(bad));
    }

    // The result is optional, and an empty one is unequal to any point, so these comparisons also
    // fail when nothing was parsed.
    EXPECT_EQ(PlistReader::parsePoint("{3,-4.5}"), Vec2(3, -4.5f));
    EXPECT_EQ(PlistReader::parsePoint(" { 1 , 2 } "), Vec2(1, 2));
    EXPECT_EQ(PlistReader::parseSize("{640,736}"), Size(640, 736));
    // Points and sizes share one form, so each text must be rejected by both parsers. 0x10 is in
    // the list because common number parsers read it as hexadecimal.
    for (const char* bad : {"", "{1}", "{1,2,3}", "1,2", "{1,2}}", "{{1,2}}", "{1,}", "{,2}", "{1,2} 3", "{0x10,2}"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(PlistReader::parsePoint(bad));
        EXPECT_FALSE(PlistReader::parseSize(bad));
    }
}
