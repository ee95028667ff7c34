#include "chapters/hotel_night/Opening2.h"

#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "engine/ui/Button.h"
#include "framework/SoundManager.h"

namespace {
constexpr int OPENING_SEEN = 2125;
}  // namespace

Opening2* Opening2::create() { return engine::finishCreate(new Opening2()); }

bool Opening2::init() {
    Opening2* self = this;
    if (!initChapterOpening(
            LAYER_NAME, "View7 3.png", "View7 4.png", [self] { self->close(); }, [self] { self->waitForTap(); }))
        return false;
    // Out of reach until the first panel's tap.
    skip->setVisible(false);
    skip->getTitleRenderer()->enableShadow(engine::Color4B::BLACK, engine::Size(2, -2), 0);
    return true;
}

void Opening2::waitForTap() {
    Opening2* self = this;
    setWidgetEvent(views.at(0), [self] { self->start(); });
}

void Opening2::start() {
    if (started || closing) return;
    started = true;
    skip->setVisible(true);
    views.at(0)->setTouchEnabled(false);
    nextScene();
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
}

void Opening2::nextScene() {
    Opening2* self = this;
    panAndSchedule("View6", "View8", [self] { self->close(); });
}

void Opening2::close() {
    if (closing) return;
    closing = true;
    darkenAndClose([] {
        ProgressManager::getInstance()->complateCondition(OPENING_SEEN);
        giveBackPlay();
    });
}
