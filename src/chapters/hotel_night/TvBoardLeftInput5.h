#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class TvBoardLeftInput5 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "TvBoardLeftInput5.csb";

    static TvBoardLeftInput5* create();
    bool init() override;

protected:
    TvBoardLeftInput5() = default;
};
