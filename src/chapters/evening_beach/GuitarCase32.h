#pragma once
// The guitar case by the bar (view 32), shut by its bar lock (GuitarCaseInput32, 2219). Once
// solved it opens by itself the first time (2220) and with a tap on later visits, and holds the
// ice dish (item 1118). Its large open picture leaves the texture cache with the close-up.

#include "framework/EveningCloseUp.h"

class GuitarCase32 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "GuitarCase32.csb";

    static GuitarCase32* create();
    bool init() override;

protected:
    GuitarCase32() = default;
    ~GuitarCase32() override;
};
