/*
 * Checks how scene descriptions, JSON text stored under .csb names, become node trees. The tests
 * write a description with resource(), build it with SceneReader::createNodeWithFile() and then
 * fetch nodes by slash-separated path with findNode(), whose last argument is the file name used
 * in its log lines. One large description covers the fields and their defaults; the other tests
 * cover refused files, nesting limits, failed lookups, taps and repeated loading. Failures show up
 * as a null result plus a log line, so the shared Log has to be cleared wherever a test compares
 * it case by case.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/ParticleSystemQuad.h"
#include "engine/core/Sprite.h"
#include "engine/io/SceneReader.h"
#include "engine/ui/Ui.h"
#include "UiFixture.h"

using namespace engine;

using SceneReaderTest = UiFixture;

namespace {
// The values are picked to be told apart after loading: fields left out here are checked for their
// defaults, and "touch" comes first in the file but has the highest z.
const char* kEveryType = R"({
  "type": "Layer", "name": "Trash2", "size": [640, 736],
  "children": [
    {"type": "Widget", "name": "front", "size": [640, 736], "opacity": 200, "children": [
      {"type": "ImageView", "name": "touch", "tag": 3, "position": [320, 300], "size": [120, 90],
       "file": "trash.png", "touchEnabled": true, "opacity": 0, "z": 2, "rotation": 15,
       "scale": 2, "scaleY": 0.5, "color": [10, 20, 30], "cascadeOpacity": false},
      {"type": "Button", "name": "ok", "position": [320, 80], "anchor": [0.5, 1],
       "file": "button.png", "pressedFile": "button_on.png", "disabledFile": "button_off.png",
       "nineSlice": {"enabled": true, "insets": [10, 12, 10, 8]}, "size": [190, 80],
       "title": {"text": "OK", "font": "mgenplus-1c-regular.ttf", "size": 28, "color": [1, 2, 3]}},
      {"type": "Text", "name": "label", "visible": false,
       "text": {"string": "Hi", "font": "f.ttf", "size": 30, "color": [200, 100, 0]}},
      {"type": "Sprite", "name": "deco", "file": "button.png", "z": -1},
      {"type": "ParticleSystemQuad", "name": "particle", "file": "star.plist", "position": [5, 6]},
      {"type": "ParticleSystemQuad", "name": "nothing", "file": "missing.plist"},
      {"type": "Node", "name": "plain", "cascadeColor": true}
    ]},
    {"type": "ScrollView", "name": "scroll", "size": [200, 100], "innerSize": [400, 300],
     "direction": "both", "bounce": true, "clipping": false, "touchEnabled": true, "children": [
      {"type": "ImageView", "name": "map", "file": "trash.png"}
    ]},
    {"type": "ListView", "name": "ListView", "size": [300, 200], "children": [
      {"type": "Widget", "name": "1", "size": [300, 50]},
      {"type": "Widget", "name": "2", "size": [300, 50]}
    ]}
  ]
})";
}  // namespace

TEST_F(SceneReaderTest, EveryNodeTypeAndFieldBuildsTheExpectedTree) {
    // The picture sizes matter below: 64 x 32 becomes the size of "map", while 50 x 40 becomes the
    // size of "deco" and the base for the button's cap insets.
    png("trash.png", 64, 32);
    png("button.png", 50, 40);
    resource("star.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>duration</key><real>-1</real></dict></plist>");
    resource("Trash2.csb", kEveryType);

    // This local hides the other root, the one whose path() the bad-file test uses.
    Node* root = SceneReader::createNodeWithFile("Trash2.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(dynamic_cast<Layer*>(root), nullptr);
    EXPECT_EQ(root->getName(), "Trash2");
    EXPECT_EQ(root->getContentSize(), Size(640, 736));
    // The description doesn't mention cascading for the layer, so this is the default. The same
    // goes for "front", whereas "touch" turns it off explicitly.
    EXPECT_TRUE(root->isCascadeOpacityEnabled());

    auto* front = SceneReader::findNode<ui::Widget>(root, "front", "Trash2.csb");
    ASSERT_NE(front, nullptr);
    EXPECT_FALSE(front->isTouchEnabled());
    EXPECT_TRUE(front->isCascadeOpacityEnabled());
    std::vector<std::string> order;
    for (Node* child : front->getChildren()) order.push_back(child->getName());
    // Sorted by z, with file order kept among equals: deco has -1, the five nodes without a z stay
    // as written, and touch has 2.
    EXPECT_EQ(order, (std::vector<std::string>{"deco", "ok", "label", "particle", "nothing", "plain", "touch"}));

    auto* touch = SceneReader::findNode<ui::ImageView>(root, "front/touch", "Trash2.csb");
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->getTag(), 3);
    EXPECT_EQ(touch->getPosition(), Vec2(320, 300));
    EXPECT_EQ(touch->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(touch->getContentSize(), Size(120, 90));  // the file's size over the picture's
    EXPECT_EQ(touch->getRenderFile(), "trash.png");
    EXPECT_TRUE(touch->isTouchEnabled());
    EXPECT_EQ(touch->getOpacity(), 0);
    EXPECT_EQ(touch->getDisplayedOpacity(), 0);
    EXPECT_EQ(touch->getLocalZOrder(), 2);
    EXPECT_EQ(touch->getRotation(), 15);
    EXPECT_EQ(touch->getScaleX(), 2);
    // "scale" sets both axes and "scaleY" then replaces one of them: 2 and 0.5 give x 2, y 0.5.
    EXPECT_EQ(touch->getScaleY(), 0.5f);
    EXPECT_EQ(touch->getColor(), Color3B(10, 20, 30));
    EXPECT_FALSE(touch->isCascadeOpacityEnabled());

    auto* ok = SceneReader::findNode<ui::Button>(root, "front/ok", "Trash2.csb");
    ASSERT_NE(ok, nullptr);
    // The file has no "touchEnabled" for this button: buttons take touches by default, while the
    // plain widget "front" above does not.
    EXPECT_TRUE(ok->isTouchEnabled());
    EXPECT_EQ(ok->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(ok->getNormalFile(), "button.png");
    EXPECT_EQ(ok->getPressedFile(), "button_on.png");
    EXPECT_EQ(ok->getDisabledFile(), "button_off.png");
    EXPECT_TRUE(ok->isScale9Enabled());
    // The insets are margins from the edges, but the getter returns the stretchable middle: with a
    // 50 x 40 picture, 50 - 10 - 10 = 30 wide and 40 - 12 - 8 = 20 high, starting at (10, 12).
    EXPECT_EQ(ok->getCapInsets(), Rect(10, 12, 30, 20));
    EXPECT_EQ(ok->getContentSize(), Size(190, 80));
    EXPECT_EQ(ok->getTitleText(), "OK");
    EXPECT_EQ(ok->getTitleFontName(), "mgenplus-1c-regular.ttf");
    EXPECT_EQ(ok->getTitleFontSize(), 28);
    EXPECT_EQ(ok->getTitleColor(), Color3B(1, 2, 3));
    EXPECT_EQ(ok->getDisplayedOpacity(), 200);  // the panel cascades

    auto* label = SceneReader::findNode<ui::Text>(root, "front/label", "Trash2.csb");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->getString(), "Hi");
    EXPECT_EQ(label->getFontName(), "f.ttf");
    // The file gives no size, so it follows from the text: two characters at font size 30 measure
    // 30 by 37.5, which is 1.25 times the font size.
    EXPECT_EQ(label->getContentSize(), Size(30, 37.5f));
    // The file's colour has three parts; alpha is filled in as 255.
    EXPECT_EQ(label->getTextColor(), Color4B(200, 100, 0, 255));

    auto* deco = SceneReader::findNode<Sprite>(root, "front/deco", "Trash2.csb");
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(deco->getContentSize(), Size(50, 40));
    EXPECT_EQ(deco->getLocalZOrder(), -1);

    auto* particle = SceneReader::findNode<ParticleSystemQuad>(root, "front/particle", "Trash2.csb");
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getFile(), "star.plist");
    EXPECT_EQ(particle->getPosition(), Vec2(5, 6));
    auto* nothing = SceneReader::findNode<ParticleSystemQuad>(root, "front/nothing", "Trash2.csb");
    ASSERT_NE(nothing, nullptr);  // kept, so that code stopping it finds it
    // The line must name the scene file, the node and the particle file, which is what someone
    // needs to find the bad entry.
    EXPECT_TRUE(logged({"Trash2.csb", "nothing", "missing.plist"}));
    EXPECT_TRUE(SceneReader::findNode(root, "front/plain", "Trash2.csb")->isCascadeColorEnabled());

    auto* scroll = SceneReader::findNode<ui::ScrollView>(root, "scroll", "Trash2.csb");
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getViewSize(), Size(200, 100));
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(400, 300));
    EXPECT_EQ(scroll->getDirection(), ui::ScrollView::Direction::BOTH);
    EXPECT_TRUE(scroll->isBounceEnabled());
    EXPECT_FALSE(scroll->isClippingEnabled());
    EXPECT_TRUE(scroll->isTouchEnabled());
    auto* map = SceneReader::findNode<ui::ImageView>(root, "scroll/map", "Trash2.csb");
    ASSERT_NE(map, nullptr);
    // Children of a scroll view are placed in its inner container, yet the path "scroll/map"
    // doesn't mention that container. findNode() has to step through it.
    EXPECT_EQ(map->getParent(), scroll->getInnerContainer());
    EXPECT_EQ(map->getContentSize(), Size(64, 32));

    auto* list = SceneReader::findNode<ui::ListView>(root, "ListView", "Trash2.csb");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(1)->getName(), "2");
    // The last path part is a name and not an index: the item called "1" is the one at index 0.
    EXPECT_EQ(SceneReader::findNode(root, "ListView/1", "Trash2.csb"), list->getItem(0));
}

TEST_F(SceneReaderTest, BadFilesGiveNullWithTheFileAndPlaceLogged) {
    struct Case {
        const char* content;  // nullptr: no file
        const char* place;
    };
    // A place is written as a path into the JSON, with indexes from 0: /children/1/type is the
    // type of the second child, the first one being valid. The last two rows have a field the type
    // doesn't take and an array that is too short.
    const std::vector<Case> cases = {
        {nullptr, "scene file not found"},
        {"{\"type\": ", "not JSON"},
        {R"({"type": "Node", "children": [{"type": "Node"}, {"type": "Label"}]})", "/children/1/type"},
        {R"({"type": "ImageView", "title": {"text": "x"}})", "/title"},
        {R"({"type": "Node", "position": [1]})", "/position"},
    };
    for (const Case& c : cases) {
        // Without this, a line left by an earlier case could satisfy the check, since the file
        // name is the same throughout.
        Log::clear();
        std::string path = root.path() + "res/Bad.csb";
        // The file has to be absent for the nullptr case. When there is nothing to delete the call
        // just fails, which doesn't matter here.
        std::remove(path.c_str());
        if (c.content) resource("Bad.csb", c.content);
        EXPECT_EQ(SceneReader::createNodeWithFile("Bad.csb"), nullptr) << (c.content ? c.content : "(none)");
        EXPECT_TRUE(logged({"Bad.csb", c.place})) << c.place;
    }
}

// Building and copying recurse once per level: trees past the limit are refused wherever they
// come from, with one line.
TEST_F(SceneReaderTest, TreesDeeperThanTheLimitAreNeitherBuiltNorCopied) {
    std::string text;
    // 99,999 opened nodes plus the innermost one make 100,000 levels, enough to endanger the stack
    // if the reader recursed through them before checking the depth.
    for (int i = 1; i < 100000; ++i) text += R"({"type": "Node", "children": [)";
    text += R"({"type": "Node"})";
    for (int i = 1; i < 100000; ++i) text += "]}";
    resource("Deep.csb", text);
    EXPECT_EQ(SceneReader::createNodeWithFile("Deep.csb"), nullptr);
    // Compares the whole log, so a second line, for example one per level, would fail. "not read"
    // marks a refusal while reading the file; the description made in code ends in "not built".
    EXPECT_EQ(Log::lines(), std::vector<std::string>{"Deep.csb: nodes nested deeper than 100 levels; not read"});

    // A description made in code: 100 levels build, 101 do not.
    for (int levels : {100, 101}) {
        SCOPED_TRACE(levels);
        Log::clear();
        SceneFileNode description = SceneFileNode::withDefaults(SceneFileNode::Type::Widget);
        SceneFileNode* last = &description;
        for (int i = 1; i < levels; ++i) {
            last->children.push_back(SceneFileNode::withDefaults(SceneFileNode::Type::Widget));
            // The pointer stays valid because each children vector receives a single element and
            // so never moves it. The loop adds levels - 1 nodes below the top one.
            last = &last->children.back();
        }
        Node* built = SceneReader::createNode(description, "Code.csb");
        if (levels == 100) {
            ASSERT_NE(built, nullptr) << Log::lines().size();
            EXPECT_FALSE(built->isTreeDeeperThan(100));
            // Together with the line above this fixes the depth at exactly 100.
            EXPECT_TRUE(built->isTreeDeeperThan(99));
            // The copy of a tree at the limit is whole; one level more and it is refused.
            auto* copy = dynamic_cast<ui::Widget*>(built)->clone();
            ASSERT_NE(copy, nullptr);
            EXPECT_FALSE(copy->isTreeDeeperThan(100));
            EXPECT_TRUE(copy->isTreeDeeperThan(99));
            auto* top = ui::Widget::create();
            top->setName("top");
            // Adding a parent makes 101 levels. addChild() accepts that; it is clone() that
            // refuses.
            top->addChild(built);
            EXPECT_EQ(top->clone(), nullptr);
            // As the log was cleared before building, this also shows that the build and the first
            // copy, both at the limit, logged nothing.
            EXPECT_EQ(Log::lines(),
                      std::vector<std::string>{"Widget::clone: \"top\" has more than 100 levels; not copied"});
        } else {
            EXPECT_EQ(built, nullptr);
            EXPECT_EQ(Log::lines(), std::vector<std::string>{"Code.csb: nodes nested deeper than 100 levels; not built"});
        }
    }
}

TEST_F(SceneReaderTest, MissingNodesAndWrongTypesAreLoggedWithFileAndPath) {
    resource("GameScene.csb", R"({"type": "Node", "children": [{"type": "Node", "name": "header",
      "children": [{"type": "Sprite", "name": "right"}]}]})");
    Node* root = SceneReader::createNodeWithFile("GameScene.csb");
    ASSERT_NE(root, nullptr);
    // An empty path means the starting node itself.
    EXPECT_EQ(SceneReader::findNode(root, "", "GameScene.csb"), root);
    EXPECT_EQ(SceneReader::findNode(root, "header/left", "GameScene.csb"), nullptr);
    EXPECT_TRUE(Log::contains("GameScene.csb: no node \"header/left\""));
    EXPECT_EQ(SceneReader::findNode(root, "header/right/deeper", "GameScene.csb"), nullptr);
    // "header/right" exists and only the last step fails, but the log still gives the full path
    // asked for.
    EXPECT_TRUE(Log::contains("GameScene.csb: no node \"header/right/deeper\""));
    // The node is found but is no Button: the result is null, and the log gives the type it really
    // has.
    EXPECT_EQ(SceneReader::findNode<ui::Button>(root, "header/right", "GameScene.csb"), nullptr);
    EXPECT_TRUE(Log::contains("GameScene.csb: \"header/right\" is a Sprite"));
}

TEST_F(SceneReaderTest, LoadedWidgetsTakeTapsAtTheirFileBoxes) {
    resource("Panel.csb", R"({"type": "Layer", "children": [{"type": "Widget", "name": "front", "size": [640, 736],
      "children": [{"type": "ImageView", "name": "touch", "position": [320, 300], "size": [120, 90],
                    "touchEnabled": true, "opacity": 0}]}]})");
    Node* root = SceneReader::createNodeWithFile("Panel.csb");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    int taps = 0;
    // The node has opacity 0 and must still take taps, so it can serve as an invisible touch area.
    SceneReader::findNode<ui::Widget>(root, "front/touch", "Panel.csb")->addClickEventListener([&](Ref*) { ++taps; });
    tap(265, 300);  // inside: 260..380
    // 5 units left of the box, whose left edge is 320 - 120 / 2 = 260.
    tap(255, 300);
    EXPECT_EQ(taps, 1);
}

TEST_F(SceneReaderTest, AFileLoadedTwiceGivesTwoIndependentTrees) {
    resource("Twice.csb", R"({"type": "Layer", "children": [
      {"type": "ImageView", "name": "x", "opacity": 0, "touchEnabled": true, "size": [10, 10]}]})");
    Node* first = SceneReader::createNodeWithFile("Twice.csb");
    ASSERT_NE(first, nullptr);
    // The first tree is changed before the second load. Were nodes shared between loads, the
    // second tree would show opacity 255 and have no child called "x".
    first->getChildByName("x")->setOpacity(255);
    first->getChildByName("x")->setName("changed");
    Node* second = SceneReader::createNodeWithFile("Twice.csb");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->getChildByName("x"), nullptr);
    EXPECT_EQ(second->getChildByName("x")->getOpacity(), 0);
    scene->addChild(first);
    scene->addChild(second);
    // With both trees in one scene, each keeps its own child; a shared node could have just one
    // parent.
    EXPECT_EQ(first->getChildrenCount(), 1u);
    EXPECT_EQ(second->getChildrenCount(), 1u);
}
