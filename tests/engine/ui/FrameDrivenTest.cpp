// The video player and the particle system, both driven by simulated frames.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/ParticleSystemQuad.h"
#include "engine/ui/VideoPlayer.h"
#include "UiFixture.h"

using namespace engine;
using VideoEvent = ui::VideoPlayer::EventType;

namespace {
// Most significant byte first, as MP4 boxes store their numbers: 600 is 0x00000258 and gives the
// bytes 00 00 02 58.
std::string be32(uint32_t v) {
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
    return s;
}
// The size field counts its own 4 bytes and the 4 of the type, hence the 8: box("udta", "xx") is
// 10 bytes long and says 10.
std::string box(const std::string& type, const std::string& body) { return be32(static_cast<uint32_t>(8 + body.size())) + type + body; }

// ftyp, then moov holding another box before a version-0 mvhd.
std::string mp4(uint32_t timescale, uint32_t duration) {
    // The body is 100 bytes: version and flags, two zero dates, time scale, duration, then 80
    // bytes of padding. The length in seconds is duration / timescale, so 1200 / 600 is 2 s.
    std::string mvhd = std::string(4, '\0') + be32(0) + be32(0) + be32(timescale) + be32(duration) + std::string(80, '\0');
    return box("ftyp", "isom" + be32(0)) + box("moov", box("udta", "xx") + box("mvhd", mvhd)) + box("mdat", "data");
}

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body + "\n</dict>\n</plist>\n";
}
}  // namespace

using FrameDrivenTest = UiFixture;

TEST_F(FrameDrivenTest, MovieLengthComesFromTheHeaderAndGarbageIsUnknown) {
    struct Case {
        const char* what;
        std::string bytes;
        double expected;
    };
    // The mvhd box starts at byte 34 (16 of ftyp, 8 of moov header, 10 of udta), which puts the
    // time scale at 54..57 and the duration at 58..61. A cut at 60 leaves the time scale whole and
    // the duration half there.
    std::string truncated = mp4(600, 1200);
    truncated.resize(60);
    const std::vector<Case> cases = {
        {"mvhd 1200 / 600", mp4(600, 1200), 2.0},
        {"mvhd 20.5 s", mp4(1000, 20500), 20.5},
        {"zero time scale", mp4(0, 1200), ui::VideoPlayer::UNKNOWN_LENGTH},
        {"not a movie", "hello, this is text and no boxes at all", ui::VideoPlayer::UNKNOWN_LENGTH},
        {"cut inside the moov box", truncated, ui::VideoPlayer::UNKNOWN_LENGTH},
        {"empty", "", ui::VideoPlayer::UNKNOWN_LENGTH},
    };
    for (const Case& c : cases) {
        // One path is rewritten for each case, so a length remembered by path would fail the next
        // row.
        std::string path = resource("movie.mp4", c.bytes);
        EXPECT_DOUBLE_EQ(ui::VideoPlayer::readMovieLength(path), c.expected) << c.what;
    }
    EXPECT_EQ(ui::VideoPlayer::readMovieLength(root.path() + "missing.mp4"), ui::VideoPlayer::UNKNOWN_LENGTH);
}

TEST_F(FrameDrivenTest, VideoCompletesAfterItsLengthFromTheHeaderOrAsGiven) {
    std::string path = resource("ending_movie.mp4", mp4(600, 1200));  // 2 s
    // -1 stands for no given duration, so the header's 2 s count; 0.5 is set after the file name
    // and must win over the header.
    for (double given : {-1.0, 0.5}) {
        ui::VideoPlayer* player = ui::VideoPlayer::create();
        EXPECT_FALSE(player->isTouchEnabled());
        player->setFileName(path);  // absolute
        if (given > 0) player->setDuration(given);
        std::vector<VideoEvent> events;
        player->addEventListener([&](Ref*, VideoEvent e) { events.push_back(e); });
        scene->addChild(player);
        player->play();
        // Frames are 1/60 s: 0.5 s is 30 frames and 2 s is 120. Checking at length - 1 and again
        // one frame later pins the completion to its exact frame.
        int length = given > 0 ? 30 : 120;
        frames(length - 1);
        EXPECT_EQ(events, std::vector<VideoEvent>{VideoEvent::PLAYING});
        frames(1);
        EXPECT_EQ(events, (std::vector<VideoEvent>{VideoEvent::PLAYING, VideoEvent::COMPLETED}));
        EXPECT_FALSE(player->isPlaying());
        // Taken out while events still exists, because the listener holds a reference to that
        // vector.
        player->removeFromParent();
    }
}

TEST_F(FrameDrivenTest, PausedTimeDoesNotCountAndStopReportsStopped) {
    resource("title.mp4", mp4(10, 10));  // 1 s, by search-path name
    ui::VideoPlayer* player = ui::VideoPlayer::create();
    player->setFileName("title.mp4");
    std::vector<VideoEvent> events;
    player->addEventListener([&](Ref*, VideoEvent e) { events.push_back(e); });
    scene->addChild(player);
    player->play();
    frames(30);
    player->pause();
    // Longer than the whole movie: if paused frames counted, COMPLETED would come during this
    // wait. Only 30 + 29 = 59 of the 60 frames are played, so the player is still running just
    // before stop().
    frames(100);
    player->resume();
    frames(29);
    EXPECT_TRUE(player->isPlaying());
    player->stop();
    // Runs past the point where the movie would have ended, to show that no COMPLETED follows
    // STOPPED.
    frames(10);
    EXPECT_EQ(events, (std::vector<VideoEvent>{VideoEvent::PLAYING, VideoEvent::PAUSED, VideoEvent::PLAYING, VideoEvent::STOPPED}));
}

TEST_F(FrameDrivenTest, UnknownLengthPlaysUntilStoppedAndIsLogged) {
    resource("broken.mp4", "garbage");
    ui::VideoPlayer* player = ui::VideoPlayer::create();
    player->setFileName("broken.mp4");
    // Checked before play(): the unreadable length is reported as soon as the file name is set.
    EXPECT_TRUE(logged({"broken.mp4", "no movie length"}));
    scene->addChild(player);
    player->play();
    frames(600);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(FrameDrivenTest, FiniteParticleSystemStopsAndAutoRemovesThroughTheFrameLoop) {
    resource("star.plist", plist(R"(
  <key>duration</key><real>0.5</real>
  <key>maxParticles</key><integer>60</integer>
  <key>particleLifespan</key><real>0.25</real>
  <key>particleLifespanVariance</key><real>0.25</real>
  <key>blendFuncDestination</key><integer>1</integer>
  <key>positionType</key><integer>1</integer>)"));
    // The RefPtr keeps the system alive after it removes itself from the scene, so the last checks
    // can still read it.
    RefPtr<ParticleSystemQuad> system(ParticleSystemQuad::create("star.plist"));
    ASSERT_TRUE(system);
    EXPECT_TRUE(system->isBlendAdditive());
    EXPECT_EQ(system->getPositionType(), ParticleSystemQuad::PositionType::RELATIVE);
    EXPECT_EQ(system->getTotalParticles(), 60);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 240);  // maxParticles / particleLifespan
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system.get());
    frames(29);
    EXPECT_TRUE(system->isActive());
    frames(1);  // 0.5 s
    EXPECT_FALSE(system->isActive());
    // 240 per second for 0.5 s. The count is a running total, so it may pass the 60 of
    // maxParticles.
    EXPECT_EQ(system->getEmittedCount(), 120);
    // The longest life is 0.25 + 0.25 = 0.5 s, or 30 frames. The system must stay in the scene
    // through the 29th and leave on the 30th, not at the moment emission stops.
    frames(29);  // the last particle lives 0.5 s more
    EXPECT_EQ(system->getParent(), scene);
    frames(1);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(FrameDrivenTest, EndlessSystemRunsUntilStoppedAndResetStartsOver) {
    resource("loop.plist", plist("<key>duration</key><real>-1</real><key>emissionRate</key><real>10</real>"));
    ParticleSystemQuad* system = ParticleSystemQuad::create("loop.plist");
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    frames(600);
    EXPECT_TRUE(system->isActive());
    EXPECT_NEAR(system->getElapsed(), 10.0, 1e-6);
    // No frame runs between stop and reset, so auto-removal must not take the system out of the
    // scene.
    system->stopSystem();
    system->resetSystem();
    frames(6);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParent(), scene);
    // 6 frames are 0.1 s, which at 10 per second is one particle. A count carried over from the
    // first 10 s would be about 100 higher.
    EXPECT_EQ(system->getEmittedCount(), 1);
    EXPECT_EQ(ParticleSystemQuad::create("none.plist"), nullptr);
}
