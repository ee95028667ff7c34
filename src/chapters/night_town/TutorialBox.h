#pragma once
// The tutorial's locked box: a tap opens its bar lock until the lock is solved; the first redraw
// after the solve opens it, and a later visit opens it at once on a tap. Inside lies the driver
// part 1163.

#include "framework/CloseUpLayer.h"

class TutorialBox : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TutorialBox.csb";
    static constexpr float OPEN_DELAY = 1.0f;
    static constexpr float CLOSE_DELAY = 1.0f;
    static constexpr float PICK_UP_BLOCK = 0.2f;
    static constexpr float PICK_UP_FADE = 0.2f;

    static TutorialBox* create();
    ~TutorialBox() override;
    void update(float dt) override;
    bool init() override;
    void loadLayer() override;

    void open();
    // The tutorial's own pick-up: the item, then the coach mark of the combine.
    void setItemEvent(ItemManager::ItemType type, engine::ui::Widget* widget);
    using ObjectLayer::close;
    void close();

    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* bolt = nullptr;
    engine::ui::Widget* openWidget = nullptr;
    engine::ui::Widget* corn = nullptr;

protected:
    TutorialBox() = default;

private:
    void tapBox();
};
