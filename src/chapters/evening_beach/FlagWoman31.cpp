#include "chapters/evening_beach/FlagWoman31.h"
<<<<<<< HEAD
#include "engine/base/Create.h"
FlagWoman31* FlagWoman31::create() { return engine::finishCreate(new FlagWoman31()); }
bool FlagWoman31::init() { return initCloseUp(LAYER_NAME); }
=======

#include "engine/base/Create.h"

FlagWoman31* FlagWoman31::create() { return engine::finishCreate(new FlagWoman31()); }

bool FlagWoman31::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{net, "net"}})) return false;
    endCloseUp();
    return true;
}

void FlagWoman31::loadLayer() { net->setVisible(!ProgressManager::isComplete(NET_CUT)); }
>>>>>>> eb-rl
