#pragma once
// A translucent story text window across the bottom of the play scene. The text is cut into
// sections at a separator; each section is a PageLayer typed character by character. The layer
// that shows the window passes every tap on the screen to onTouchBegan(): a tap completes the page
// being typed, moves on to the next page or section, and after the last page closes the window.
// While the window is open the play scene's header and footer are hidden.

#include <functional>
#include <string>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/core/Layer.h"
#include "framework/BaseLayer.h"
#include "framework/PageLayer.h"

namespace engine::ui {
class Button;
}

class SentenceLayer : public BaseLayer {
public:
    static constexpr const char* NEXT_MARK = "▽";
    static constexpr const char* NEXT_MARK_FONT = "mgenplus-1c-regular.ttf";

    static SentenceLayer* createWithText(const std::string& text, const std::string& separator);
    virtual bool initWithText(const std::string& text, const std::string& separator);

    // Creates the sections and starts typing.
    void setText(const std::string& text, const std::string& separator);
    // One typing step, scheduled by the window itself.
    void update(float dt) override;
    // The tap handler.
    using BaseLayer::onTouchBegan;
    void onTouchBegan();
    // From a finished section to the next.
    void runSlideAnimation();
    engine::ui::Button* createButton(const engine::Vec2& position, const std::string& title,
                                     std::function<void()> callback);

    float getTypingInterval() const { return typingInterval; }
    int getCurrentSection() const { return currentSection; }
    const engine::Vector<PageLayer*>& getSections() const { return sections; }
    engine::ui::Button* getNextMark() const { return nextMark; }
    bool isTyping() const;

protected:
    SentenceLayer();

    void startTyping(float delay);
    void stopTyping();
    void blinkNextMark(float fadeIn, float fadeOut);
    PageLayer* section() const;

    float typingInterval = 0.1f;
    float fadeTime = 0.2f;
    int buttonFontSize = 28;
    engine::Size winSize;
    engine::ui::Button* nextMark = nullptr;
    int currentSection = 0;
    engine::Layer* textLayer = nullptr;
    engine::Vector<PageLayer*> sections;
};
