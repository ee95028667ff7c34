#pragma once
// A close-up of the hotel at night; so far only its name and file, filled in with the chapter.

#include "framework/ObjectLayer.h"

class TvBoardLeft5 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "TvBoardLeft5.csb";

    static TvBoardLeft5* create();
    bool init() override;

protected:
    TvBoardLeft5() = default;
};
