/*
 * Delays the figures' fade-in with one tagged sequence on the layer; the tag makes a repeated call
 * return while that sequence is pending.
 */
#include "chapters/night_town/WaiterWalk.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"

void WaiterWalk::arrive(engine::Node* layer, std::initializer_list<engine::Node*> figures) {
    if (!layer || layer->getActionByTag(TAG)) return;
    // The callback runs after this call has returned, so it needs its own copy of the list.
    std::vector<engine::Node*> nodes(figures);
    auto* walk = engine::Sequence::create(engine::DelayTime::create(DELAY), engine::CallFunc::create([nodes] {
        for (engine::Node* node : nodes)
            if (node) node->runAction(engine::FadeIn::create(FADE));
    }));
    walk->setTag(TAG);
    layer->runAction(walk);
}
