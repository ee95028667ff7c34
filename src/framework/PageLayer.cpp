/*
 * Lays a text out as hidden labels, one per character, and reveals them one at a time or a page at
 * once. initWithText() builds a row per line and files each label under its page in `pages`; both
 * reveal methods then index that list with `currentPage` and `currentChar`. The row moved during a
 * reveal is found by page number but tagged with its line number, so the two agree only while each
 * line holds one page.
 */
#include "framework/PageLayer.h"

#include "data/Common.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"

namespace {

constexpr int ARABIC_FONT_SIZE = 17;
constexpr float ROW_Y = 100.0f;
constexpr float ROW_X = 320.0f;
constexpr float ROW_WIDTH = 600.0f;
constexpr float SECOND_ROW_DROP = 30.0f;
constexpr float THIRD_ROW_Y = 120.0f;
constexpr float THIRD_ROW_DROP = 60.0f;
constexpr float CENTRED_ROW_LIMIT = 20.0f;
constexpr float WIDE_ROW_X = 35.0f;
constexpr float SCREEN_WIDTH = FrameworkCommon::DESIGN_WIDTH;
constexpr float PAGE_FADE = 0.4f;
constexpr float RETURN_DELAY = 0.1f;

// UTF-8 characters by their lead byte; a character cut short by the end of the text keeps what
// is there.
std::vector<std::string> utf8Characters(const std::string& line) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < line.size();) {
        auto lead = static_cast<unsigned char>(line[i]);
        // A lead byte of 0x61 takes one byte and 0xE3 takes three; substr() stops at the end of
        // the line by itself.
        size_t length = lead < 0x80 ? 1 : lead <= 0xDF ? 2 : lead <= 0xEF ? 3 : 4;
        characters.push_back(line.substr(i, length));
        i += length;
    }
    return characters;
}

}  // namespace

PageLayer* PageLayer::createWithText(const std::string& text) {
    return engine::finishCreate(new PageLayer(), &PageLayer::initWithText, text);
}

bool PageLayer::initWithText(const std::string& text) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    setSwallowTouches(false);
    if (engine::Device::getLanguage() == engine::LanguageType::ARABIC) fontSize = ARABIC_FONT_SIZE;

    // The added mark closes the last page, so even an empty text yields one empty page; "ab@\ncd"
    // becomes "ab@\ncd@", two marks and two pages. initArray() must run on this string before the
    // loop, which files labels into existing pages.
    const std::string laidOut = text + "@";
    initArray(laidOut);
    const std::string font = SentenceManager::getInstance()->getFontName();
    const std::vector<std::string> lines = Vesk::Common::splitString(laidOut, "\n");
    size_t page = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::Node* row = engine::Node::create();
        row->setContentSize(engine::Size(0, 0));
        row->setPositionY(ROW_Y);
        row->setTag(static_cast<int>(i));
        addChild(row);

        const std::vector<std::string> characters = utf8Characters(lines[i]);
        float width = 0.0f;
        for (size_t j = 0; j < characters.size(); ++j) {
            // Each character starts where the one before it ends, a one-byte character counting
            // half the font size. At size 22, "a" and a three-byte character start at 0 and 11,
            // and the closing "@" brings the row width to 33, so the width is stored before the
            // test for the mark.
            if (j > 0) width += characters[j - 1].size() == 1 ? fontSize * 0.5f : static_cast<float>(fontSize);
            row->setContentSize(engine::Size(width, 0));
            if (characters[j] == "@") {
                ++page;
                break;
            }
            if (page >= pages.size()) {
                engine::log("PageLayer: line %zu has characters after the last page", i);
                break;
            }
            const bool oneByte = characters[j].size() == 1;
            engine::Label* label = engine::Label::createWithTTF(characters[j], font, static_cast<float>(fontSize));
            label->setTextColor(textColor);
            label->setAnchorPoint(oneByte ? engine::Vec2(0.7f, 0) : engine::Vec2(0.3f, 0));
            label->setOpacity(0);
            label->setPositionX(width);
            // `width` keeps growing over the whole line, and wrapping only subtracts from it. In
            // steps of 22, the character at 594 stays on the first row, the one at 616 goes to x
            // 16, 30 lower, and the one at 1210 to x 10, 60 lower.
            if (width > 2 * ROW_WIDTH) {
                label->setPosition(width - 2 * ROW_WIDTH, label->getPositionY() - THIRD_ROW_DROP);
                row->setPositionY(THIRD_ROW_Y);
            } else if (width > ROW_WIDTH) {
                label->setPosition(width - ROW_WIDTH, label->getPositionY() - SECOND_ROW_DROP);
                row->setPositionY(ROW_Y);
            }
            row->addChild(label);
            pages[page].pushBack(label);
        }
        row->setPositionX(ROW_X);
    }
    return true;
}

void PageLayer::initArray(const std::string& text) {
    pages.clear();
    for (char c : text) {
        if (c == '@') pages.emplace_back();
    }
}

engine::Node* PageLayer::rowOfPage(int page) const { return getChildByTag(page); }

void PageLayer::returnToStartLater(bool charToo) {
    runAction(engine::Sequence::create(engine::DelayTime::create(RETURN_DELAY), engine::CallFunc::create([this, charToo] {
                                           currentPage = 0;
                                           if (charToo) currentChar = 0;
                                       })));
}

void PageLayer::runAnimation() {
    runningAnimete = true;
    finishAnimete = false;
    // Also true when `pages` is empty after release(), so such a step ends in the finished branch
    // and indexes nothing.
    const bool lastPage = currentPage + 1 >= static_cast<int>(pages.size());
    const Page* page = currentPage < static_cast<int>(pages.size()) ? &pages[currentPage] : nullptr;
    const int count = page ? static_cast<int>(page->size()) : 0;
    if (currentChar >= count) {
        // Turning the page takes a step of its own: no character appears until the next call.
        if (!lastPage) {
            ++currentPage;
            currentChar = 0;
            runningAnimete = false;
            return;
        }
        // Past the last character of the last page (an empty page, or a step before the indexes
        // have returned to the start): nothing more to show.
        finishAnimete = true;
        runningAnimete = false;
        return;
    }

    engine::Label* label = page->at(static_cast<size_t>(currentChar));
    label->setOpacity(255);
    if (engine::Node* row = rowOfPage(currentPage); row && row->getPositionX() > CENTRED_ROW_LIMIT) {
        // Keeps the growing line centred.
        row->setPositionX(row->getPositionX() - row->getContentSize().width / count / 2);
    }
    if (lastPage && currentChar + 1 == count) {
        finishAnimete = true;
        runningAnimete = false;
        // Until the delayed return runs, `currentChar` equals `count`, so a step in between lands
        // in the finished branch above.
        returnToStartLater(true);
    }
    ++currentChar;
}

void PageLayer::runAnimationAll() {
    runningAnimete = false;
    const bool validPage = currentPage < static_cast<int>(pages.size());
    const bool lastPage = currentPage + 1 >= static_cast<int>(pages.size());
    auto* game = GameManager::getInstance();
    if (validPage && !pages[currentPage].empty()) {
        // The block ends itself with the fades, on the main layer, so it cannot outlive this layer.
        game->beginIgnoringInteractionEvents(PAGE_FADE);
    } else {
        game->beginIgnoringInteractionEvents();
        game->endIgnoringInteractionEvents();
    }
    if (engine::Node* row = rowOfPage(currentPage)) {
        const float width = row->getContentSize().width;
        row->setPositionX(width > ROW_WIDTH ? WIDE_ROW_X : (SCREEN_WIDTH - width) / 2 - fontSize / 2.0f);
    }
    if (validPage) {
        for (engine::Label* label : pages[currentPage]) label->runAction(engine::FadeIn::create(PAGE_FADE));
    }
    if (lastPage) {
        finishAnimete = true;
        returnToStartLater(false);
    } else {
        ++currentPage;
        currentChar = 0;
    }
}

void PageLayer::reset() {
    currentPage = 0;
    currentChar = 0;
    finishAnimete = false;
    runningAnimete = true;
    for (const Page& page : pages) {
        for (engine::Label* label : page) {
            // A fade still running would raise the opacity again after it is set to 0.
            label->stopAllActions();
            label->setOpacity(0);
        }
    }
}

void PageLayer::release() { pages.clear(); }
