/*
 * Draws the reception from the progress records and starts two timed sequences from loadLayer: the
 * receptionist's arrival once the bell has rung, and the chapter's end once the register is
 * signed. The touch handlers only open further close-ups, so what changes there shows here when
 * loadLayer runs again. The end shows the label, hides it and goes on to escape.
 */
#include "chapters/night_town/Counter2.h"

#include <utility>

#include "app/NativeLauncher.h"
#include "chapters/night_town/Bell2.h"
#include "chapters/night_town/Paper2.h"
#include "chapters/night_town/SuitcasePink2.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/ui/Text.h"
#include "framework/ChapterEscape.h"

namespace {
constexpr int MESSAGE = 87;
constexpr float TABLET_LIFT = 50.0f;
}  // namespace

Counter2* Counter2::create() { return engine::finishCreate(new Counter2()); }

bool Counter2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{waiter, "waiter"}, {man, "man"}, {touchSpot, "touch"}, {bell, "bell"}, {label, "label"}}))
        return false;
    // The label is bound as a plain widget; if the scene's node is not a Text, the cast gives null
    // and the node keeps its own content.
    if (auto* text = dynamic_cast<engine::ui::Text*>(label)) {
        auto* sentences = SentenceManager::getInstance();
        text->setFontName(sentences->getFontName());
        text->setString(sentences->getSentence(MESSAGE));
    }
    // The guest's suitcase stays open to the counter while its pen nib is still in it.
    setWidgetEvent(touchSpot, [this] {
        if (man->isVisible() || !ProgressManager::isGot(ItemIds::PEN_TIP))
            showNextLayer(SuitcasePink2::create());
        else
            showNextLayer(Paper2::create());
    });
    setWidgetEvent(bell, [this] { showNextLayer(Bell2::create()); });
    if (NativeLauncher::isTablet()) label->setPositionY(label->getPositionY() + TABLET_LIFT);
    endCloseUp();
    return true;
}

void Counter2::loadLayer() {
    // Read before the block below records the arrival, so the pass that starts the fade leaves him
    // at 0. A later pass finds the record and puts him straight to 255.
    waiter->setOpacity(ProgressManager::isComplete(ConditionIds::RECEPTIONIST_CAME) ? 255 : 0);
    man->setVisible(!ProgressManager::isUsed(ItemIds::MUSIC_NOTE));
    if (ProgressManager::isComplete(ConditionIds::RECEPTION_BELL_RUNG) &&
        !ProgressManager::isComplete(ConditionIds::RECEPTIONIST_CAME)) {
        // Recorded before the wait, not after the fade, so another loadLayer in between cannot
        // schedule a second arrival.
        ProgressManager::getInstance()->complateCondition(ConditionIds::RECEPTIONIST_CAME);
        engine::ui::Widget* receptionist = waiter;
        runAction(engine::Sequence::create(engine::DelayTime::create(RECEPTIONIST_WAIT),
                                           engine::CallFunc::create([receptionist] {
                                               receptionist->runAction(engine::FadeIn::create(RECEPTIONIST_FADE));
                                           })));
    }
    // The flag belongs to this layer and is not saved, while the used item is on record: a counter
    // built anew in that state starts the ending again.
    if (ProgressManager::isUsed(ItemIds::WING_PEN_INK) && !ending) {
        ending = true;
        engine::ui::Widget* message = label;
        // Two sequences run side by side from the same moment, so both times count from now: the
        // message appears at 2 s and goes at 4 s, which leaves it up for 2 s before the escape
        // begins.
        runAction(engine::Sequence::create(engine::DelayTime::create(MESSAGE_SHOW),
                                           engine::CallFunc::create([message] { message->setVisible(true); })));
        runAction(engine::Sequence::create(engine::DelayTime::create(MESSAGE_HIDE), engine::CallFunc::create([this] {
                                               label->setVisible(false);
                                               escape();
                                           })));
    }
}

void Counter2::escape() {
    ChapterEscape::play(front(),
                        {.zoomScale = ZOOM_SCALE, .zoomTime = ZOOM_TIME, .zoomRate = ZOOM_RATE,
                         .overlayFade = OVERLAY_FADE, .overlayHold = OVERLAY_HOLD});
}
