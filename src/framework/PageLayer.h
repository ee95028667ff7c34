#pragma once
// A text laid out as one label per character and revealed like a typewriter, page by page. "@"
// ends a page and "\n" a line; each page is written on a line of its own, because the reveal moves
// the row whose tag is the page index. The story text window drives it.

#include <string>
#include <vector>

#include "engine/base/Color4B.h"
#include "engine/base/Vector.h"
#include "engine/core/Label.h"
#include "framework/BaseLayer.h"

class PageLayer : public BaseLayer {
public:
    using Page = engine::Vector<engine::Label*>;

    static PageLayer* createWithText(const std::string& text);
    virtual bool initWithText(const std::string& text);

    // One typing step: shows the next character, or selects the next page once this one is
    // complete.
    void runAnimation();
    // Shows the rest of the current page at once (a 0.4 s fade) and selects the next page.
    void runAnimationAll();
    // Hides every character and starts over.
    void reset();
    // Empties the page lists; the labels stay in the node tree.
    void release();

    std::vector<Page> getLabel() const { return pages; }
    bool isFinishAnimete() const { return finishAnimete; }
    bool isRunningAnimete() const { return runningAnimete; }
    int getCurrentPage() const { return currentPage; }
    int getCurrentChar() const { return currentChar; }
    int getFontSize() const { return fontSize; }

protected:
    PageLayer() = default;

    void initArray(const std::string& text);
    // The row container of the page (rows are tagged with their line index).
    engine::Node* rowOfPage(int page) const;
    void returnToStartLater(bool charToo);

    int currentPage = 0;
    int currentChar = 0;
    int fontSize = 22;
    engine::Color4B textColor = engine::Color4B::WHITE;
    std::vector<Page> pages;
    bool finishAnimete = false;
    bool runningAnimete = true;
};
