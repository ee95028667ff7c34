#pragma once
// The base of the two explanation overlays (the tutorial pages and the how-to-move page): a dark
// veil over the play scene, pages of a scene file faded in one after the other, a "touch" widget
// that turns them, and the end that fades the overlay out and gives the memo pad back. While one
// exists the play scene counts no touches (the tutorial flag) and every touch that no widget
// above took stops here.

#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "framework/BaseLayer.h"

class PagesOverlay : public BaseLayer {
public:
    ~PagesOverlay() override;
    // Takes every touch, wherever it begins.
    bool claimsTouchAt(const engine::Vec2& point) const override;

    // Nothing calls it: a one-button dialog on the overlay whose button removes the overlay 1.1 s
    // later.
    void showFrameLayer();

    const engine::Vector<engine::ui::ImageView*>& getPages() const { return pages; }
    int getPageIndex() const { return pageIndex; }

protected:
    PagesOverlay();

    // Loads the scene file as the root, gives the layer its size and starts the veil and the
    // first page. Null (logged) when the file or a page is missing.
    engine::Node* loadPages(const std::string& file, const std::vector<std::string>& pageNames);
    // Every page's "label" gets the sentence (first + i when stepping, else first for all) in the
    // current font and is shown; its "label_Image" is hidden.
    void localizePages(int firstSentence, bool stepping);
    // Binds the page-turning tap to the widget.
    void bindTouch(engine::ui::Widget* widget);
    // Fades the overlay out over the time, then removes it and enables the memo again.
    void finish(float duration);
    // Names of the page nodes whose pictures are dropped from the texture cache at the end.
    std::vector<std::string> pictureHolders;


    engine::Node* root = nullptr;
    engine::Vector<engine::ui::ImageView*> pages;
    engine::ui::Widget* touchArea = nullptr;
    int pageIndex = 0;

private:
    void nextPage();
};
