/*
 * Checks that components built from a scene file return null, and name the file in the log, when
 * that file is absent or lacks a key they need.
 */
#include <functional>

#include "app/BonusLayer.h"
#include "app/BonusScene.h"
#include "app/CreditScene.h"
#include "app/KeyBoardLayer.h"
#include "app/ResultLayer.h"
#include "ComponentFixture.h"

namespace {

class MissingSceneFilesTest : public ComponentFixture {};

TEST_F(MissingSceneFilesTest, EachComponentFailsWithALineNamingItsFile) {
    struct Case {
        const char* file;
        // Each entry reduces its own create() to a bool, so that unrelated component types fit in
        // one table.
        std::function<bool()> create;
    };
    const Case cases[] = {
        {"ResultLayer.csb", [] { return ResultLayer::create() != nullptr; }},
        {"CreditScene.csb", [] { return CreditScene::create() != nullptr; }},
        {"BonusScene.csb", [] { return BonusScene::create() != nullptr; }},
        {"BonusLayer.csb", [] { return BonusLayer::create() != nullptr; }},
        {"KeyBoardLayer.csb", [] { return KeyBoardLayer::create() != nullptr; }},
    };
    // Only the empty extra folder is searched.
    engine::FileUtils::getInstance().setSearchPaths({extra.path()});
    for (const Case& c : cases) {
        // Clearing first means that the line found below was logged by this component and not by
        // an earlier one.
        engine::Log::clear();
        EXPECT_FALSE(c.create()) << c.file;
        EXPECT_TRUE(logged({c.file})) << c.file;
    }
    // A scene that cannot be built leaves the scene manager where it was.
    EXPECT_EQ(SceneManager::getInstance()->scene(SceneManager::CREDIT), nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getMainLayer(), nullptr);
}

TEST_F(MissingSceneFilesTest, AKeypadWithoutADigitKeyIsNotBuilt) {
    // The shipped file is read before the altered copy is written to the extra folder; that copy
    // has to be found first for the test to hold.
    std::string file = engine::FileUtils::getInstance().getStringFromFile(
        engine::FileUtils::getInstance().fullPathForFilename(KeyBoardLayer::LAYER_NAME));
    ASSERT_FALSE(file.empty());
    // The "7" key loses its tag.
    std::string::size_type at = file.find("\"tag\": 7");
    ASSERT_NE(at, std::string::npos);
    // Eight characters are the length of the searched text, so only the tag changes, from 7 to 17,
    // and the rest of the file still parses.
    file.replace(at, 8, "\"tag\": 17");
    extra.write(KeyBoardLayer::LAYER_NAME, file);
    EXPECT_EQ(KeyBoardLayer::create(), nullptr);
    EXPECT_TRUE(logged({"KeyBoardLayer.csb", "tag 7"}));
}

}  // namespace
