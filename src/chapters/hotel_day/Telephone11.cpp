/*
 * Plays the telephone scene by timer: the phone rings and the view shakes, the door opens together
 * with the line of text, then the line is hidden and escape starts the chapter's exit. init sets
 * the text and starts both timers, and no tap is bound here.
 */
#include "chapters/hotel_day/Telephone11.h"

#include "data/SentenceManager.h"
#include "engine/base/Create.h"
#include "engine/ui/Text.h"
#include "framework/ChapterEscape.h"
#include "framework/RingAndShake.h"
#include "framework/SoundManager.h"

Telephone11* Telephone11::create() { return engine::finishCreate(new Telephone11()); }

bool Telephone11::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    touchSpot = frontWidget("touch");
    open = frontWidget("open");
    auto* text = frontWidget<engine::ui::Text>("label");
    label = text;
    if (!touchSpot || !open || !text) return false;
    text->setFontName(SentenceManager::getInstance()->getFontName());
    text->setString(SentenceManager::getInstance()->getSentence(LINE_SENTENCE));
    Telephone11* self = this;
    after(RING_AT, [self] {
        RingAndShake::ring();
        RingAndShake::shake(self->front());
    });
    // The nested waits add up: the door opens at DELAYS_AT + DOOR_AFTER and the escape starts at
    // DELAYS_AT + ESCAPE_AFTER. Both inner waits start together, so ESCAPE_AFTER is not counted
    // from the door's opening.
    after(DELAYS_AT, [self] {
        self->after(DOOR_AFTER, [self] {
            self->open->setVisible(true);
            self->label->setVisible(true);
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN, 1.0f);
        });
        self->after(ESCAPE_AFTER, [self] {
            self->label->setVisible(false);
            self->escape();
        });
    });
    endCloseUp();
    return true;
}

void Telephone11::escape() {
    ChapterEscape::play(front(),
                        {.zoomScale = ZOOM_SCALE, .zoomTime = ZOOM_TIME, .zoomRate = ZOOM_RATE,
                         .overlayFade = OVERLAY_FADE, .overlayHold = OVERLAY_HOLD});
}
