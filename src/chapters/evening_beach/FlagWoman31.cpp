/*
 * Shows a still picture without taps of its own; loadLayer hides the net once ELEPHANT_NET_CUT is
 * complete, a condition the elephant's close-up records.
 */
#include "chapters/evening_beach/FlagWoman31.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"

FlagWoman31* FlagWoman31::create() { return engine::finishCreate(new FlagWoman31()); }

bool FlagWoman31::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{net, "net"}})) return false;
    endCloseUp();
    return true;
}

void FlagWoman31::loadLayer() { net->setVisible(!ProgressManager::isComplete(ConditionIds::ELEPHANT_NET_CUT)); }
