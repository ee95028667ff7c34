#include "PlayScript.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace host {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string word;
    while (in >> word) out.push_back(word);
    return out;
}

bool toDouble(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool toInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool toFloat(const std::string& text, float& value) {
    double d = 0;
    if (!toDouble(text, d)) return false;
    value = static_cast<float>(d);
    return true;
}

}  // namespace

bool PlayScript::parse(const std::string& text, std::vector<ScriptCommand>& commands, std::string& error) {
    commands.clear();
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    auto fail = [&](const std::string& message) {
        error = "line " + std::to_string(number) + ": " + message;
        commands.clear();
        return false;
    };
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::vector<std::string> w = words(raw);
        if (w.empty() || w[0][0] == '#') continue;
        ScriptCommand c;
        c.line = number;
        const std::string& name = w[0];
        const size_t args = w.size() - 1;
        if (name == "wait") {
            if (args != 1) return fail("wait takes one number of seconds");
            if (!toDouble(w[1], c.seconds) || c.seconds < 0) return fail("bad number of seconds \"" + w[1] + "\"");
            if (c.seconds > MAX_SECONDS) return fail("wait takes at most " + std::to_string(MAX_FRAMES / 60) + " seconds");
            c.kind = ScriptCommand::Kind::WAIT;
        } else if (name == "frames") {
            if (args != 1) return fail("frames takes one count");
            if (!toInt(w[1], c.count) || c.count < 0) return fail("bad frame count \"" + w[1] + "\"");
            if (c.count > MAX_FRAMES) return fail("frames takes at most " + std::to_string(MAX_FRAMES));
            c.kind = ScriptCommand::Kind::FRAMES;
        } else if (name == "tap") {
            // A path holds no spaces: node names in our scene files have none.
            if (args != 1) return fail("tap takes one node path");
            c.kind = ScriptCommand::Kind::TAP;
            c.path = w[1];
        } else if (name == "touch") {
            if (args != 2) return fail("touch takes X Y");
            if (!toFloat(w[1], c.x1) || !toFloat(w[2], c.y1)) return fail("bad point");
            c.kind = ScriptCommand::Kind::TOUCH;
        } else if (name == "drag") {
            if (args != 4 && args != 5) return fail("drag takes X1 Y1 X2 Y2 [STEPS]");
            if (!toFloat(w[1], c.x1) || !toFloat(w[2], c.y1) || !toFloat(w[3], c.x2) || !toFloat(w[4], c.y2))
                return fail("bad point");
            c.count = DEFAULT_DRAG_STEPS;
            if (args == 5 && (!toInt(w[5], c.count) || c.count < 1)) return fail("bad step count \"" + w[5] + "\"");
            if (c.count > MAX_FRAMES) return fail("drag takes at most " + std::to_string(MAX_FRAMES) + " steps");
            c.kind = ScriptCommand::Kind::DRAG;
        } else if (name == "background" || name == "foreground" || name == "dump" || name == "state") {
            if (args != 0) return fail(name + " takes no arguments");
            c.kind = name == "background"   ? ScriptCommand::Kind::BACKGROUND
                     : name == "foreground" ? ScriptCommand::Kind::FOREGROUND
                     : name == "dump"       ? ScriptCommand::Kind::DUMP
                                            : ScriptCommand::Kind::STATE;
        } else if (name == "expect") {
            std::string message;
            if (!ScriptChecks::parse(std::vector<std::string>(w.begin() + 1, w.end()), c.check, message))
                return fail(message);
            c.kind = ScriptCommand::Kind::EXPECT;
        } else {
            return fail("unknown command \"" + name + "\"");
        }
        commands.push_back(c);
    }
    return true;
}

}  // namespace host
