/*
 * Lets the player drag a sheet of paper down until it comes free and becomes an item. The touch
 * listener feeds pulled, which measures the drag from the start point it stored and hands over to
 * lamp once the drag is long enough. The paper's opacity doubles as the state: only at 255 does a
 * drag have an effect.
 */
#include "chapters/evening_beach/ArtistFoot31.h"

#include "chapters/evening_beach/BeachSteps.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

ArtistFoot31* ArtistFoot31::create() { return engine::finishCreate(new ArtistFoot31()); }

bool ArtistFoot31::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {paper, "paper"}})) return false;
    const bool offered = !ProgressManager::isGot(ItemIds::EVENING_EMPTY_PAPER);
    touch->setVisible(offered);
    paper->setVisible(offered);
    ArtistFoot31* self = this;
    touch->addTouchEventListener([self](engine::Ref*, engine::ui::Widget::TouchEventType type) { self->pulled(type); });
    endCloseUp();
    return true;
}

// A drag from y 300 to y 240 is a pull of 60 and puts the paper at -210; at y 199 the pull is 101
// and lamp runs. An upward drag gives a negative pull and leaves the paper where it is.
void ArtistFoot31::pulled(engine::ui::Widget::TouchEventType type) {
    using Type = engine::ui::Widget::TouchEventType;
    const engine::Vec2 point = GameManager::getInstance()->touchPoint;
    switch (type) {
        case Type::BEGAN: start = point; break;
        case Type::MOVED: {
            if (paper->getOpacity() != 255) return;
            const float pull = start.y - point.y;
            if (pull > PULL_TO_TAKE) {
                lamp();
            } else if (pull > 0.0f) {
                paper->setPositionY(PAPER_Y - pull);
            }
            break;
        }
        case Type::ENDED: paper->setPositionY(PAPER_Y); break;
        case Type::CANCELED: break;
    }
}

void ArtistFoot31::lamp() {
    if (beachsteps::warnIfFull()) {
        // The rest of this pull does nothing; the paper waits for another.
        start = engine::Vec2(0.0f, 0.0f);
        paper->setPositionY(PAPER_Y);
        return;
    }
    GameManager::getInstance()->beginIgnoringInteractionEvents(TAKE_BLOCK);
    // Lowered at once, before the fade's first step, so that another move event cannot take the
    // paper twice.
    paper->setOpacity(TAKEN_OPACITY);
    ArtistFoot31* self = this;
    paper->runAction(engine::Sequence::create(engine::FadeOut::create(TAKE_FADE), engine::CallFunc::create([self] {
        ItemManager::getInstance()->addItem(ItemIds::EVENING_EMPTY_PAPER);
        self->touch->setVisible(false);
    })));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, 1.0f);
}
