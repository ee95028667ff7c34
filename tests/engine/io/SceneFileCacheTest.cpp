// The scene files' trees are read once per process: a file built again is built from its
// remembered tree, forgotten by every change FileUtils hears of that may concern the file, kept
// through the changes that cannot; and a build from the tree is the build from the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "IoFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Node.h"
#include "engine/io/SceneFileCache.h"
#include "engine/io/SceneFileReader.h"
#include "engine/io/SceneReader.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The name goes into the JSON unescaped, so it must hold no quote or backslash. The one child,
// front, gives tests something below the root to check.
std::string scene(const std::string& rootName) {
    return R"({"type": "Layer", "name": ")" + rootName +
           R"(", "size": [640, 736], "children": [{"type": "Widget", "name": "front"}]})";
}

// Every state that a build sets, one line per node, children in order.
void describeTree(const Node* node, int depth, std::ostringstream& out) {
    // The type and the resource name come from describe(); the rest is read through the node's
    // getters.
    const Node::Description d = node->describe();
    // Indenting by two spaces a level puts the depth into the text, so a node hung under another
    // parent makes the comparison fail. Opacity and colour are cast to int because a byte streamed
    // as it is would print as a character.
    out << std::string(2 * depth, ' ') << d.type << " \"" << node->getName() << "\" \"" << d.resource
        << "\" tag=" << node->getTag() << " pos=" << node->getPosition().x << "," << node->getPosition().y
        << " anchor=" << node->getAnchorPoint().x << "," << node->getAnchorPoint().y
        << " size=" << node->getContentSize().width << "x" << node->getContentSize().height
        << " scale=" << node->getScaleX() << "," << node->getScaleY() << " rotation=" << node->getRotation()
        << " visible=" << node->isVisible() << " opacity=" << int(node->getOpacity())
        << " color=" << int(node->getColor().r) << "," << int(node->getColor().g) << "," << int(node->getColor().b)
        << " z=" << node->getLocalZOrder() << " cascade=" << node->isCascadeOpacityEnabled()
        << node->isCascadeColorEnabled();
    // A failed cast gives null and adds nothing, so a plain node's line simply ends after the
    // cascade flags.
    if (const auto* widget = dynamic_cast<const ui::Widget*>(node)) out << " touch=" << widget->isTouchEnabled();
    if (const auto* scroll = dynamic_cast<const ui::ScrollView*>(node)) {
        out << " inner=" << scroll->getInnerContainerSize().width << "x" << scroll->getInnerContainerSize().height
            << " direction=" << int(scroll->getDirection()) << " bounce=" << scroll->isBounceEnabled()
            << " clipping=" << scroll->isClippingEnabled();
    }
    out << "\n";
    // Children follow their parent in stored order, so two siblings that change places give a
    // different text.
    for (const Node* child : node->getChildren()) describeTree(child, depth + 1, out);
}

// A null root gets a text of its own, so a failed build shows as a readable mismatch instead of a
// crash.
std::string describeTree(const Node* root) {
    if (!root) return "(no tree)";
    std::ostringstream out;
    describeTree(root, 0, out);
    return out.str();
}

// The build as it was before trees were remembered: the file read and parsed for this build.
Node* buildFromTheFile(const std::string& file) {
    // This goes straight to SceneFileReader and leaves SceneFileCache alone, which makes it the
    // yardstick for builds from a tree. The description is freed on return while the node lives
    // on.
    std::unique_ptr<SceneFileNode> description = SceneFileReader::readFile(file);
    return description ? SceneReader::createNode(*description, file) : nullptr;
}

}  // namespace

// Each test starts with res/Close.csb on disk, its root named "first", and nothing built from it
// yet. Builds ask for the bare name, changes are noted by the full path.
class SceneFileCacheTest : public IoFixture {
protected:
    // The base is set up first because resource() belongs to it.
    void SetUp() override {
        IoFixture::SetUp();
        path = resource("Close.csb", scene("first"));
    }

    // The root's name of a build of the file, as a layer builds it.
    static std::string built(const std::string& file = "Close.csb") {
        // Returning the name lets a test compare plain strings; a null root gives a text that no
        // scene here uses as a name.
        Node* root = SceneReader::createNodeWithFile(file);
        return root ? root->getName() : "(nothing built)";
    }
    // Replaces the text behind FileUtils' back: only a remembered tree still says "first".
    static void replaceUnnoticed(const std::string& file, const std::string& text) {
        // The stream is a temporary, so the text is flushed and the file closed when this
        // statement ends, before the next build can read it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    // The full path of Close.csb, used both to write the file directly and to tell FileUtils of a
    // change.
    std::string path;
};

TEST_F(SceneFileCacheTest, EveryChangeThatMayConcernTheFileReadsItAnew) {
    // The actions are stored and run later, one per turn of the loop; they capture by reference,
    // so they must not outlive the test body.
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    // Taken once, before the loop. The last case replaces the instance, so a case that uses this
    // reference has to come before that one.
    FileUtils& files = FileUtils::getInstance();
    const std::vector<Case> cases = {
        {"noted for the file", [&] { files.noteFileChanged(path); }},
        {"noted by a name from the resource root", [&] { files.noteFileChanged("res/Close.csb"); }},
        {"noted for its folder", [&] { files.noteFileChanged(root.path() + "res/"); }},
        {"written through FileUtils", [&] { files.writeStringToFile(scene("second"), path); }},
        {"renamed over through FileUtils",
         [&] {
             // The new file is written unnoticed too, so the rename is the one change that
             // FileUtils hears of.
             replaceUnnoticed(root.path() + "res/Next.csb", scene("second"));
             files.renameFile(root.path() + "res/Next.csb", path);
         }},
        {"removed through FileUtils, then put back unnoticed",
         [&] {
             // An ASSERT in a lambda leaves just the lambda, not the test; the builds after make()
             // still run.
             ASSERT_TRUE(files.removeFile(path));
             replaceUnnoticed(path, scene("second"));
         }},
        {"kept aside through FileUtils, then put back unnoticed",
         [&] {
             std::string problem;
             // An empty result counts as failure, and problem then carries the reason for the
             // message.
             ASSERT_FALSE(files.keepAside(path, "old", problem).empty()) << problem;
             replaceUnnoticed(path, scene("second"));
         }},
        {"a search path added", [&] { files.addSearchPath("elsewhere"); }},
        {"the search paths set again",
         [&] {
             // Setting an equal list must count as a change as well. The copy keeps the argument
             // apart from the list that is being replaced.
             const std::vector<std::string> paths = files.getSearchPaths();
             files.setSearchPaths(paths);
         }},
        {"the resource root set again", [&] { files.setResourceRoot(files.getResourceRoot()); }},
        {"the writable folder set", [&] { files.setWritablePath(root.path() + "data"); }},
        {"FileUtils started anew, as in a new process",
         [&] {
             // The new instance needs its root and search folder again, or the bare name Close.csb
             // would not be found.
             FileUtils::destroyInstance();
             FileUtils::getInstance().setResourceRoot(root.path());
             FileUtils::getInstance().addSearchPath("res");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The case before left "second" on disk and remembered. Getting "first" on the next line
        // shows that a write through resource() drops that tree as well.
        resource("Close.csb", scene("first"));
        ASSERT_EQ(built(), "first");
        // From here the disk says "second" and the tree says "first", so the name of a build tells
        // which of the two it came from.
        replaceUnnoticed(path, scene("second"));
        EXPECT_EQ(built(), "first") << "the tree is remembered";
        c.make();
        EXPECT_EQ(built(), "second");
        EXPECT_EQ(built(), "second") << "and the new one remembered";
    }
}

TEST_F(SceneFileCacheTest, ChangesThatCannotConcernTheFileKeepItsTree) {
    FileUtils& files = FileUtils::getInstance();
    const std::string writable = root.path() + "data/";
    // Set before the first build, because setting the writable folder itself forgets the trees, as
    // the test above checks.
    files.setWritablePath(writable);
    // Paths must be compared by whole parts, not as bare strings: "res/Close" begins
    // "res/Close.csb" and "re" begins "res/", yet neither is the file or a folder that holds it.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a file beside it", [&] { resource("Other.csb", scene("other")); }},
        {"a path its own begins with", [&] { files.noteFileChanged(root.path() + "res/Close"); }},
        {"a path that begins with its own", [&] { files.noteFileChanged(path + ".bak"); }},
        {"a folder named like the start of its folder", [&] { files.noteFileChanged(root.path() + "re"); }},
        {"a save in the writable folder", [&] { files.writeStringToFile("saved", writable + "UserDefault.xml"); }},
        {"a file outside every searched folder", [&] { files.noteFileChanged("/nowhere/Close.csb"); }},
    };
    // One build for all the cases: the tree is not renewed between them, so once it is lost the
    // later cases fail too.
    ASSERT_EQ(built(), "first");
    replaceUnnoticed(path, scene("second"));
    for (const auto& [change, make] : cases) {
        SCOPED_TRACE(change);
        make();
        EXPECT_EQ(built(), "first");
    }
    // The first case wrote Other.csb; keeping the tree of Close.csb must not hide a new file
    // beside it.
    EXPECT_EQ(built("Other.csb"), "other");
}

TEST_F(SceneFileCacheTest, NamesThatResolveOtherwiseFindTheirOwnFile) {
    FileUtils& files = FileUtils::getInstance();
    // By an absolute name, outside every searched folder.
    testsupport::TempDir elsewhere;
    // The same file name as in res, in another folder: the two must not share a tree.
    const std::string outside = elsewhere.write("Close.csb", scene("outside"));
    EXPECT_EQ(built(outside), "outside");
    replaceUnnoticed(outside, scene("outside again"));
    EXPECT_EQ(built(outside), "outside");
    files.noteFileChanged(outside);
    EXPECT_EQ(built(outside), "outside again");

    // By a name with a ".." part, forgotten by the change of the file it names.
    resource("sub/placeholder.txt", "");
    // The placeholder exists to create the folder sub, since a file system may refuse to walk
    // through a missing folder even when ".." follows.
    EXPECT_EQ(built("sub/../Close.csb"), "first");
    replaceUnnoticed(path, scene("second"));
    // The change is noted under the plain path while the build used "sub/..", so both spellings
    // must lead to the same tree.
    files.noteFileChanged(path);
    EXPECT_EQ(built("sub/../Close.csb"), "second");

    // A file of the name put in an earlier search folder shadows the remembered one.
    files.addSearchPath("early", true);
    // Adding the folder drops the trees, so this build reads "second" from res and remembers it
    // before early/Close.csb exists. A tree found by the bare name alone would then hide the new
    // file.
    EXPECT_EQ(built(), "second");
    root.write("early/Close.csb", scene("early"));
    EXPECT_EQ(built(), "early");
}

TEST_F(SceneFileCacheTest, MissingAndBadFilesAreLoggedAtEveryReadAndNeverRemembered) {
    resource("Bad.csb", R"({"type": "Layer", "visble": false})");
    // Two rounds, because a remembered failure would show in the second one as missing log lines.
    for (int read = 1; read <= 2; ++read) {
        SCOPED_TRACE(read);
        Log::clear();
        EXPECT_EQ(SceneReader::createNodeWithFile("Missing.csb"), nullptr);
        EXPECT_EQ(SceneReader::createNodeWithFile("Bad.csb"), nullptr);
        EXPECT_EQ(Log::lines(), (std::vector<std::string>{"Missing.csb: scene file not found",
                                                          "Bad.csb: /visble: unknown field"}));
    }
    // SetUp writes Close.csb but builds nothing, so even one entry here would come from a failed
    // read.
    EXPECT_EQ(SceneFileCache::getInstance().size(), 0u);
    // Put right behind FileUtils' back: nothing bad was remembered, so the next read sees it.
    replaceUnnoticed(root.path() + "res/Bad.csb", scene("mended"));
    EXPECT_EQ(built("Bad.csb"), "mended");
}

TEST_F(SceneFileCacheTest, ATreeInHandStaysWholeWhenItIsForgotten) {
    std::shared_ptr<const SceneFileNode> held = SceneFileCache::getInstance().tree("Close.csb");
    ASSERT_TRUE(held);
    // Compares the pointers, not the contents: the same object must come back.
    EXPECT_EQ(SceneFileCache::getInstance().tree("Close.csb"), held) << "one tree, read once";
    // The file changes and then the whole cache goes; the share in held must keep the old tree
    // alive through both.
    resource("Close.csb", scene("second"));
    SceneFileCache::destroyInstance();
    EXPECT_EQ(held->name, "first");
    ASSERT_EQ(held->children.size(), 1u);
    EXPECT_EQ(held->children[0].name, "front");
    // A new cache starts empty, so this build reads the changed file.
    EXPECT_EQ(built(), "second");
}

// Every type and field, and a build changed after it was made: the next build is the file's.
TEST_F(SceneFileCacheTest, ABuildFromTheTreeIsTheBuildFromTheFile) {
    // The particle file is supplied, while the pictures named below are not, so that builds leave
    // log lines to compare.
    resource("star.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>duration</key><real>-1</real></dict></plist>");
    resource("Every.csb", R"({
      "type": "Layer", "name": "Every", "size": [640, 736], "cascadeOpacity": false,
      "children": [
        {"type": "Widget", "name": "front", "tag": 3, "size": [640, 736], "touchEnabled": true, "z": -2,
         "children": [
           {"type": "ImageView", "name": "touch", "position": [320.5, 100], "anchor": [0, 1], "size": [190, 80],
            "scale": 2, "scaleY": -1, "rotation": 45, "opacity": 128, "color": [255, 0, 10], "z": 7,
            "file": "missing.png", "nineSlice": {"enabled": true, "insets": [4, 5, 6, 7]}},
           {"type": "Button", "name": "ok", "file": "btn.png", "pressedFile": "btn_on.png",
            "title": {"text": "OK", "font": "f.ttf", "size": 28, "color": [0, 0, 0]}},
           {"type": "Text", "name": "label", "size": [200, 40], "text": {"string": "Hello", "size": 22}},
           {"type": "ParticleSystemQuad", "name": "particle", "file": "star.plist"},
           {"type": "Sprite", "name": "deco", "file": "deco.png", "visible": false},
           {"type": "Node", "name": "plain", "cascadeColor": true}
         ]},
        {"type": "ScrollView", "name": "scroll", "size": [640, 300], "innerSize": [2560, 300],
         "direction": "both", "bounce": true, "clipping": false,
         "children": [{"type": "ImageView", "name": "map", "file": "map.png"}]},
        {"type": "ListView", "name": "list", "size": [300, 200],
         "children": [{"type": "Widget", "name": "1", "size": [300, 50]}, {"type": "Node", "name": "not an item"}]}
      ]})");
    // Without this the lines kept for comparison could include some from before the build.
    Log::clear();
    const std::string fromTheFile = describeTree(buildFromTheFile("Every.csb"));
    const std::vector<std::string> fileLog = Log::lines();

    // The first build through the cache reads the file and remembers the tree.
    Node* first = SceneReader::createNodeWithFile("Every.csb");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(describeTree(first), fromTheFile);
    // What a layer does to its nodes stays in that build.
    first->setName("renamed");
    // Child 0 is front: it is moved and loses its six children, which would show in the second
    // build if nodes and tree shared them.
    first->getChildren().at(0)->setPosition(Vec2(5, 5));
    first->getChildren().at(0)->removeAllChildren();

    // The missing pictures are logged once per texture cache: a fresh one logs them again.
    TextureCache::destroyInstance();
    Log::clear();
    Node* second = SceneReader::createNodeWithFile("Every.csb");
    EXPECT_EQ(describeTree(second), fromTheFile);
    EXPECT_EQ(Log::lines(), fileLog) << "the lines of a build from the file";
    // Two builds by name leave one tree, and the direct build from the file adds none.
    EXPECT_EQ(SceneFileCache::getInstance().size(), 1u);
}

// The shipped files, each built once to remember it and again from its tree.
TEST_F(SceneFileCacheTest, EveryShippedSceneFileBuildsFromItsTreeAsFromTheFile) {
    const std::string source = TARNWICK_SOURCE_DIR;
    // Set before the loop, since setting the root forgets the trees and the count at the end needs
    // them all.
    FileUtils::getInstance().setResourceRoot(source);
    std::vector<std::string> sceneFiles;
    for (const auto& entry : fs::recursive_directory_iterator(source + "/res")) {
        if (entry.is_regular_file() && entry.path().extension() == ".csb") sceneFiles.push_back(entry.path().string());
    }
    // A wrong or empty folder would let the loop pass without checking anything.
    ASSERT_GT(sceneFiles.size(), 500u);
    for (const std::string& file : sceneFiles) {
        SCOPED_TRACE(file);
        const std::string fromTheFile = describeTree(buildFromTheFile(file));
        // Two failed builds would both read "(no tree)" and compare equal, so a null has to stop
        // the test here.
        ASSERT_NE(fromTheFile, "(no tree)");
        // The node is not used; this build is there to put the tree into the cache for the next
        // line.
        SceneReader::createNodeWithFile(file);
        EXPECT_EQ(describeTree(SceneReader::createNodeWithFile(file)), fromTheFile);
        // Lets go of the nodes from this file's three builds, so they don't pile up over hundreds
        // of files. It must come after the comparison, which still reads them.
        AutoreleasePool::getInstance().clear();
    }
    // Full paths are distinct names, so there is one tree per file, and none may have been dropped
    // on the way.
    EXPECT_EQ(SceneFileCache::getInstance().size(), sceneFiles.size());
}
