/*
 * Draws the elephant scene from the recorded progress and opens four further close-ups from it.
 * Its own action is cutting the net: canMix checks the knife and the finger, and mix records the
 * cut at once and then plays it. loadLayer derives each widget's visibility from conditions and
 * item flags, so steps done in the other close-ups show here at the next redraw. It also hands out
 * the new brush when that is due.
 */
#include "chapters/evening_beach/Elephant31.h"

#include "chapters/evening_beach/Art31.h"
#include "chapters/evening_beach/ArtistFoot31.h"
#include "chapters/evening_beach/BeachSteps.h"
#include "chapters/evening_beach/ElephantNose31.h"
#include "chapters/evening_beach/Pallet31.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Elephant31* Elephant31::create() { return engine::finishCreate(new Elephant31()); }

bool Elephant31::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"},
                         {action, "action"},
                         {net, "net"},
                         {art, "art"},
                         {broken, "broken"},
                         {brush, "brush"},
                         {obj, "obj"},
                         {paper_empty, "paper_empty"},
                         {elephant, "elephant"},
                         {artist, "artist"},
                         {foot, "foot"}}))
        return false;
    setNextLayerEvent(art, [] { return Art31::create(); });
    setNextLayerEvent(artist, [] { return Pallet31::create(); });
    setNextLayerEvent(foot, [] { return ArtistFoot31::create(); });
    setNextLayerEvent(elephant, [] { return ElephantNose31::create(); });
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

// Called on each redraw, so the got check comes first and keeps the brush from being given twice.
void Elephant31::giveNewBrush() {
    if (ProgressManager::isGot(ItemIds::EVENING_BRUSH) || !ProgressManager::isUsed(ItemIds::PAINTS) ||
        !ProgressManager::isUsed(ItemIds::BRUSH_BROKEN))
        return;
    if (beachsteps::warnIfFull()) return;
    GameManager::getInstance()->createTouchBlockLayer(BRUSH_BLOCK);
    ItemManager::getInstance()->addItem(ItemIds::EVENING_BRUSH);
}

void Elephant31::loadLayer() {
    // Comes before the visibility rules, so a brush given now already counts in the same redraw.
    giveNewBrush();
    const bool netCut = ProgressManager::isComplete(ConditionIds::ELEPHANT_NET_CUT);
    touch->setVisible(!netCut);
    net->setVisible(!netCut);
    paper_empty->setVisible(ProgressManager::isGot(ItemIds::EVENING_EMPTY_PAPER));
    const bool painted = ProgressManager::isUsed(ItemIds::BRUSH_BROKEN) && ProgressManager::isUsed(ItemIds::PAINTS);
    art->setVisible(painted);
    broken->setVisible(painted);
    // Shown from the use of the broken brush until the new one is got, whether or not the paints
    // have been used.
    brush->setVisible(ProgressManager::isUsed(ItemIds::BRUSH_BROKEN) &&
                      !ProgressManager::isGot(ItemIds::EVENING_BRUSH));
    // The counterpart of broken, so exactly one of the two is visible; this line has to follow the
    // one that sets broken.
    obj->setVisible(!broken->isVisible());
    foot->setVisible(netCut);
}

// The condition keeps the knife from working on a net cut on an earlier visit, the flag from
// starting a second cut on this one.
bool Elephant31::canMix() {
    return !cutting && !ProgressManager::isComplete(ConditionIds::ELEPHANT_NET_CUT) &&
           ItemManager::getInstance()->getCurrentItemType() == ItemIds::EVENING_KNIFE && isFingerOnTarget(touch);
}

void Elephant31::mix() {
    if (cutting) return;
    cutting = true;
    // The knife's other use is the hammock: whichever comes second uses it up.
    if (ProgressManager::isComplete(ConditionIds::EVENING_HAMMOCK_CUT))
        ItemManager::getInstance()->removeItem(ItemIds::EVENING_KNIFE);
    beachsteps::blockAll(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    // Recorded before the animation ends, so the cut holds even if the close-up goes away early.
    ProgressManager::getInstance()->complateCondition(ConditionIds::ELEPHANT_NET_CUT);
    Elephant31* self = this;
    // At 1.5 s the action picture is fully shown: it fades in until second 1, holds until 2 and is
    // gone at 3. The net therefore disappears behind it, and BLOCK covers the full 3 s.
    after(NET_GONE, [self] {
        self->net->setVisible(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::KNIFE, 1.0f);
    });
    // Only touch is hidden at the end; uncovering the foot is left to loadLayer.
    action->runAction(engine::Sequence::create(engine::FadeIn::create(ACTION_STEP), engine::DelayTime::create(ACTION_STEP),
                                               engine::FadeOut::create(ACTION_STEP),
                                               engine::CallFunc::create([self] { self->touch->setVisible(false); })));
}
