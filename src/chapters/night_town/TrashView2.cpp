/*
 * Redraws the corner from item progress and opens its three close-ups. Using the net changes the
 * scene: the figures stop and vanish, and the cardboard box arrives once, after a pause. Since
 * loadLayer can run many times, both the box's arrival and the figures' endless actions are
 * guarded against starting twice.
 */
#include "chapters/night_town/TrashView2.h"

#include <string>

#include "chapters/night_town/Cardboard2.h"
#include "chapters/night_town/GarbageBag2.h"
#include "chapters/night_town/Trash2.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"
#include "framework/SoundManager.h"

TrashView2* TrashView2::create() { return engine::finishCreate(new TrashView2()); }

bool TrashView2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* trash = nullptr;
    engine::ui::Widget* bag = nullptr;
    if (!requireWidgets({{trash, "trash"}, {bag, "bag"}, {cardboard, "cardboard"}, {net, "net"},
                         {cardboardClose, "cardboard_close"}, {cardboardOpen, "cardboard_open"}, {hand, "hand"},
                         {handWithBox, "hand_with_box"}}))
        return false;
    // Two widgets give the same item; loadLayer shows at most one of them, so the hand can be
    // taken only once.
    setItemEvent(ItemIds::MAGIC_HAND, handWithBox);
    setItemEvent(ItemIds::MAGIC_HAND, hand);
    setWidgetEvent(cardboard, [this] { showNextLayer(Cardboard2::create()); });
    setWidgetEvent(bag, [this] { showNextLayer(GarbageBag2::create()); });
    setWidgetEvent(trash, [this] { showNextLayer(Trash2::create()); });
    endCloseUp();
    return true;
}

void TrashView2::loadLayer() {
    const bool netUsed = ProgressManager::isUsed(ItemIds::NET);
    // Read before the condition is completed below, so the redraw that starts the arrival still
    // hides the box.
    const bool boxHere = ProgressManager::isComplete(ConditionIds::CARDBOARD_BOX_SHOWN);
    const bool cut = ProgressManager::isUsed(ItemIds::CUTTER);
    const bool handLeft = !ProgressManager::isGot(ItemIds::MAGIC_HAND);
    net->setVisible(netUsed);
    cardboard->setVisible(netUsed);
    cardboardClose->setVisible(boxHere);
    cardboardOpen->setVisible(cut);
    // Before the cut the hand lies alone, after it with the opened box; once it is taken, both are
    // hidden.
    hand->setVisible(handLeft && !cut);
    handWithBox->setVisible(handLeft && cut);

    if (netUsed && !boxHere) {
        // Completed at once: the box comes into the corner once, however the player leaves.
        ProgressManager::getInstance()->complateCondition(ConditionIds::CARDBOARD_BOX_SHOWN);
        runAction(engine::Sequence::create(engine::DelayTime::create(BOX_WAIT), engine::CallFunc::create([this] {
            // Made transparent before it is made visible, so the box fades in from nothing instead
            // of flashing up at full opacity.
            cardboardClose->setOpacity(0);
            cardboardClose->setVisible(true);
            cardboardClose->runAction(engine::FadeIn::create(1.0f));
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOWN_MAN, 1.0f);
        })));
    }

    for (int i = 0; i < 3; ++i) {
        // Figures are named from 1 while the index runs from 0: i = 0 finds "1". A missing one is
        // skipped.
        engine::Node* figure = front() ? front()->getChildByName(std::to_string(i + 1)) : nullptr;
        if (!figure) continue;
        // Uses the visibility set earlier in this redraw, so the net's line must come first.
        if (net->isVisible()) {
            figure->stopAllActions();
            figure->setVisible(false);
        } else if (figure->getNumberOfRunningActions() == 0) {
            flutter(figure, i);
        }
    }
}

void TrashView2::flutter(engine::Node* figure, int index) {
    figure->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(FIGURE_BEAT), engine::CallFunc::create([figure] {
            // Each beat inverts both frames, so they alternate only if the layout starts with
            // exactly one visible. A full cycle takes two beats, 0.4 s.
            for (const char* frame : {"1", "2"}) {
                if (engine::Node* picture = figure->getChildByName(frame)) picture->setVisible(!picture->isVisible());
            }
        }))));
    // Index 1 goes up 10 and back down, the others down 10 and back up. Each pair of moves adds up
    // to zero, so after every 2 s the figure is back at its starting height.
    const float d = index == 1 ? FIGURE_HOVER : -FIGURE_HOVER;
    figure->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(1.0f, engine::Vec2(0, d)), engine::MoveBy::create(1.0f, engine::Vec2(0, -d)))));
}
