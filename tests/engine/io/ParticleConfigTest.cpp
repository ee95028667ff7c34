/*
 * Checks how a particle description in plist form becomes a ParticleConfig. Each test writes a
 * small plist below res/, reads it with readFile and compares the fields and the log. The cases go
 * from an empty dict, through values derived from other keys, to values of the wrong kind and
 * files that can't be used. A bad value costs only its own field, while a bad file gives no config
 * at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "IoFixture.h"
#include "engine/io/ParticleConfig.h"

using namespace engine;

namespace {
// Puts the keys into the root dict the reader needs, so a test lists only what it is about.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
           "\n</dict>\n</plist>\n";
}
}  // namespace

class ParticleConfigTest : public IoFixture {};

// Absent keys are normal and must not be logged, unlike keys with a wrong value.
TEST_F(ParticleConfigTest, KeysTheFileLacksKeepTheirDefaults) {
    resource("empty.plist", plist(""));
    std::optional<ParticleConfig> config = ParticleConfig::readFile("empty.plist");
    ASSERT_TRUE(config) << logText();
    EXPECT_EQ(config->duration, ParticleConfig::DURATION_INFINITY);
    EXPECT_EQ(config->maxParticles, 0);
    // With neither a particle count nor a lifespan given, the derived rate stays 0.
    EXPECT_EQ(config->emissionRate, 0.0f);
    EXPECT_EQ(config->textureFileName, "");
    EXPECT_EQ(config->texturePath, "");
    EXPECT_FALSE(config->blendAdditive);
    EXPECT_EQ(config->positionType, ParticleConfig::PositionType::Free);
    EXPECT_EQ(config->emitterMode, ParticleConfig::EmitterMode::Gravity);
    EXPECT_EQ(config->startColor, Color4F(1, 1, 1, 1));
    // The same as the start colour except for alpha, so particles fade out by default.
    EXPECT_EQ(config->finishColor, Color4F(1, 1, 1, 0));
    EXPECT_TRUE(Log::lines().empty()) << logText();
}

TEST_F(ParticleConfigTest, ReadsAStarBurst) {
    // The content is not a picture, and the config is still read: only the path of the texture is
    // worked out here.
    std::string picture = resource("particles/star.png", "not decoded");
    resource("particles/star.plist", plist(R"(
  <key>duration</key><real>0.5</real>
  <key>maxParticles</key><integer>60</integer>
  <key>particleLifespan</key><real>1.5</real>
  <key>particleLifespanVariance</key><real>0.25</real>
  <key>textureFileName</key><string>star.png</string>
  <key>blendFuncSource</key><integer>770</integer>
  <key>blendFuncDestination</key><integer>1</integer>
  <key>positionType</key><integer>2</integer>
  <key>emitterType</key><real>0</real>
  <key>gravityx</key><real>0</real>
  <key>gravityy</key><real>-98.5</real>
  <key>speed</key><real>120</real>
  <key>angle</key><real>90</real>
  <key>angleVariance</key><real>360</real>
  <key>startParticleSize</key><real>32</real>
  <key>finishParticleSize</key><real>4</real>
  <key>startColorRed</key><real>1</real>
  <key>startColorGreen</key><real>0.8</real>
  <key>startColorBlue</key><real>0.2</real>
  <key>startColorAlpha</key><real>1</real>
  <key>sourcePositionVariancex</key><real>10</real>
  <key>sourcePositionVariancey</key><real>5</real>
  <key>radialAccelVariance</key><real>3</real>
)"));
    std::optional<ParticleConfig> config = ParticleConfig::readFile("particles/star.plist");
    ASSERT_TRUE(config) << logText();
    EXPECT_FLOAT_EQ(config->duration, 0.5f);
    EXPECT_EQ(config->maxParticles, 60);
    EXPECT_FLOAT_EQ(config->particleLifespan, 1.5f);
    EXPECT_FLOAT_EQ(config->emissionRate, 40.0f);  // 60 particles over a 1.5 s life
    EXPECT_EQ(config->textureFileName, "star.png");
    // The file names its texture without a folder, and the picture is found beside the plist, in
    // particles/. The name is kept as written and the path is the full one.
    EXPECT_EQ(config->texturePath, picture);
    // No blendAdditive key is in this file; the flag is derived from the blend factors, here with
    // 1 as the destination.
    EXPECT_TRUE(config->blendAdditive);
    EXPECT_EQ(config->positionType, ParticleConfig::PositionType::Grouped);
    EXPECT_EQ(config->gravity, Vec2(0, -98.5f));
    EXPECT_FLOAT_EQ(config->speed, 120.0f);
    EXPECT_FLOAT_EQ(config->angleVariance, 360.0f);
    EXPECT_FLOAT_EQ(config->startSize, 32.0f);
    EXPECT_FLOAT_EQ(config->finishSize, 4.0f);
    EXPECT_FLOAT_EQ(config->startColor.g, 0.8f);
    EXPECT_EQ(config->sourcePositionVariance, Vec2(10, 5));
    EXPECT_FLOAT_EQ(config->radialAccelerationVariance, 3.0f);
}

// The count and lifespan alone would give a rate of 60 / 1.5 = 40, and the destination factor
// alone would turn additive blending on. The file states both results itself, and those win.
TEST_F(ParticleConfigTest, ExplicitKeysWinOverDerivedValues) {
    resource("explicit.plist", plist(R"(
  <key>maxParticles</key><integer>60</integer>
  <key>particleLifespan</key><real>1.5</real>
  <key>emissionRate</key><real>12</real>
  <key>blendFuncDestination</key><integer>1</integer>
  <key>blendAdditive</key><false/>
  <key>textureFileName</key><string>nowhere.png</string>
)"));
    std::optional<ParticleConfig> config = ParticleConfig::readFile("explicit.plist");
    ASSERT_TRUE(config);
    EXPECT_FLOAT_EQ(config->emissionRate, 12.0f);
    EXPECT_FALSE(config->blendAdditive);
    EXPECT_EQ(config->textureFileName, "nowhere.png");
    // A texture that can't be found does not fail the read: the name stays and the path is empty.
    EXPECT_EQ(config->texturePath, "");
}

// Each wrong value falls back to the default of its own field, with a line that names the file and
// the key. maxParticles stands between the wrong ones and is still read.
TEST_F(ParticleConfigTest, WrongKindsOfValuesAreLoggedAndDefaulted) {
    resource("odd.plist", plist(R"(
  <key>duration</key><string>long</string>
  <key>maxParticles</key><integer>20</integer>
  <key>positionType</key><integer>7</integer>
  <key>textureFileName</key><integer>3</integer>
)"));
    std::optional<ParticleConfig> config = ParticleConfig::readFile("odd.plist");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->duration, ParticleConfig::DURATION_INFINITY);
    EXPECT_EQ(config->maxParticles, 20);
    // 7 is a number but none of the known position types, so this is a check of the range and not
    // of the kind.
    EXPECT_EQ(config->positionType, ParticleConfig::PositionType::Free);
    EXPECT_EQ(config->textureFileName, "");
    EXPECT_TRUE(logged({"odd.plist", "\"duration\" is not a number"})) << logText();
    EXPECT_TRUE(logged({"odd.plist", "positionType", "7"})) << logText();
    EXPECT_TRUE(logged({"odd.plist", "\"textureFileName\" is not a string"})) << logText();
}

// Covers a file that is absent, one that is not well-formed and one that is well-formed but has an
// array where the dict should be.
TEST_F(ParticleConfigTest, MissingOrBrokenFilesGiveNothing) {
    resource("broken.plist", "<plist><dict><key>duration</key>");
    resource("list.plist", "<plist><array/></plist>");
    for (const char* file : {"missing.plist", "broken.plist", "list.plist"}) {
        SCOPED_TRACE(file);
        // Cleared for each file, so the message has to come from this read.
        Log::clear();
        EXPECT_FALSE(ParticleConfig::readFile(file));
        EXPECT_TRUE(logged({file})) << logText();
    }
}
