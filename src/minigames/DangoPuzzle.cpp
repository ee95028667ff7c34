/*
 * Runs a sorting puzzle in which a tap lifts the run of like dumplings on top of a bar and a
 * second tap puts it on another. setup builds the bars from a board file, tapBar sends each tap to
 * up, put or cancel, and put checks for the win, which clearAnimation records in the level table.
 * The dumplings in hand are in `held` and in no bar, while their tags still name the bar they came
 * from. Undo replays the last move through the same up and put, told apart by the tag on the back
 * button. Replay adds two panels for choosing a page and a level.
 */
#include "minigames/DangoPuzzle.h"

#include <set>

#include "app/NativeLauncher.h"
#include "data/Common.h"
#include "data/ConditionIds.h"
#include "data/CsvData.h"
#include "data/CsvManager.h"
#include "data/ItemIds.h"
#include "data/ObjectConstants.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/core/ParticleSystemQuad.h"
#include "engine/io/SceneReader.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/FrameLayer.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "minigames/MiniGameHelper.h"

namespace {

const char* const ROOT = "root";
const char* const DANGO = "dango_";
const char* const CLOSE = "close";
const char* const LIST = "ListView";
const char* const CLEAR_COLUMN = "clear";
const char* const HINT_COLUMN = "hint";
const char* const DATA_COLUMN = "data";
const char* const PICTURE = "ObjectLayers/Game/Images/sweets_dango";

const engine::Color3B WHITE(255, 255, 255);
const engine::Color3B GRAY(166, 166, 166);
const engine::Color3B RED(255, 0, 0);
const engine::Color4B GRAY_TEXT(166, 166, 166, 255);
const engine::Color4B YELLOW_TEXT(255, 255, 0, 255);

constexpr float STACK_STEP = 60.0f;
// The first dumpling rests 90 below its bar's position and each further one 60 higher: a bar at y
// 500 holds them at 410, 470 and 530.
constexpr float STACK_BOTTOM = 90.0f;
constexpr float HANG_HEIGHT = 200.0f;
// Lies between one stack step (60) and two (120), so that only the direct neighbour counts as
// beneath.
constexpr float BENEATH_RANGE = 100.0f;
constexpr float TRAVEL_Y = 1080.0f;
constexpr float EASE_RATE = 2.0f;
constexpr float BUTTON_VOLUME = 0.7f;
constexpr int LIST_ROWS = 20;
constexpr int ROW_BUTTONS = 5;
// Bounds the walk in solvedCount, whatever the table holds.
constexpr int MAX_COUNTED_LEVELS = 1000;
constexpr float REPLAY_CLEAR_WAIT = 4.0f;
constexpr float STORY_CLEAR_BLOCK = 1.0f;
constexpr float LAST_STORY_CLEAR_BLOCK = 1.2f;
constexpr float STORY_NEXT_DELAY = 1.0f;
constexpr float CLOSE_DELAY = 1.0f;
constexpr float NEXT_DELAY = 1.5f;
constexpr int FULL_INVENTORY = 14;
constexpr SentenceManager::SentenceType FULL_INVENTORY_SENTENCE = 4;
// Kept as the tag of the back button. up and put read it to tell a player's move from the undo's
// own replay of one.
constexpr int BACK_IDLE = 0;
constexpr int BACK_UNDOING = 1;

engine::ActionInterval* eased(engine::ActionInterval* action) { return engine::EaseInOut::create(action, EASE_RATE); }

std::string pictureOf(int colour) { return PICTURE + std::to_string(colour) + ".png"; }

// A plain decimal field (no sign, no spaces), as the data rows write them.
bool decimalField(const std::string& text, int& value) {
    // Four digits at most keep the value at 9999 or below, so the sum below cannot overflow.
    if (text.empty() || text.size() > 4) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

DangoPuzzle* DangoPuzzle::create() { return engine::finishCreate(new DangoPuzzle()); }

DangoPuzzle::~DangoPuzzle() { MiniGameHelper::dropPictures({left, right}); }

bool DangoPuzzle::init() {
    if (!GameLayer::init()) return false;
    sceneFile = LAYER_NAME;
    engine::Node* root = loadGameScene(sceneFile);
    if (!root) return false;
    front = views.at(0);
    next_ = findNode<engine::ui::ImageView>(root, "next", sceneFile);
    base = findNode<engine::ui::ImageView>(root, "base", sceneFile);
    alart = findNode<engine::ui::ImageView>(root, "alart", sceneFile);
    levelPanel = findNode<engine::ui::ImageView>(root, "level", sceneFile);
    back = findNode<engine::ui::ImageView>(root, "back", sceneFile);
    select = findNode<engine::ui::Button>(root, "select", sceneFile);
    left = findNode<engine::ui::ImageView>(front, "left", sceneFile);
    right = findNode<engine::ui::ImageView>(front, "right", sceneFile);
    bool panels = alart && levelPanel && findNode<engine::ui::Widget>(alart, CLOSE, sceneFile) &&
                  findNode<engine::ui::Widget>(levelPanel, CLOSE, sceneFile) &&
                  findNode<engine::ui::ListView>(levelPanel, LIST, sceneFile);
    // The hint and restart buttons are not looked up in this method, so their absence is logged
    // here by name.
    if (!next_ || !base || !back || !select || !left || !right || !panels || !hintButton || !restartButton) {
        if (!hintButton) engine::log("%s: no node \"hint\"", sceneFile.c_str());
        if (!restartButton) engine::log("%s: no node \"restart\"", sceneFile.c_str());
        return false;
    }

    // The level has to be known before setup and setScreenSize, which both choose by it.
    table = CsvManager::getInstance()->getCsvData(TABLE);
    level = firstStoryLevel(table);
    SceneManager::getInstance()->setGravity(engine::Vec2(0, 0), 1.0f);

    setWidgetEvent(blackOverlay, [this] {
        tutorial([] { ProgressManager::getInstance()->complateCondition(ConditionIds::DANGO_TUTORIAL_SEEN); });
    });
    setWidgetEvent(back, [this] { backOnce(); });
    setWidgetEvent(next_, [this] {
        if (level == maxLevel) return;
        next();
    });
    setWidgetEvent(select, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, BUTTON_VOLUME);
        showAlart();
    });

    if (bonus) {
        // Replay shows no tutorial: the pages and their overlay stay away.
        blackOverlay->setVisible(false);
        for (engine::ui::Widget* page : tutorialPages) page->setVisible(false);
        showAlart();
    } else {
        // setup turns the overlay's touch off, so the tutorial's taps are enabled after it, not
        // before.
        setup();
        blackOverlay->setTouchEnabled(true);
    }

    setScreenSize();
    localize(FIRST_PAGE_SENTENCE);
    setupUI();
    adjusumentBarSize("DangoPuzzle");
    show();

    // The two buttons copy the restart button's height, so this follows the bar adjustment and
    // show() above.
    select->setPositionY(restartButton->getPositionY());
    back->setPositionY(restartButton->getPositionY());
    select->setVisible(bonus);
    return true;
}

// Finds the lowest story level not marked "1". With levels 1 and 2 solved it gives 3; with all of
// them solved it gives the last one again, so the result stays within 1 to LAST_STORY_LEVEL.
int DangoPuzzle::firstStoryLevel(CsvData* table) {
    for (int n = 1; n <= LAST_STORY_LEVEL; ++n) {
        if (levelCell(table, n, CLEAR_COLUMN) != "1") return n;
    }
    return LAST_STORY_LEVEL;
}

// Counts the unbroken run of solved levels from level 1. A gap ends it: with 1, 2 and 4 solved the
// count is 2.
int DangoPuzzle::solvedCount(CsvData* table) {
    int n = 0;
    while (n < MAX_COUNTED_LEVELS && levelCell(table, n + 1, CLEAR_COLUMN) == "1") ++n;
    return n;
}

// A null table, a missing row and a missing cell all read as an empty string. Callers compare with
// "1", so a level without a row counts as unsolved and unhinted.
std::string DangoPuzzle::levelCell(CsvData* table, int level, const std::string& column) {
    if (!table) return "";
    int row = table->getIndexByNumber(level);
    if (row < 0) return "";
    const std::string* cell = table->cellAt(row, table->checkColumnNumber(column));
    return cell ? *cell : "";
}

void DangoPuzzle::update(float) {}
// The touch methods only remember the point. Moves start from the listeners that setupButton puts
// on the bars.
void DangoPuzzle::touch(const engine::Vec2& point) { lastPoint = point; }
void DangoPuzzle::touchMoved(const engine::Vec2& point) { lastPoint = point; }
void DangoPuzzle::touchEnded(const engine::Vec2& point) { lastPoint = point; }
void DangoPuzzle::startAnimation() {}

// incentive hides the button, so a hint can be asked for once per board.
bool DangoPuzzle::canShowHint() { return hintButton->isVisible() && !levelPanel->isVisible(); }

void DangoPuzzle::restart() { setup(); }

void DangoPuzzle::setScreenSize() {
    const bool tablet = NativeLauncher::isTablet();
    if (level <= 5) {
        const float scale = tablet ? 0.8f : 0.9f;
        front->setScale(scale);
        base->setScale(scale);
    } else {
        front->setScale(tablet ? 1.45f : 1.5f);
        front->setPositionY(660.0f);
    }
}

// Builds the board of the current level from nothing, for the first start, a restart and a change
// of level alike. Whatever points into the old board is dropped here, since its widgets go with
// the old root.
void DangoPuzzle::setup() {
    // Stops a pending undo first; its delayed put would otherwise act on bars that belong to the
    // removed board.
    MiniGameHelper::stopBoardSteps({this});
    if (engine::Node* old = base->getChildByName(ROOT)) old->removeFromParent();
    // Scale and position depend on the level, which may have changed since the last board.
    setScreenSize();
    playing = true;

    // Levels above SHARED_BOARD_LEVEL reuse that level's board file and get their own colours from
    // recolour.
    const int boardLevel = level > SHARED_BOARD_LEVEL ? SHARED_BOARD_LEVEL : level;
    const std::string file = "DangoPuzzle_" + std::to_string(boardLevel) + ".csb";
    engine::Node* board = engine::SceneReader::createNodeWithFile(file);
    clearLabel->setOpacity(0);
    held.clear();
    bars.clear();
    // An empty Bar has a null widget, which backOnce reads as nothing to undo.
    liftSource = Bar();
    putTarget = Bar();
    lastTapped = nullptr;
    hintButton->setVisible(level > 2);
    blackOverlay->setTouchEnabled(false);
    back->setTouchEnabled(false);
    back->setColor(GRAY);
    // If the stop above cut an undo short, its own return to idle never ran. Without this reset,
    // later lifts would still be limited by the old movedCount and put would record no move.
    back->setTag(BACK_IDLE);
    if (!board) {
        engine::log("DangoPuzzle: level %d has no board \"%s\"", level, file.c_str());
        return;
    }
    board->setName(ROOT);
    base->addChild(board);

    if (auto* label = board->getChildByName<engine::ui::Text*>(ObjectConstants::ObjectName::LABEL)) {
        auto* sentences = SentenceManager::getInstance();
        label->setFontName(sentences->getFontName());
        label->setString(sentences->getSentence(level + LABEL_SENTENCE_OFFSET));
    }
    if (level > SHARED_BOARD_LEVEL) recolour(board);

    // Bars are named "1", "2" and so on without gaps; the first missing name ends the row.
    for (int b = 1; b <= MAX_BARS; ++b) {
        auto* widget = board->getChildByName<engine::ui::ImageView*>(std::to_string(b));
        if (!widget) break;
        Bar bar;
        bar.index = b - 1;
        bar.bar = widget;
        for (int k = 1; k <= MAX_DANGOS && bar.count < CAPACITY; ++k) {
            auto* dango = board->getChildByName<engine::ui::ImageView*>(DANGO + std::to_string(k));
            if (!dango) break;
            // A dumpling's tag is the number of its bar, counted from 1, while Bar::index counts
            // from 0. put and dropBack rely on the same numbering.
            if (dango->getTag() != b) continue;
            bar.dangos.push_back(dango);
            ++bar.count;
        }
        bars.push_back(bar);
        setupButton(bar);
    }
    // The last bar is the spare that incentive moves to a place of its own; it is tinted from
    // level 3 on, as the hint button appears from there.
    if (!bars.empty()) bars.back().bar->setColor(level >= 3 ? RED : WHITE);
}

// Gives the shared board the colours of one level. The whole row is checked before the first
// picture is changed, so a bad row leaves the board as it was loaded, not half recoloured.
void DangoPuzzle::recolour(engine::Node* board) {
    if (!dataTable) {
        dataTable = CsvData::create(DATA_TABLE);
        // dataTable holds a reference of its own, so the one that came with create is given back.
        // The table is then kept for later levels.
        dataTable->releaseRef();
    }
    const std::string cell = levelCell(dataTable.get(), level, DATA_COLUMN);
    const std::vector<std::string> fields = CsvData::getNestData(cell);
    if (cell.empty() || fields.size() != static_cast<size_t>(DATA_FIELDS)) {
        engine::log("DangoPuzzle: level %d: the data row has %zu fields, not %d; the board keeps its own colours",
                    level, cell.empty() ? size_t{0} : fields.size(), DATA_FIELDS);
        return;
    }
    std::vector<engine::ui::ImageView*> dangos;
    std::set<int> seen;
    for (const std::string& field : fields) {
        int k = 0;
        // Fields count from 0 and node names from 1: field "0" means dango_1.
        auto* dango = decimalField(field, k) && k < MAX_DANGOS
                          ? board->getChildByName<engine::ui::ImageView*>(DANGO + std::to_string(k + 1))
                          : nullptr;
        // A repeated number is refused too, since one dumpling would take two colours and another
        // would keep its old one.
        if (!dango || !seen.insert(k).second) {
            engine::log("DangoPuzzle: level %d: data field \"%s\" names no dumpling of its own; the board keeps "
                        "its own colours",
                        level, field.c_str());
            return;
        }
        dangos.push_back(dango);
    }
    for (size_t i = 0; i < dangos.size(); ++i) {
        // The place in the row decides the colour: the first CAPACITY fields get picture 1, the
        // next CAPACITY picture 2, and so on.
        dangos[i]->loadTexture(pictureOf(static_cast<int>(i) / CAPACITY + 1));
    }
}

// Only the index is captured, because elements of `bars` are overwritten with every lift and put.
// The tap then reads the bar's present state.
void DangoPuzzle::setupButton(const Bar& bar) {
    const size_t index = static_cast<size_t>(bar.index);
    bar.bar->addTouchEventListener([this, index](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::BEGAN) tapBar(index);
    });
}

// With dumplings in hand, a bar that can take them gets them. A bar that cannot sends them home,
// and if it is not the bar tapped last, its own top is lifted in the same tap. With empty hands, a
// filled bar is lifted from.
void DangoPuzzle::tapBar(size_t index) {
    if (index >= bars.size()) return;
    const Bar tapped = bars[index];
    if (!held.empty()) {
        if (canPut(tapped)) {
            put(tapped);
        } else {
            cancel();
            // Reads the bar again instead of using the copy, as cancel has just changed `bars`.
            // Tapping the source bar a second time ends at the cancel, without a new lift.
            if (tapped.bar != lastTapped) up(bars[index]);
        }
    } else if (tapped.count > 0) {
        up(tapped);
    }
    lastTapped = tapped.bar;
}

// Finds the top by height, because the list is not in stacking order: put appends while dropBack
// inserts at the front. An empty bar gives 0 as well, so callers check for dumplings first.
size_t DangoPuzzle::topIndex(const Bar& bar) {
    size_t top = 0;
    for (size_t i = 1; i < bar.dangos.size(); ++i) {
        if (bar.dangos[i]->getPositionY() > bar.dangos[top]->getPositionY()) top = i;
    }
    return top;
}

// Two dumplings have the same colour when they show the same picture file, so recolour needs no
// separate record of colours.
bool DangoPuzzle::samePicture(const engine::ui::ImageView* a, const engine::ui::ImageView* b) {
    return a->getRenderFile() == b->getRenderFile();
}

void DangoPuzzle::setBackEnabled(bool enabled) {
    back->setColor(enabled ? WHITE : GRAY);
    back->setTouchEnabled(enabled);
}

// Lifts the top dumpling and calls itself for the one beneath while the pictures match. It works
// on a copy of the bar and stores it in `bars` before going deeper, so each call starts from the
// state the last one left.
void DangoPuzzle::up(Bar bar) {
    liftCount += 1.0f;
    // An undo lifts no more than the last move brought. If two dumplings joined a like one, the
    // bar has three alike; the third call finds a count of 3 above 2 and stops, leaving the
    // original.
    if (back->getTag() == BACK_UNDOING && liftCount > static_cast<float>(movedCount)) return;
    setBackEnabled(false);
    if (bar.dangos.empty()) return;

    const size_t top = topIndex(bar);
    engine::ui::ImageView* dango = bar.dangos[top];
    bar.dangos.erase(bar.dangos.begin() + static_cast<long>(top));
    --bar.count;
    bars[static_cast<size_t>(bar.index)] = bar;
    // Each step of the run overwrites this, so it ends as the source bar without the whole run,
    // which is the state an undo puts the dumplings back onto.
    if (back->getTag() == BACK_IDLE) liftSource = bar;
    held.push_back(dango);

    engine::ui::ImageView* beneath = nullptr;
    for (engine::ui::ImageView* other : bar.dangos) {
        // Compares heights before this dumpling starts to move, which is why the search precedes
        // the action below.
        if (dango->getPositionY() - other->getPositionY() < BENEATH_RANGE) beneath = other;
    }
    if (beneath && samePicture(beneath, dango)) up(bar);

    dango->stopAllActions();
    // The whole run gathers at one point, 200 above the bar.
    dango->runAction(eased(engine::MoveTo::create(
        moveDuration, engine::Vec2(bar.bar->getPositionX(), bar.bar->getPositionY() + HANG_HEIGHT))));
    GameManager::getInstance()->beginIgnoringInteractionEvents(moveDuration);
}

// The run goes as a whole or not at all: two in hand do not fit on a bar with one free place. An
// empty bar takes any colour. One comparison is enough otherwise, since up only gathers like
// pictures.
bool DangoPuzzle::canPut(const Bar& bar) const {
    if (bar.count + static_cast<int>(held.size()) > CAPACITY) return false;
    if (bar.dangos.empty()) return true;
    return !held.empty() && samePicture(held.front(), bar.dangos[topIndex(bar)]);
}

// Moves the run onto the bar and stores the result. The count grows inside the loop, so each
// dumpling gets the next place up.
void DangoPuzzle::put(Bar bar) {
    bool overTheTop = false;
    for (engine::ui::ImageView* dango : held) {
        const engine::Vec2 above(bar.bar->getPositionX(), dango->getPositionY());
        const engine::Vec2 rest(bar.bar->getPositionX(),
                                bar.bar->getPositionY() + static_cast<float>(bar.count) * STACK_STEP - STACK_BOTTOM);
        // A dumpling already at the bar's x hangs over its own bar, so the tap means putting it
        // back. The test rests on bars having different x values: two sharing one would make a
        // move between them look like this case. `bars` is still unchanged here, since `bar` is a
        // copy.
        if (dango->getPosition() == above) {
            cancel();
            return;
        }
        dango->stopAllActions();
        // The resting place is higher than the dumpling hangs, so a move straight across would
        // come in from below. Hanging at 691 and bound for an empty bar at 875, it must rest at
        // 785, and so goes up to 1080, across and down.
        if (above.y < rest.y) {
            overTheTop = true;
            dango->runAction(engine::Sequence::create(
                eased(engine::MoveTo::create(moveDuration, engine::Vec2(dango->getPositionX(), TRAVEL_Y))),
                eased(engine::MoveTo::create(moveDuration, engine::Vec2(bar.bar->getPositionX(), TRAVEL_Y))),
                eased(engine::MoveTo::create(moveDuration, rest))));
        } else {
            // The two actions run side by side: the first goes across, the second waits just as
            // long and then goes down.
            dango->runAction(eased(engine::MoveTo::create(moveDuration, above)));
            dango->runAction(engine::Sequence::create(engine::DelayTime::create(moveDuration),
                                                      eased(engine::MoveTo::create(moveDuration, rest))));
        }
        // From here on this bar is the dumpling's home, where dropBack would return it.
        dango->setTag(bar.index + 1);
        dango->setLocalZOrder(100);
        ++bar.count;
        bar.dangos.push_back(dango);
    }
    bars[static_cast<size_t>(bar.index)] = bar;
    // An undo's own put is not recorded and leaves the button off, so one move can be taken back
    // and not a chain of them.
    if (back->getTag() == BACK_IDLE) {
        movedCount = static_cast<int>(held.size());
        putTarget = bar;
        setBackEnabled(true);
    }
    held.clear();
    // The way over the top takes three moves; the block lasts as long, so that no tap reads a
    // dumpling still on its way.
    GameManager::getInstance()->beginIgnoringInteractionEvents(moveDuration * (overTheTop ? 3.0f : 2.0f));
    // isClear reads `bars`, so the new state has to be stored before this call.
    if (isClear()) clearAnimation();
}

void DangoPuzzle::cancel() { dropBack(true); }

// Returns the run to the bar named by the first dumpling's tag, which lifting does not change. The
// first one held gets the lowest place, so the order is reversed; as all show the same picture,
// nothing looks different.
void DangoPuzzle::dropBack(bool animated) {
    if (held.empty()) return;
    const int number = held.front()->getTag();
    setBackEnabled(false);
    // The tag is used as an index below, so a number outside 1 to bars.size() must not get
    // through.
    if (number < 1 || number > static_cast<int>(bars.size())) {
        engine::log("DangoPuzzle: held dumplings name bar %d, which the board lacks", number);
        held.clear();
        return;
    }
    Bar& source = bars[static_cast<size_t>(number - 1)];
    for (engine::ui::ImageView* dango : held) {
        const engine::Vec2 rest(source.bar->getPositionX(),
                                source.bar->getPositionY() + static_cast<float>(source.count) * STACK_STEP - STACK_BOTTOM);
        dango->stopAllActions();
        if (animated) dango->runAction(eased(engine::MoveTo::create(moveDuration, rest)));
        else dango->setPosition(rest);
        source.dangos.insert(source.dangos.begin(), dango);
        ++source.count;
    }
    held.clear();
    // Taps wait until the drop has ended, because topIndex and up judge the stack by its current
    // heights.
    if (animated) GameManager::getInstance()->beginIgnoringInteractionEvents(moveDuration);
}

// Takes back the last move: lifts the run from its target, and once the lift has ended puts it on
// the source. Both snapshots fit the board only while the button is enabled; a lift or a drop
// disables it, and the next recorded put renews them.
void DangoPuzzle::backOnce() {
    if (!putTarget.bar || !liftSource.bar) return;
    // Set before up, so that up counts against movedCount and keeps liftSource as it is.
    back->setTag(BACK_UNDOING);
    liftCount = 0.0f;
    up(putTarget);
    MiniGameHelper::afterOnBoard(this, moveDuration, [this] {
        put(liftSource);
        // Idle again only after the put, which would otherwise record itself as a new move.
        back->setTag(BACK_IDLE);
    });
}

// Empty bars pass, a bar with one or two dumplings fails, and a fuller bar passes if its pictures
// all match. Bars of 3, 3 and 0, each of one colour, are a win; 3, 2 and 1 are not.
bool DangoPuzzle::isClear() const {
    for (const Bar& bar : bars) {
        if (bar.count == 1 || bar.count == 2) return false;
        for (const engine::ui::ImageView* dango : bar.dangos) {
            if (!samePicture(dango, bar.dangos.front())) return false;
        }
    }
    return true;
}

void DangoPuzzle::clearAnimation() {
    playing = false;
    const std::string id = std::to_string(level);
    if (table->getIndexByNumber(level) < 0) {
        // Levels past the shipped rows get theirs now, so that their solve is kept.
        table->appendRow({id, "0", "0"});
    }
    table->setValue(id, CLEAR_COLUMN, "1");
    // A hidden button means that incentive was used. On levels 1 and 2 setup hides it anyway, so
    // there it says nothing and the column is left alone. Solving a level again overwrites the
    // earlier mark.
    if (level > 2) table->setValue(id, HINT_COLUMN, hintButton->isVisible() ? "0" : "1");
    table->save();

    auto* manager = GameManager::getInstance();
    if (bonus) {
        manager->createTouchBlockLayer(REPLAY_CLEAR_WAIT);
        manager->hiddenButtons(REPLAY_CLEAR_WAIT);
        showClearLabel();
        runAction(engine::Sequence::create(engine::DelayTime::create(REPLAY_CLEAR_WAIT),
                                           engine::CallFunc::create([this] { showLevelSelect(); })));
        return;
    }
    const float block = level == LAST_STORY_LEVEL ? LAST_STORY_CLEAR_BLOCK : STORY_CLEAR_BLOCK;
    manager->createTouchBlockLayer(block);
    manager->hiddenButtons(block);
    ItemManager::getInstance()->removeItem(ItemIds::RIFLE_WITH_SCOPE);
    // The story's outcome at the last board's win, with its mark and the item's use: input is
    // blocked until the game closes, and an app ended before that finds the counter's juice served.
    if (level >= LAST_STORY_LEVEL) ProgressManager::getInstance()->complateCondition(ConditionIds::COUNTER_JUICE_SOLVED);
    runAction(engine::Sequence::create(engine::DelayTime::create(STORY_NEXT_DELAY), engine::CallFunc::create([this] {
                                           if (level >= LAST_STORY_LEVEL) {
                                               close();
                                               return;
                                           }
                                           // The reference keeps the puzzle alive until the fade
                                           // calls back. By then it may have left the scene, which
                                           // the missing parent shows, and nothing is restarted.
                                           engine::RefPtr<DangoPuzzle> self(this);
                                           SceneManager::getInstance()->fade([self] {
                                               if (!self->getParent()) return;
                                               // Raised before restart, because setup picks the
                                               // board by it.
                                               self->level += 1;
                                               self->restart();
                                           });
                                       })));
}

void DangoPuzzle::close() {
    showClearLabel();
    runAction(engine::Sequence::create(engine::DelayTime::create(CLOSE_DELAY), engine::CallFunc::create([this] {
                                           if (!bonus) {
                                               // The check applies to the story only, where the
                                               // count is at 14 or more.
                                               if (ItemManager::getInstance()->getCurrentItemCount() >= FULL_INVENTORY) {
                                                   auto* sentences = SentenceManager::getInstance();
                                                   if (FrameLayer* warning = FrameLayer::createWithText(
                                                           FrameLayer::ONE_BUTTON,
                                                           sentences->getSentence(FULL_INVENTORY_SENTENCE),
                                                           FrameLayer::fileName::WARNING))
                                                       warning->show();
                                               }
                                           }
                                           // Removal comes last in this callback: the layer may be
                                           // destroyed by it, so nothing of the puzzle is used
                                           // afterwards.
                                           if (auto* game = FrameworkCommon::runningGameScene())
                                               game->removeObjectLayerIfTop(this);
                                       })));
}

void DangoPuzzle::next() {
    auto* manager = GameManager::getInstance();
    manager->createTouchBlockLayer(NEXT_DELAY);
    manager->hiddenButtons(NEXT_DELAY);
    runAction(engine::Sequence::create(engine::DelayTime::create(NEXT_DELAY),
                                       engine::CallFunc::create([this] { setup(); })));
}

// The button and the back button may sit under different parents, so the position goes through
// world space; copying the numbers would misplace it wherever the parents differ in place or
// scale.
void DangoPuzzle::placeOnBack(engine::ui::Widget* button) {
    if (!button->getParent() || !back->getParent()) return;
    const engine::Vec2 world = back->getParent()->convertToWorldSpace(back->getPosition());
    button->setPosition(button->getParent()->convertToNodeSpace(world));
}

// Shows one panel and hides the other, so the two are not open together. The close button's action
// is set anew with each opening, as the way back differs. init has already made sure that both
// panels have that button.
void DangoPuzzle::openPanel(engine::ui::ImageView* panel, bool closable, std::function<void()> onClose) {
    (panel == alart ? levelPanel : alart)->setVisible(false);
    panel->setVisible(true);
    clearLabel->setOpacity(0);
    auto* close = panel->getChildByName<engine::ui::Widget*>(CLOSE);
    close->setVisible(closable);
    placeOnBack(close);
    setWidgetEvent(close, [onClose] {
        onClose();
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, BUTTON_VOLUME);
    });
}

void DangoPuzzle::showAlart() {
    // setup sets `playing` and a win clears it, so after a win the panel has no close button and a
    // level must be chosen.
    openPanel(alart, playing, [this] { alart->setVisible(false); });

    // With two full pages solved in a row this is 2: buttons 0 to 2 open, and 0 and 1 carry the
    // mark of a finished page.
    currentPage = solvedCount(table) / LEVELS_PER_PAGE;
    for (int i = 0; i < PAGES; ++i) {
        auto* button = alart->getChildByName<engine::ui::Widget*>(std::to_string(i + 1));
        if (!button) {
            engine::log("%s: no node \"alart/%d\"", sceneFile.c_str(), i + 1);
            continue;
        }
        const bool open = i <= currentPage;
        button->setColor(open ? WHITE : GRAY);
        button->setTouchEnabled(open);
        if (engine::Node* mark = button->getChildByName(ObjectConstants::ObjectName::LABEL))
            mark->setVisible(i <= currentPage - 1);
        setWidgetEvent(button, [this, i] {
            // Replaces the page worked out above with the chosen one, which showLevelSelect turns
            // into level numbers. Going back to the page panel works it out again.
            currentPage = i;
            showLevelSelect();
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, BUTTON_VOLUME);
        });
    }
}

void DangoPuzzle::showLevelSelect() {
    openPanel(levelPanel, true, [this] { showAlart(); });

    auto* list = levelPanel->getChildByName<engine::ui::ListView*>(LIST);
    list->jumpToTop();
    for (int r = 0; r < LIST_ROWS; ++r) {
        engine::ui::Widget* row = list->getItem(static_cast<size_t>(r));
        for (int c = 0; c < ROW_BUTTONS; ++c) {
            // A missing row gives null buttons, so it is logged and skipped place by place instead
            // of ending the loop.
            auto* button = row ? row->getChildByName<engine::ui::Button*>(std::to_string(c + 1)) : nullptr;
            if (!button) {
                engine::log("%s: no node \"level/ListView/%d/%d\"", sceneFile.c_str(), r + 1, c + 1);
                continue;
            }
            // On the first page, the fourth button of the third row is 0 + 2 * 5 + 3 + 1 = 14.
            const int target = currentPage * LEVELS_PER_PAGE + r * ROW_BUTTONS + c + 1;
            button->setTitleText(std::to_string(target));
            if (auto* mark = button->getChildByName<engine::ui::Text*>(ObjectConstants::ObjectName::LABEL)) {
                mark->setVisible(levelCell(table, target, CLEAR_COLUMN) == "1");
                // A level solved with the hint shows its mark in gray, one solved without it in
                // yellow.
                const engine::Color4B colour = levelCell(table, target, HINT_COLUMN) == "1" ? GRAY_TEXT : YELLOW_TEXT;
                mark->setTextColor(colour);
                mark->enableShadow(colour, engine::Size(0.4f, 0.4f), 1);
            }
            // The same hundred buttons serve each page, so their targets are bound again whenever
            // the panel opens.
            setWidgetEvent(button, [this, target] {
                // The running attempt ends here: an undo still on its way cannot solve the board
                // under the chosen level's number.
                MiniGameHelper::stopBoardSteps({this});
                // No attempt is running until setup sets this again for the new board.
                playing = false;
                level = target;
                SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, BUTTON_VOLUME);
                engine::RefPtr<DangoPuzzle> self(this);
                SceneManager::getInstance()->fade([self] {
                    if (!self->getParent()) return;
                    self->restart();
                    self->levelPanel->setVisible(false);
                    self->blackOverlay->setOpacity(0);
                });
            });
        }
    }
}

// Held dumplings go back at once here: a drop back still on its way would carry them to where
// their bar stood before the hint moved it.
void DangoPuzzle::incentive() {
    // The hint spreads the bars out to make room for the spare, by a layout chosen from the number
    // of bars. Bars and dumplings are siblings on the board, so each has to be moved by itself.
    struct Place {
        float x;
        float y;
    };
    auto moveBar = [this](size_t index, float barX, float dangoX) {
        if (index >= bars.size()) return;
        bars[index].bar->setPositionX(barX);
        for (engine::ui::ImageView* dango : bars[index].dangos) dango->setPositionX(dangoX);
    };
    // Dumplings follow sideways only and keep their height, so a bar that holds some has to stay
    // at its own height.
    auto placeBar = [this](size_t index, const engine::Vec2& point) {
        if (index >= bars.size()) return;
        bars[index].bar->setPosition(point);
        for (engine::ui::ImageView* dango : bars[index].dangos) dango->setPositionX(point.x);
    };
    auto xOf = [this](size_t index) { return index < bars.size() ? bars[index].bar->getPositionX() : 0.0f; };
    // The first `moved` bars take the x of the bars `moved` on, plus 1 (so that no two bars share
    // an x), their dumplings that x itself; the spare goes to `spare`.
    auto shiftRow = [&](size_t moved, const engine::Vec2& spare) {
        dropBack(false);
        // The bars read here lie outside the range being moved, so the order of the loop does not
        // matter. The extra 1 keeps put from taking a bar for the one straight above or below it.
        for (size_t i = 0; i < moved; ++i) moveBar(i, xOf(i + moved) + 1.0f, xOf(i + moved));
        placeBar(bars.size() - 1, spare);
    };

    switch (bars.size()) {
        case 6: {
            dropBack(false);
            // Five bars close up to steps of about 108.4, and the same step leads to the spare at
            // 591.72, on the height of the first bar.
            const float xs[] = {49.86f, 158.23f, 266.61f, 374.98f, 483.35f};
            for (size_t i = 0; i < 5; ++i) moveBar(i, xs[i], xs[i]);
            placeBar(5, engine::Vec2(591.72f, bars[0].bar->getPositionY()));
            break;
        }
        case 8:
            // With 8 bars, bars 0 to 2 take the x of bars 3 to 5, bars 3 to 6 stay, and bar 7 is
            // the spare. The next two cases do the same with four and five bars.
            shiftRow(3, engine::Vec2(513.0f, 875.0f));
            break;
        case 10:
            shiftRow(4, engine::Vec2(562.5f, 875.0f));
            break;
        case 12:
            shiftRow(5, engine::Vec2(592.7f, 875.0f));
            break;
        case 15: {
            // Bars 7 to 14 form one row with steps of about 78.7, the spare at its right end; bars
            // 0 to 6 stay.
            const Place places[] = {{45.21f, 490.98f},  {123.96f, 490.98f}, {202.64f, 490.98f}, {281.32f, 490.98f},
                                    {360.0f, 490.98f},  {438.68f, 490.98f}, {517.36f, 490.98f}, {596.04f, 490.98f}};
            for (size_t i = 0; i < 8; ++i) placeBar(7 + i, engine::Vec2(places[i].x, places[i].y));
            break;
        }
        default:
            break;
    }
    // Besides preventing a second hint, this is what clearAnimation reads to record that the level
    // was solved with one.
    hintButton->setVisible(false);
}

void DangoPuzzle::setupObject(engine::Node* node, int category, int collision, int contact) {
    if (!node) return;
    const engine::PhysicsMaterial material(999.0f, 0.5f, 10.0f);
    const engine::Size& size = node->getContentSize();
    // The circle's radius is a quarter of the width, so a node 80 wide gets a circle 40 across;
    // other categories fill the node's whole box.
    engine::PhysicsBody* body = category == 1 ? engine::PhysicsBody::createCircle(size.width / 4, material)
                                              : engine::PhysicsBody::createBox(size, material);
    if (!body) return;
    body->setRotationEnable(false);
    body->setMass(50.0f);
    body->setCategoryBitmask(category);
    body->setCollisionBitmask(collision);
    body->setContactTestBitmask(contact);
    node->setPhysicsBody(body);
}

void DangoPuzzle::showParticle(const engine::Vec2& point) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::COLLISION, BUTTON_VOLUME);
    runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create([this, point] {
                                           engine::ParticleSystemQuad* star = engine::ParticleSystemQuad::create("star.plist");
                                           if (!star) return;
                                           star->setPosition(point);
                                           star->setScale(0.5f);
                                           base->addChild(star, 100);
                                           // The star removes itself after two seconds, so that
                                           // bursts do not pile up on the base.
                                           star->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f),
                                                                                    engine::RemoveSelf::create()));
                                       })));
}

void DangoPuzzle::onContactBegin(engine::PhysicsContact& contact) {
    engine::PhysicsShape* a = contact.getShapeA();
    engine::PhysicsShape* b = contact.getShapeB();
    engine::Node* nodeA = a && a->getBody() ? a->getBody()->getNode() : nullptr;
    engine::Node* nodeB = b && b->getBody() ? b->getBody()->getNode() : nullptr;
    (void)nodeA;
    (void)nodeB;
}

void DangoPuzzle::onContactSeparate(engine::PhysicsContact&) {}
