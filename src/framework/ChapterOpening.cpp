/*
 * Runs a chapter's opening as a chain of callbacks: init hands close and waitForTap to the base
 * class, waitForTap arms the first panel, its tap runs start, and nextScene schedules the panels
 * with close as their last step. The flags started and closing keep the start and the closing to
 * one run each.
 */
#include "framework/ChapterOpening.h"

#include <functional>

#include "data/ProgressManager.h"
#include "engine/ui/Button.h"
#include "framework/SoundManager.h"

bool ChapterOpening::init() {
    ChapterOpening* self = this;
    if (!initChapterOpening(
            opening.file, opening.topBar, opening.bottomBar, [self] { self->close(); }, [self] { self->waitForTap(); }))
        return false;
    // Out of reach until the first panel's tap.
    skip->setVisible(false);
    skip->getTitleRenderer()->enableShadow(engine::Color4B::BLACK, engine::Size(2, -2), 0);
    return true;
}

void ChapterOpening::waitForTap() {
    ChapterOpening* self = this;
    setWidgetEvent(views.at(0), [self] { self->start(); });
}

void ChapterOpening::start() {
    if (started || closing) return;
    started = true;
    skip->setVisible(true);
    views.at(0)->setTouchEnabled(false);
    nextScene();
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
}

void ChapterOpening::nextScene() {
    ChapterOpening* self = this;
    panAndSchedule(opening.afterFirst, opening.afterSecond, [self] { self->close(); });
}

void ChapterOpening::close() {
    if (closing) return;
    closing = true;
    int seen = opening.seenCondition;
    std::function<void()> record = [seen] { ProgressManager::getInstance()->complateCondition(seen); };
    bool atPop = opening.seenAtPop;
    darkenAndClose(
        [record, atPop] {
            // Just one of the two callbacks records: with seenAtPop true this test fails and
            // record is passed for the pop instead.
            if (!atPop) record();
            giveBackPlay();
        },
        atPop ? record : nullptr);
}
