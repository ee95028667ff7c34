#pragma once
// The parasol corner's table before the drink (view 17), under the parasol closed
// (ParasolClose17) or open (Parasol17): the shaker (item 1101) pours a juice there. Once the
// shaker is used the corner opens Table17 instead. The two differ only in what they draw.

#include "framework/CloseUpLayer.h"

class ParasolTable17 : public CloseUpLayer {
public:
    static constexpr float POUR_BLOCK = 1.0f;
    static constexpr float JUICE_FADE = 1.0f;

    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    struct Form {
        const char* layerName;
        // Parasol17 has an "empty" glass, shown until the wedding book is used.
        bool hasEmpty;
        // Whether "wedding" shows once the heel (item 1091) is used, or until then.
        bool weddingOnceHeelUsed;
    };
    explicit ParasolTable17(const Form& form) : form(form) {}

private:
    Form form;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* juice = nullptr;
    engine::ui::Widget* police = nullptr;
    engine::ui::Widget* rakugaki = nullptr;
    engine::ui::Widget* str = nullptr;
    engine::ui::Widget* wedding = nullptr;
    engine::ui::Widget* empty = nullptr;
};
