#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class FireplaceView7 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FireplaceView7.csb";

    static FireplaceView7* create();
    bool init() override;

protected:
    FireplaceView7() = default;
};
