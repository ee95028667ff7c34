#pragma once
// The drawer in the left part of the television board. Locked by the symbol lock until its
// opened condition 2031; the first drawing after the lock is solved (2030) opens it by itself.
// Open, it shows the battery (item 1035) until that is picked up; a tap on the drawer or anywhere
// else on the view closes it again.

#include <vector>

#include "framework/CloseUpLayer.h"

namespace engine::ui {
class ImageView;
}

class TvBoardLeft5 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TvBoardLeft5.csb";
    static constexpr int BATTERY = 1035;
    static constexpr int LOCK_SOLVED = 2030;
    static constexpr int OPENED = 2031;
    static constexpr float OPEN_DELAY = 0.9f;
    static constexpr float CLOSE_BLOCK = 0.2f;
    static constexpr float OPEN_VOLUME = 0.4f;

    static TvBoardLeft5* create();
    ~TvBoardLeft5() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;

    void setupButton(engine::ui::Widget* widget);
    // Shows the open drawer; the argument is not read, the first open picture is shown.
    void open(engine::ui::Widget* widget);
    void closeAll();
    // True while the drawer is closed.
    bool canOpen() const;

    std::vector<engine::ui::Widget*> openPictures;
    engine::ui::ImageView* battery = nullptr;

protected:
    TvBoardLeft5() = default;

private:
    void tapDrawer();
};
