/*
 * Shows the drone either hovering or landed, and plays the landing in between. init reads
 * DRONE_LANDED and DRONE_CALLED to choose: it starts the rotors, then the landing if the drone has
 * been called. loadLayer sets the still picture from the recorded conditions, while land runs the
 * timed change and finally closes the layer.
 */
#include "chapters/evening_beach/Drone31.h"

#include "app/NativeLauncher.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

Drone31* Drone31::create() { return engine::finishCreate(new Drone31()); }

Drone31::~Drone31() { LayerDress::forgetTexture(net); }

bool Drone31::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{drone, "drone"}, {drone1, "drone1"}, {net, "net"}})) return false;
    // The item is looked up inside drone1, so it moves and scales along with it.
    if (!requireNodes(drone1, layerFile, {{item, "item"}})) return false;
    setItemEvent(ItemIds::CARDBOARD_BOX, item);
    endCloseUp();
    // These shifts are relative, so they belong in init, which runs once; in loadLayer each redraw
    // would add them again.
    if (NativeLauncher::isTablet()) {
        drone->setPositionY(drone->getPositionY() - TABLET_DRONE_DROP);
        drone1->setPositionY(drone1->getPositionY() + TABLET_DRONE1_RISE);
    }
    // After the landing neither rotors nor landing start again, and drone1 rests at full scale.
    if (!ProgressManager::isComplete(ConditionIds::DRONE_LANDED)) {
        spinRotors(drone);
        spinRotors(drone1);
        if (ProgressManager::isComplete(ConditionIds::DRONE_CALLED)) land();
    }
    return true;
}

void Drone31::loadLayer() {
    net->setVisible(!ProgressManager::isComplete(ConditionIds::ELEPHANT_NET_CUT));
    drone->setVisible(!ProgressManager::isComplete(ConditionIds::DRONE_LANDED));
    drone1->setScale(ProgressManager::isComplete(ConditionIds::DRONE_LANDED) ? 1.0f : HOVER_SCALE);
}

// Flips the visibility of both frames every 0.1 s. They alternate only if the layout starts with
// exactly one of them visible; otherwise both would blink together.
void Drone31::spinRotors(engine::ui::Widget* widget) {
    engine::Node* one = widget->getChildByName("1");
    engine::Node* two = widget->getChildByName("2");
    if (!one || !two) {
        engine::log("Drone31: %s: \"%s\" has no rotor frames \"1\" and \"2\"", layerFile.c_str(), widget->getName().c_str());
        return;
    }
    auto* spin = engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(ROTOR_FRAME), engine::CallFunc::create([one, two] {
            one->setVisible(!one->isVisible());
            two->setVisible(!two->isVisible());
        })));
    // The tag lets land stop the rotors without touching the other actions on the widget.
    spin->setTag(ROTOR_TAG);
    widget->runAction(spin);
}

void Drone31::land() {
    // Recorded as the landing starts: it runs once, whatever happens to this close-up.
    ProgressManager::getInstance()->complateCondition(ConditionIds::DRONE_LANDED);
    // Both sequences start together. drone waits 3 s and zooms until second 6; drone1 waits until
    // second 7, comes down until second 10, and the close-up closes at second 11.
    drone->runAction(engine::Sequence::create(
        engine::DelayTime::create(DRONE_WAIT),
        engine::EaseIn::create(engine::ScaleTo::create(DRONE_ZOOM, DRONE_ZOOM_SCALE), EASE_RATE)));
    Drone31* self = this;
    drone1->runAction(engine::Sequence::create(
        engine::DelayTime::create(DRONE1_WAIT),
        engine::EaseOut::create(engine::ScaleTo::create(DRONE1_DESCENT, 1.0f), EASE_RATE),
        engine::CallFunc::create([self] {
            self->drone1->stopActionByTag(ROTOR_TAG);
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOWN_MAN, 1.0f);
            self->after(CLOSE_WAIT, [self] { self->close(); });
        })));
}

void Drone31::close() { closeUnderFade(0.0f); }
