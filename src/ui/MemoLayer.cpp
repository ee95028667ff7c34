/*
 * Builds the pad once, then slides it in and out and turns touches into drawing. A stroke is a run
 * of small DrawNodes on the canvas that share one tag, the current strokeNumber; ending the touch
 * moves that number on, and undo and clear find the pieces again by tag. Typed text goes through
 * an edit box that takes the place of the note while editing, with the typing flag keeping touches
 * from drawing meanwhile. Opening and closing also keep MemoManager's memoOpen and memoEnabled in
 * step with the pad.
 */
#include "ui/MemoLayer.h"

#include "app/AdManager.h"
#include "app/NativeLauncher.h"
#include "data/MemoManager.h"
#include "data/ObjectConstants.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/core/DrawNode.h"
#include "engine/core/TextMetrics.h"
#include "engine/input/Touch.h"
#include "engine/io/SceneReader.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SoundManager.h"

namespace {

constexpr float DESIGN_WIDTH = FrameworkCommon::DESIGN_WIDTH;
constexpr float SLIDE = 0.3f;
constexpr float PAPER_VOLUME = 0.7f;
// Opacities out of 255: the sheet opens at about 75 %, pieces of a stroke are drawn at about 85 %,
// and the see-through sheet has about 70 %.
constexpr uint8_t SHOWN_SHEET = 191;
constexpr uint8_t PIECE_OPACITY = 216;
constexpr uint8_t SEE_THROUGH = 178;
constexpr float PIECE_LINE_WIDTH = 2.0f;
constexpr float PHONE_PEN = 3.0f;
constexpr float TABLET_PEN = 2.0f;
constexpr float TYPE_SIZE = 30.0f;
// A typed note taller than this is scaled down to fit.
constexpr float MAX_TEXT_HEIGHT = 936.0f;
constexpr int MAX_LENGTH = 1000;
constexpr float CLEAR_REST = 1.0f;
constexpr float COVER_FADE = 0.2f;
// How long drawing stays off after typing has ended.
constexpr float TYPING_TAIL = 0.1f;
constexpr int COVER_Z = 110;
// Where the bars sit when the pad is built outside the play scene.
constexpr float DEFAULT_HEADER_Y = 1440.0f;
constexpr float DEFAULT_FOOTER_Y = -55.0f;

float penWidthForDevice() { return NativeLauncher::isTablet() ? TABLET_PEN : PHONE_PEN; }

}  // namespace

MemoLayer* MemoLayer::create() { return engine::finishCreate(new MemoLayer()); }

MemoLayer::~MemoLayer() {
    // A pad that goes with its scene mid-slide must not leave every tap ignored.
    if (sliding) GameManager::isTouch = false;
}

// Several names are used twice, so the node a search starts from matters: under root, CLOSE is the
// typing cover, BACK the canvas and LABEL the note, while under the tool bar they are the close,
// undo and typing buttons. The tool bar must therefore be found first. A single missing node makes
// the whole look-up fail.
bool MemoLayer::lookUpNodes() {
    using engine::SceneReader;
    using Names = ObjectConstants::ObjectName;
    toolBar = SceneReader::findNode(root, Names::OBJ, LAYER_NAME);
    canvas = SceneReader::findNode(root, Names::BACK, LAYER_NAME);
    memoText = SceneReader::findNode<engine::ui::Text>(root, Names::LABEL, LAYER_NAME);
    typingCover = SceneReader::findNode(root, Names::CLOSE, LAYER_NAME);
    if (!toolBar || !canvas || !memoText || !typingCover) return false;
    auto tool = [this](const char* name) { return SceneReader::findNode<engine::ui::Button>(toolBar, name, LAYER_NAME); };
    closeBtn = tool(Names::CLOSE);
    penBtn = tool(Names::BLACK);
    sheetBtn = tool(Names::WHITE);
    clearBtn = tool(Names::TRASH);
    undoBtn = tool(Names::BACK);
    typeBtn = tool(Names::LABEL);
    penMarker = SceneReader::findNode(toolBar, Names::IMAGE, LAYER_NAME);
    // Hidden at once and not kept, yet its absence still counts as a failed look-up.
    engine::Node* animal = SceneReader::findNode(root, Names::ANIMAL, LAYER_NAME);
    if (animal) animal->setVisible(false);
    return closeBtn && penBtn && sheetBtn && clearBtn && undoBtn && typeBtn && penMarker && animal;
}

// The nodes must be found before the edit box is made, since that goes onto the canvas and is
// aligned with the note. The pad is then parked off screen and hidden before show() is called,
// because show() does nothing more for a pad that is already visible.
bool MemoLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root || !lookUpNodes()) return false;
    memoText->setFontName(SentenceManager::getInstance()->getFontName());
    penWidth = penWidthForDevice();

    GameScene* game = FrameworkCommon::runningGameScene();
    toolBar->setPositionY(game ? game->footer->getPositionY() : DEFAULT_FOOTER_Y);
    if (NativeLauncher::isTablet()) {
        // The height left between the frame edges, relative to 1136: 852 usable points give a
        // scale of 0.75. The buttons and the pen marker are scaled one by one; the bar itself is
        // not.
        float scale = (FrameworkCommon::DESIGN_HEIGHT - 2.0f * NativeLauncher::getFrameOutHeight()) / 1136.0f;
        for (engine::Node* node : {static_cast<engine::Node*>(closeBtn), static_cast<engine::Node*>(sheetBtn),
                                   static_cast<engine::Node*>(penBtn), static_cast<engine::Node*>(clearBtn),
                                   static_cast<engine::Node*>(undoBtn), static_cast<engine::Node*>(typeBtn), penMarker})
            node->setScale(scale);
    }
    memoText->setTextAreaSize(engine::Size(630, 2770));
    setName(NAME);
    createEditBox();

    setWidgetEvent(closeBtn, [this] { close(); });
    // Picking the pen restores its colour and device width and puts the marker on its button.
    setWidgetEvent(penBtn, [this] {
        penColor = engine::Color4F(0.0f, 0.0f, 0.0f, 1.0f);
        penWidth = penWidthForDevice();
        penMarker->setPosition(penBtn->getPosition());
    });
    // Anything short of fully opaque counts as see-through. After opening at 191 the first tap
    // gives 255, the next 178, then 255 again.
    setWidgetEvent(sheetBtn, [this] { canvas->setOpacity(canvas->getOpacity() == 255 ? SEE_THROUGH : 255); });
    setWidgetEvent(undoBtn, [this] { remove(); });
    setWidgetEvent(clearBtn, [this] { removeAll(); });
    setWidgetEvent(typeBtn, [this] { editBox->openKeyboard(); });

    // Exactly one width to the right, since the slide is a relative move of one width to the left.
    setPositionX(DESIGN_WIDTH);
    setVisible(false);
    addChild(root);
    show();
    return true;
}

void MemoLayer::createEditBox() {
    GameScene* game = FrameworkCommon::runningGameScene();
    // The typing area begins 100 points below the header. With the default header that is 1340,
    // and the note's y becomes 1330.
    float y = (game ? game->header->getPositionY() : DEFAULT_HEADER_Y) - 100.0f;
    editBox = engine::ui::EditBox::create(engine::Size(DESIGN_WIDTH, 250), "white.jpg");
    editBox->setColor(engine::Color3B(0, 255, 0));
    editBox->setOpacity(0);
    // Anchored at its top left corner, the box hangs down 250 points from y.
    editBox->setAnchorPoint(engine::Vec2(0, 1));
    editBox->setMaxLength(MAX_LENGTH);
    editBox->setPosition(engine::Vec2(0, y));
    editBox->setFontSize(TYPE_SIZE);
    editBox->setFontColor(engine::Color3B(0, 0, 0));
    editBox->setPlaceholderFontColor(engine::Color3B(0, 0, 0));
    editBox->setDelegate(this);
    // This tag must stay clear of the stroke numbers and of -1, the number remove() asks for when
    // there is no stroke; otherwise undo or clear would take the edit box off the canvas.
    editBox->setTag(EDIT_BOX_TAG);
    editBox->setVisible(false);
    canvas->addChild(editBox);
    memoText->setPositionY(y - 10.0f);
    // Lifts the cover over the strokes, which sit at STROKE_Z.
    typingCover->setGlobalZOrder(COVER_Z);
    typingCover->setLocalZOrder(COVER_Z);
}

// memoOpen is set before the early return, so it holds for a pad that is already out. For a hidden
// pad, memoEnabled goes off until close() has finished, and taps are held off during the slide.
void MemoLayer::show() {
    auto* memo = MemoManager::getInstance();
    memo->memoOpen = true;
    if (isVisible()) return;
    memo->memoEnabled = false;
    GameManager::getInstance()->createTouchBlockLayer(SLIDE);
    AdManager::getInstance()->hideNativeMovie();
    GameManager::isTouch = true;
    // Tells the destructor that the tap block is still on, as the callback that lifts it may never
    // run if the scene goes first.
    sliding = true;

    root->setOpacity(0);
    root->runAction(FrameworkCommon::easeInOut(engine::FadeIn::create(SLIDE)));
    // Each opening resets the sheet's opacity, whatever the sheet button had set before.
    canvas->setOpacity(SHOWN_SHEET);
    setVisible(true);
    engine::ActionInterval* slide =
        FrameworkCommon::easeInOut(engine::MoveBy::create(SLIDE, engine::Vec2(-DESIGN_WIDTH, 0.0f)));
    runAction(engine::Sequence::create(slide,
                                       engine::CallFunc::create([this] {
                                           sliding = false;
                                           GameManager::isTouch = false;
                                       })));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, PAPER_VOLUME);
}

// memoOpen drops at once, but the pad stays visible and memoEnabled stays off until the slide is
// over. The relative move brings the pad back to where show() starts from.
void MemoLayer::close() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, PAPER_VOLUME);
    GameManager::getInstance()->createTouchBlockLayer(SLIDE);
    MemoManager::getInstance()->memoOpen = false;
    root->runAction(FrameworkCommon::easeInOut(engine::FadeOut::create(SLIDE)));
    engine::ActionInterval* slide =
        FrameworkCommon::easeInOut(engine::MoveBy::create(SLIDE, engine::Vec2(DESIGN_WIDTH, 0.0f)));
    runAction(engine::Sequence::create(slide,
                                       engine::CallFunc::create([this] {
                                           setVisible(false);
                                           AdManager::getInstance()->showPanelView();
                                           // An open menu keeps the header banner away, so it
                                           // returns only when there is none.
                                           if (!GameManager::getInstance()->isMenuLayer()) NativeLauncher::showHeaderBanner();
                                           MemoManager::getInstance()->memoEnabled = true;
                                       })));
}

// A look-up by tag yields one child at a time, so it is repeated until nothing is left: a stroke
// of five pieces takes six look-ups. MAX_PIECES bounds the loop, and a tag without pieces ends it
// at once.
void MemoLayer::removeStroke(int tag) {
    for (int i = 0; i < MAX_PIECES; ++i) {
        engine::Node* piece = canvas->getChildByTag(tag);
        if (!piece) break;
        canvas->removeChild(piece, true);
    }
}

// strokeNumber is the number the next stroke will get. After strokes 0, 1 and 2 it is 3, so undo
// removes tag 2 and the next stroke uses 2 again. It never drops below 0.
void MemoLayer::remove() {
    removeStroke(strokeNumber - 1);
    if (strokeNumber > 0) --strokeNumber;
}

// The edit box is emptied along with the note, or the old text would come back at the next typing.
// The button then rests for a second before it can be tapped again.
void MemoLayer::removeAll() {
    memoText->setString("");
    editBox->setText("");
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TRASH, 1.0f);
    clearBtn->setTouchEnabled(false);
    clearBtn->runAction(engine::Sequence::create(engine::DelayTime::create(CLEAR_REST), engine::CallFunc::create([this] {
        clearBtn->setTouchEnabled(true);
    })));
    // Goes through the numbers handed out so far, then starts again from 0.
    for (int tag = 0; tag < strokeNumber; ++tag) removeStroke(tag);
    strokeNumber = 0;
}

bool MemoLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchStart = touch->getLocation();
    return claimsTouchAt(touchStart);
}

bool MemoLayer::claimsTouchAt(const engine::Vec2&) const { return isVisible(); }

// A lastPoint of (0, 0) means that the stroke has no earlier point, so the first move only records
// one. Moves to A, B and C thus give the two pieces AB and BC, and drawn becomes 4. The points are
// converted to canvas space because the pieces are the canvas's children.
void MemoLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    engine::Vec2 point = touch->getLocation();
    if (lastPoint != engine::Vec2(0, 0) && point != touchStart && !typing) {
        auto* piece = engine::DrawNode::create(PIECE_LINE_WIDTH);
        piece->setOpacity(PIECE_OPACITY);
        piece->setTag(strokeNumber);
        piece->drawSegment(canvas->convertToNodeSpace(lastPoint), canvas->convertToNodeSpace(point), penWidth, penColor);
        canvas->addChild(piece, STROKE_Z);
        drawn += PIECE_LINE_WIDTH;
    }
    lastPoint = point;
}

void MemoLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // Without any piece the touch was a tap, or had just a single move, and leaves a dot where it
    // ended.
    if (drawn == 0.0f && !typing) {
        auto* dot = engine::DrawNode::create(PIECE_LINE_WIDTH);
        dot->setTag(strokeNumber);
        dot->drawDot(canvas->convertToNodeSpace(touch->getLocation()), penWidth, penColor);
        canvas->addChild(dot, STROKE_Z);
    }
    endStroke();
}

void MemoLayer::onTouchCancelled(engine::Touch*, engine::Event*) { endStroke(); }

// Both resets matter: a leftover lastPoint would join the next stroke to this one, and a leftover
// drawn would keep a tap from leaving its dot.
void MemoLayer::endStroke() {
    ++strokeNumber;
    drawn = 0.0f;
    lastPoint = engine::Vec2(0, 0);
}

// Swaps the note for the edit box and fades in the cover. From here on touches draw nothing.
void MemoLayer::editBoxEditingDidBegin(engine::ui::EditBox*) {
    typingCover->setVisible(true);
    typingCover->setOpacity(0);
    typingCover->runAction(engine::FadeIn::create(COVER_FADE));
    editBox->setVisible(true);
    memoText->setVisible(false);
    typing = true;
}

// Copies the text into the note and swaps the two back. The height is measured from the text at
// its normal size, so an earlier shrink does not affect the new scale.
void MemoLayer::editBoxEditingDidEndWithAction(engine::ui::EditBox*, EditBoxEndAction) {
    const std::string& text = editBox->getText();
    float height = engine::TextMetrics::measure(text, memoText->getFontName(), TYPE_SIZE).height;
    editBox->setVisible(false);
    memoText->setVisible(true);
    memoText->setString(text);
    typingCover->setVisible(false);
    // Typing counts as going on for another 0.1 s, so that a touch arriving as the keyboard goes
    // does not draw.
    runAction(engine::Sequence::create(engine::DelayTime::create(TYPING_TAIL),
                                       engine::CallFunc::create([this] { typing = false; })));
    // A text 1872 points high is scaled by 936 / 1872 = 0.5; anything up to 936 keeps its full
    // size.
    memoText->setScale(height > MAX_TEXT_HEIGHT ? MAX_TEXT_HEIGHT / height : 1.0f);
}

// Nothing to do per keystroke, since the note takes its text when editing ends.
void MemoLayer::editBoxTextChanged(engine::ui::EditBox*, const std::string&) {}

void MemoLayer::editBoxReturn(engine::ui::EditBox*) {}
