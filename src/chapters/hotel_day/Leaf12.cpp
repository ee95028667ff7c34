/*
 * Cuts the leaves away in index order, one per use of the scissors. canMix checks the selected
 * item and the finger, mix picks the first leaf still visible, and cut plays the animation while
 * the cutting flag turns further uses away. The last leaf also takes the scissors and closes the
 * view.
 */
#include "chapters/hotel_day/Leaf12.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

Leaf12* Leaf12::create() { return engine::finishCreate(new Leaf12()); }

Leaf12::~Leaf12() {
    LayerDress::forgetTextures({leaves[0], leaves[1], leaves[2]});
    LayerDress::forgetChildTexture(leaves[0], "obj");
}

bool Leaf12::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    touch = frontWidget("touch");
    if (!touch) return false;
    for (int k = 0; k < LEAVES; ++k) {
        leaves[k] = frontWidget(std::to_string(k + 1));
        actions[k] = frontWidget("action" + std::to_string(k + 1));
        if (!leaves[k] || !actions[k]) return false;
    }
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

bool Leaf12::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::HOTEL_SCISSORS && isFingerOnTarget(touch);
}

void Leaf12::mix() {
    if (cutting || !touch->isVisible()) return;
    // The visible leaves serve as the count: with leaf 0 gone, the search stops at k = 1.
    int k = 0;
    while (k < LEAVES && !leaves[k]->isVisible()) ++k;
    if (k == LEAVES) return;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCISSORS, 1.0f, SOUND_DELAY);
    auto* game = GameManager::getInstance();
    if (k < LEAVES - 1) {
        // The block matches the cut: 1 s fade-in, 1 s hold and 1 s fade-out make 3 s, with the
        // leaf vanishing at 2 s, the delay given to the sound.
        game->beginIgnoringInteractionEvents(CUT_BLOCK);
        game->hiddenButtons(CUT_BLOCK);
        cut(k);
        return;
    }
    cut(k);
    touch->setVisible(false);
    ItemManager::getInstance()->removeItem(ItemIds::HOTEL_SCISSORS);
    // Longer than for a plain cut: close() waits 3 s while this cut plays out, which leaves 3 s of
    // the block for the black fade.
    game->beginIgnoringInteractionEvents(LAST_CUT_BLOCK);
    game->hiddenButtons(LAST_CUT_BLOCK);
    close();
}

void Leaf12::cut(int k) {
    cutting = true;
    Leaf12* self = this;
    engine::ui::Widget* leaf = leaves[k];
    actions[k]->runAction(engine::Sequence::create(
        engine::FadeIn::create(CUT_FADE), engine::DelayTime::create(CUT_HOLD),
        engine::CallFunc::create([leaf] { leaf->setVisible(false); }), engine::FadeOut::create(CUT_FADE),
        engine::CallFunc::create([self] { self->cutting = false; })));
}

void Leaf12::close() { closeUnderFade(CLOSE_DELAY); }
