/*
 * Feeds scene JSON to SceneFileReader and checks both outcomes: a complete tree of descriptions
 * for good text, or null and one log line for bad text. Short texts go through read(), which
 * parses a string under a fixed file name so that log lines can be compared whole; the full scene,
 * the depth limit and the missing file go through readFile instead. The log is shared by all
 * reads, so a loop that compares its lines clears it before each case. No nodes are built here,
 * just the descriptions are inspected.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "IoFixture.h"
#include "engine/io/Io.h"

using namespace engine;
using Type = SceneFileNode::Type;

namespace {
// Many values differ from the defaults, such as opacity 128 instead of 255, so a field that the
// reader drops shows up. Some are left out on purpose: the list has no innerSize and the particle
// no scaleY, to show what fills the gap.
const char* kFullScene = R"({
  "type": "Layer", "name": "GameScene", "size": [640, 736], "cascadeOpacity": false,
  "children": [
    {"type": "Widget", "name": "front", "tag": 3, "position": [0, 0], "size": [640, 736],
     "touchEnabled": true, "visible": false, "opacity": 0, "z": -2,
     "children": [
       {"type": "ImageView", "name": "Trash2", "tag": 12, "position": [320.5, 100], "anchor": [0, 1],
        "size": [190, 80], "scale": 2, "scaleY": -1, "rotation": 45, "opacity": 128, "color": [255, 0, 10],
        "z": 7, "touchEnabled": true, "cascadeColor": false, "file": "ObjectLayers/trash.png",
        "nineSlice": {"enabled": true, "insets": [4, 5, 6, 7]}},
       {"type": "Button", "name": "ok", "file": "btn.png", "pressedFile": "btn_on.png", "disabledFile": "btn_off.png",
        "nineSlice": {"enabled": false},
        "title": {"text": "OK", "font": "fonts/mgenplus-1c-regular.ttf", "size": 28, "color": [0, 0, 0]}},
       {"type": "Text", "name": "label", "text": {"string": "Hello", "font": "a.ttf", "size": 22, "color": [1, 2, 3]}},
       {"type": "ParticleSystemQuad", "name": "particle", "file": "star.plist", "scaleX": 0.5},
       {"type": "Sprite", "name": "hintTexture", "file": "hint.png"}
     ]},
    {"type": "ScrollView", "name": "scroll", "size": [640, 1385], "innerSize": [2560, 1385],
     "direction": "both", "bounce": true, "clipping": false,
     "children": [{"type": "Node", "name": "content"}]},
    {"type": "ListView", "name": "list", "size": [600, 400], "direction": "vertical"}
  ]
})";

// The second argument is the name that log lines begin with; no file of that name has to exist.
std::unique_ptr<SceneFileNode> read(const std::string& text) {
    return SceneFileReader::readString(text, "GameScene.csb");
}
}  // namespace

// Adds nothing to IoFixture; the name of its own groups these tests in a suite.
class SceneFileReaderTest : public IoFixture {};

TEST_F(SceneFileReaderTest, AGoodFileGivesTheWholeDescriptionTree) {
    resource("GameScene.csb", kFullScene);
    std::unique_ptr<SceneFileNode> root = SceneFileReader::readFile("GameScene.csb");
    // Stops before the lines below would follow a null pointer, and prints the log, which says why
    // the read failed.
    ASSERT_TRUE(root) << logText();
    EXPECT_TRUE(Log::lines().empty()) << logText();

    EXPECT_EQ(root->type, Type::Layer);
    EXPECT_EQ(root->name, "GameScene");
    // A size may be unset, as the defaults test shows, so this comparison also fails when the
    // field was not read at all.
    EXPECT_EQ(root->size, Size(640, 736));
    // The file turns off opacity cascading alone. A Layer cascades both by default, so colour must
    // still be on.
    EXPECT_FALSE(root->cascadeOpacity);
    EXPECT_TRUE(root->cascadeColor);
    // The count is asserted because the children are indexed below; a shorter list would be read
    // past its end.
    ASSERT_EQ(root->children.size(), 3u);

    const SceneFileNode& front = root->children[0];
    EXPECT_EQ(front.type, Type::Widget);
    EXPECT_EQ(front.name, "front");
    EXPECT_EQ(front.tag, 3);
    EXPECT_TRUE(front.touchEnabled);
    EXPECT_FALSE(front.visible);
    // Zero is a valid opacity and must not be taken for a missing field, which would give 255.
    EXPECT_EQ(front.opacity, 0);
    EXPECT_EQ(front.z, -2);
    ASSERT_EQ(front.children.size(), 5u);

    const SceneFileNode& image = front.children[0];
    EXPECT_EQ(image.type, Type::ImageView);
    EXPECT_EQ(image.name, "Trash2");
    EXPECT_EQ(image.tag, 12);
    // 320.5 has an exact float value, so an exact comparison holds.
    EXPECT_EQ(image.position, Vec2(320.5f, 100));
    EXPECT_EQ(image.anchor, Vec2(0, 1));
    EXPECT_EQ(image.size, Size(190, 80));
    // The file gives "scale": 2 and "scaleY": -1. The common value sets both axes, then the axis
    // field replaces its own, which leaves 2 and -1.
    EXPECT_EQ(image.scaleX, 2.0f);
    EXPECT_EQ(image.scaleY, -1.0f);
    EXPECT_EQ(image.rotation, 45.0f);
    EXPECT_EQ(image.opacity, 128);
    EXPECT_EQ(image.color, Color3B(255, 0, 10));
    EXPECT_EQ(image.z, 7);
    EXPECT_TRUE(image.touchEnabled);
    // Not given in the file, so the default of an ImageView stands, while colour cascading on the
    // next line is switched off explicitly.
    EXPECT_TRUE(image.cascadeOpacity);
    EXPECT_FALSE(image.cascadeColor);
    EXPECT_EQ(image.file, "ObjectLayers/trash.png");
    EXPECT_TRUE(image.nineSlice.enabled);
    // The four insets run left, top, right, bottom; four different numbers make a swapped pair
    // visible.
    EXPECT_EQ(image.nineSlice.left, 4.0f);
    EXPECT_EQ(image.nineSlice.top, 5.0f);
    EXPECT_EQ(image.nineSlice.right, 6.0f);
    EXPECT_EQ(image.nineSlice.bottom, 7.0f);

    const SceneFileNode& button = front.children[1];
    EXPECT_EQ(button.type, Type::Button);
    EXPECT_EQ(button.file, "btn.png");
    EXPECT_EQ(button.pressedFile, "btn_on.png");
    EXPECT_EQ(button.disabledFile, "btn_off.png");
    // The nineSlice object is present but disabled and has no insets, which must be accepted.
    EXPECT_FALSE(button.nineSlice.enabled);
    EXPECT_EQ(button.title.text, "OK");
    EXPECT_EQ(button.title.font, "fonts/mgenplus-1c-regular.ttf");
    EXPECT_EQ(button.title.size, 28.0f);
    EXPECT_EQ(button.title.color, Color3B::BLACK);

    const SceneFileNode& label = front.children[2];
    EXPECT_EQ(label.type, Type::Text);
    // A Text node's object holds its words under "string", a Button's title under "text"; both end
    // up in the same member.
    EXPECT_EQ(label.text.text, "Hello");
    EXPECT_EQ(label.text.font, "a.ttf");
    EXPECT_EQ(label.text.size, 22.0f);
    EXPECT_EQ(label.text.color, Color3B(1, 2, 3));

    const SceneFileNode& particle = front.children[3];
    EXPECT_EQ(particle.type, Type::ParticleSystemQuad);
    EXPECT_EQ(particle.name, "particle");
    EXPECT_EQ(particle.file, "star.plist");
    // Just scaleX is given, so the other axis must stay at 1.
    EXPECT_EQ(particle.scaleX, 0.5f);
    EXPECT_EQ(particle.scaleY, 1.0f);

    EXPECT_EQ(front.children[4].type, Type::Sprite);
    EXPECT_EQ(front.children[4].file, "hint.png");

    const SceneFileNode& scroll = root->children[1];
    EXPECT_EQ(scroll.type, Type::ScrollView);
    EXPECT_EQ(scroll.size, Size(640, 1385));
    // The content area is wider than the view, 2560 against 640, so the two sizes can't be mixed
    // up unnoticed.
    EXPECT_EQ(scroll.innerSize, Size(2560, 1385));
    EXPECT_EQ(scroll.direction, SceneFileNode::Direction::Both);
    EXPECT_TRUE(scroll.bounce);
    EXPECT_FALSE(scroll.clipping);
    ASSERT_EQ(scroll.children.size(), 1u);
    EXPECT_EQ(scroll.children[0].name, "content");

    const SceneFileNode& list = root->children[2];
    EXPECT_EQ(list.type, Type::ListView);
    EXPECT_EQ(list.innerSize, Size(600, 400));  // the view's own size when not given
    // The file states this direction, so the check says nothing about the default.
    EXPECT_EQ(list.direction, SceneFileNode::Direction::Vertical);
}

TEST_F(SceneFileReaderTest, DefaultsDependOnTheNodeType) {
    // One flag stands for both cascade settings, since opacity and colour cascading share their
    // default in all ten types.
    struct Case {
        const char* type;
        Vec2 anchor;
        bool touchEnabled;
        bool cascades;
    };
    const Vec2 middle = Vec2::ANCHOR_MIDDLE;
    const Vec2 corner = Vec2::ANCHOR_BOTTOM_LEFT;
    // Button alone takes touches by default. Node, Sprite and ParticleSystemQuad don't cascade.
    // The five container-like types are anchored at the bottom left, the five that show something
    // at the middle.
    for (const Case& c : std::vector<Case>{
             {"Node", corner, false, false},
             {"Layer", corner, false, true},
             {"Widget", corner, false, true},
             {"ImageView", middle, false, true},
             {"Button", middle, true, true},
             {"Text", middle, false, true},
             {"Sprite", middle, false, false},
             {"ParticleSystemQuad", middle, false, false},
             {"ScrollView", corner, false, true},
             {"ListView", corner, false, true},
         }) {
        SCOPED_TRACE(c.type);
        // The text holds the type and nothing more, for example {"type": "Node"}, so whatever the
        // description contains beyond that is a default.
        std::unique_ptr<SceneFileNode> node = read(std::string("{\"type\": \"") + c.type + "\"}");
        ASSERT_TRUE(node) << logText();
        // Turns the type back into its name; STREQ compares the characters, where EQ would compare
        // the two pointers.
        EXPECT_STREQ(SceneFileNode::typeName(node->type), c.type);
        EXPECT_EQ(node->anchor, c.anchor);
        EXPECT_EQ(node->touchEnabled, c.touchEnabled);
        EXPECT_EQ(node->cascadeOpacity, c.cascades);
        EXPECT_EQ(node->cascadeColor, c.cascades);
        EXPECT_EQ(node->name, "");
        // -1 marks a node without a tag.
        EXPECT_EQ(node->tag, -1);
        EXPECT_EQ(node->position, Vec2::ZERO);
        // A missing size stays unset instead of becoming 0 by 0, so the two can be told apart.
        EXPECT_FALSE(node->size);
        EXPECT_EQ(node->scaleX, 1.0f);
        EXPECT_EQ(node->scaleY, 1.0f);
        EXPECT_TRUE(node->visible);
        EXPECT_EQ(node->opacity, 255);
        EXPECT_EQ(node->color, Color3B::WHITE);
        EXPECT_EQ(node->z, 0);
        EXPECT_TRUE(node->children.empty());
    }
}

TEST_F(SceneFileReaderTest, BadFilesGiveNullAndNameTheFileAndThePlace) {
    // The log line is compared whole, so a change to the reader's wording has to be made here too.
    struct Case {
        const char* what;
        std::string text;
        std::string logLine;  // the whole line
    };
    // Puts the node behind two good siblings. Indexes count from 0, so its path begins with
    // /children/2, and the good siblings must not save the file.
    auto child = [](const std::string& node) {
        return R"({"type": "Node", "children": [{"type": "Node"}, {"type": "Node"}, )" + node + "]}";
    };
    // The paths follow JSON Pointer, where a slash inside a key is written ~1: the key a/b is
    // reported as /a~1b. An integer must also fit its type: 3000000000 is above 2147483647, so it
    // is refused like a fraction. A field known for other types gets a different message from one
    // known for none, as "title" on an ImageView and "visble" show.
    const std::vector<Case> cases = {
        {"wrong position", child(R"({"type": "ImageView", "position": [1]})"),
         "GameScene.csb: /children/2/position: expected [x, y]"},
        {"position of strings", child(R"({"type": "ImageView", "position": ["1", "2"]})"),
         "GameScene.csb: /children/2/position: expected [x, y]"},
        {"anchor as an object", R"({"type": "Node", "anchor": {"x": 0}})", "GameScene.csb: /anchor: expected [x, y]"},
        {"negative size", R"({"type": "Node", "size": [10, -1]})",
         "GameScene.csb: /size: expected [w, h], neither negative"},
        {"tag as text", R"({"type": "Node", "tag": "3"})", "GameScene.csb: /tag: expected an integer"},
        {"fractional tag", R"({"type": "Node", "tag": 1.5})", "GameScene.csb: /tag: expected an integer"},
        {"huge z", R"({"type": "Node", "z": 3000000000})", "GameScene.csb: /z: expected an integer"},
        {"opacity out of range", R"({"type": "Node", "opacity": 256})",
         "GameScene.csb: /opacity: expected an integer from 0 to 255"},
        {"negative opacity", R"({"type": "Node", "opacity": -1})",
         "GameScene.csb: /opacity: expected an integer from 0 to 255"},
        {"short colour", R"({"type": "Node", "color": [1, 2]})",
         "GameScene.csb: /color: expected [r, g, b], each an integer from 0 to 255"},
        {"visible as a number", R"({"type": "Node", "visible": 1})", "GameScene.csb: /visible: expected true or false"},
        {"rotation as text", R"({"type": "Node", "rotation": "45"})", "GameScene.csb: /rotation: expected a number"},
        {"name as a number", R"({"type": "Node", "name": 5})", "GameScene.csb: /name: expected a string"},
        {"children as an object", R"({"type": "Node", "children": {}})",
         "GameScene.csb: /children: expected an array of nodes"},
        {"child not an object", R"({"type": "Node", "children": [3]})",
         "GameScene.csb: /children/0: expected a node object"},
        {"root an array", R"([{"type": "Node"}])", "GameScene.csb: /: expected a node object"},
        {"no type", R"({"type": "Node", "children": [{"name": "x"}]})", "GameScene.csb: /children/0: missing \"type\""},
        {"unknown type", child(R"({"type": "Label"})"), "GameScene.csb: /children/2/type: unknown node type \"Label\""},
        {"type not a string", R"({"type": 1})", "GameScene.csb: /type: expected a string"},
        {"unknown field", R"({"type": "Node", "visble": false})", "GameScene.csb: /visble: unknown field"},
        {"field of another type", R"({"type": "ImageView", "title": {"text": "x"}})",
         "GameScene.csb: /title: not a field of ImageView"},
        {"touch on a plain node", R"({"type": "Node", "touchEnabled": true})",
         "GameScene.csb: /touchEnabled: not a field of Node"},
        {"deep title size", child(R"({"type": "Widget", "children": [{"type": "Button", "title": {"size": "big"}}]})"),
         "GameScene.csb: /children/2/children/0/title/size: expected a number"},
        {"zero font size", R"({"type": "Text", "text": {"size": 0}})",
         "GameScene.csb: /text/size: expected a positive number"},
        {"unknown title field", R"({"type": "Button", "title": {"string": "x"}})",
         "GameScene.csb: /title/string: unknown field"},
        {"insets of three", R"({"type": "ImageView", "nineSlice": {"enabled": true, "insets": [1, 2, 3]}})",
         "GameScene.csb: /nineSlice/insets: expected [left, top, right, bottom], none negative"},
        {"bad direction", R"({"type": "ScrollView", "direction": "diagonal"})",
         "GameScene.csb: /direction: expected \"none\", \"vertical\", \"horizontal\" or \"both\""},
        {"key with a slash", R"({"type": "Node", "a/b": 1})", "GameScene.csb: /a~1b: unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::clear();
        EXPECT_EQ(read(c.text), nullptr);
        // The whole list is compared, so a second message about the same text would fail as well.
        EXPECT_EQ(Log::lines(), std::vector<std::string>{c.logLine});
    }
}

// `levels` nodes, each the only child of the one before; the last is `leaf`.
std::string nested(size_t levels, const std::string& leaf = R"({"type": "Node"})") {
    // The leaf counts as a level, so there are levels - 1 openings and as many closings: nested(3)
    // is two openings, the leaf and two "]}". Both 0 and 1 give the leaf alone.
    std::string text;
    const std::string open = R"({"type": "Node", "children": [)";
    // A level costs its opening and the two characters that close it. Reserving once avoids
    // repeated copying while the longest text grows to over three million characters.
    text.reserve(levels * (open.size() + 2) + leaf.size());
    // Built with a loop, not by recursion, so that 100,000 levels need no stack here.
    for (size_t i = 1; i < levels; ++i) text += open;
    text += leaf;
    for (size_t i = 1; i < levels; ++i) text += "]}";
    return text;
}

TEST_F(SceneFileReaderTest, TreesDeeperThanTheLimitAreRefusedWithOneLine) {
    // The same line is expected for all the refused texts, however deep they go and whether or not
    // they are closed.
    const std::string refused = "GameScene.csb: nodes nested deeper than 100 levels; not read";
    struct Case {
        const char* what;
        std::string text;
        bool reads;
    };
    // The deepest node may still carry its nested fields.
    const std::string fullLeaf =
        R"({"type": "Button", "title": {"text": "x", "color": [1, 2, 3]}, "nineSlice": {"insets": [1, 2, 3, 4]}})";
    // Brackets alone can't decide: 100 nodes nest 199 deep, and the leaf's title and colour make
    // it 201, the same as 101 bare nodes, yet the first must read and the second must not. In the
    // unclosed text an opening is 30 characters long, so the cut at 3,000,000 falls after 99,999
    // openings, the 16 of the leaf and 7 of the closings. The last case has one node, but its
    // arrays are refused with the same line.
    const std::vector<Case> cases = {
        {"100 levels", nested(100, fullLeaf), true},
        {"101 levels", nested(101), false},
        {"103 levels", nested(103), false},
        {"100,000 levels", nested(100000), false},
        {"100,000 levels, not closed", nested(100000).substr(0, 100000 * 30), false},
        {"arrays 100,000 deep in a field", R"({"type": "Node", "name": )" + std::string(100000, '[') +
                                               std::string(100000, ']') + "}",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::clear();
        // Overwrites the same file for each case, so the text goes through readFile and not just
        // the parser.
        resource("GameScene.csb", c.text);
        std::unique_ptr<SceneFileNode> root = SceneFileReader::readFile("GameScene.csb");
        if (c.reads) {
            ASSERT_TRUE(root) << logText();
            const SceneFileNode* node = root.get();
            int levels = 1;
            // Starts at 1 for the root and adds one for each step to a first child, so it ends as
            // the number of nodes on the way down.
            for (; !node->children.empty(); ++levels) node = &node->children[0];
            EXPECT_EQ(levels, 100);
            // After the loop node is the deepest one; its title colour shows that the nested
            // fields at the limit were read in full.
            EXPECT_EQ(node->title.color, Color3B(1, 2, 3));
            EXPECT_TRUE(Log::lines().empty()) << logText();
        } else {
            EXPECT_EQ(root, nullptr);
            // The unclosed text must give this line as well, so the depth has to be noticed before
            // the missing brackets are.
            EXPECT_EQ(Log::lines(), std::vector<std::string>{refused});
        }
    }
}

TEST_F(SceneFileReaderTest, TextThatIsNotJsonAndMissingFilesAreLogged) {
    // Text that breaks off after a comma, no text, markup of another kind, and a complete object
    // with something behind it, which must not pass on the strength of its good start.
    for (const char* text : {"{\"type\": \"Node\",", "", "<plist/>", "{\"type\": \"Node\"} trailing"}) {
        SCOPED_TRACE(text);
        Log::clear();
        EXPECT_EQ(read(text), nullptr);
        // Asserted because the next line takes element 0, which an empty log doesn't have.
        ASSERT_EQ(Log::lines().size(), 1u);
        const std::string line = Log::lines()[0];
        // With a start position of 0, rfind can match at the beginning only, so this tests how the
        // line starts without searching the rest.
        EXPECT_EQ(line.rfind("GameScene.csb: not JSON: ", 0), 0u) << line;
        // The parser's own message says where it stopped.
        EXPECT_NE(line.find("line 1, column"), std::string::npos) << line;
    }

    Log::clear();
    // A file that isn't there has its own message and must not be reported as empty text that is
    // not JSON.
    EXPECT_EQ(SceneFileReader::readFile("Missing.csb"), nullptr);
    EXPECT_EQ(Log::lines(), std::vector<std::string>{"Missing.csb: scene file not found"});
}

TEST_F(SceneFileReaderTest, ScaleSetsBothAxesAndTheAxisFieldsOverrideIt) {
    // The axis field stands before "scale" on purpose: the result must not depend on the order in
    // the file, or the later 2.3 would overwrite the -1.
    std::unique_ptr<SceneFileNode> node = read(R"({"type": "Sprite", "scaleX": -1, "scale": 2.3})");
    ASSERT_TRUE(node) << logText();
    EXPECT_FLOAT_EQ(node->scaleX, -1.0f);
    // 2.3 has no exact binary form, so the comparison allows a few units in the last place.
    EXPECT_FLOAT_EQ(node->scaleY, 2.3f);
}

TEST_F(SceneFileReaderTest, TheSchemaDocumentsExampleReads) {
    // Reads the format document from the source tree, so an example that the reader no longer
    // accepts fails here.
    std::ifstream in(std::string(TARNWICK_SOURCE_DIR) + "/engine/io/SceneFileFormat.md");
    ASSERT_TRUE(in);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string doc = buffer.str();
    // Takes the first block marked as json; an example put in front of it would be tested in its
    // place.
    size_t start = doc.find("```json\n");
    ASSERT_NE(start, std::string::npos);
    // Steps over the marker itself: three backticks, four letters and the line break make 8
    // characters.
    start += 8;
    // The search begins behind the opening marker; from the start of the document it could stop at
    // that marker's own backticks.
    size_t end = doc.find("```", start);
    ASSERT_NE(end, std::string::npos);

    std::unique_ptr<SceneFileNode> root = read(doc.substr(start, end - start));
    ASSERT_TRUE(root) << logText();
    // The counts and the title size follow the document's example and change with it. The counts
    // are asserted so that the indexing below stays in range.
    ASSERT_EQ(root->children.size(), 1u);
    ASSERT_EQ(root->children[0].children.size(), 3u);
    EXPECT_EQ(root->children[0].children[1].title.size, 28.0f);
}
