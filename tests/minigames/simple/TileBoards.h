#pragma once
// Tile boards written for a test: effectors in a row at y 400, each joined to the next by a cable.

#include <string>
#include <vector>

namespace simplegames {

// Effector n (1 .. sides.size()) has the side colours sides[n - 1] (clockwise from the top) and
// stands at x = x0 + step * n with the given size; cable n|n+1 lies half a step to its right.
inline std::string tileRowBoard(const std::vector<std::vector<std::string>>& sides, int x0, int step, int size) {
    const int count = static_cast<int>(sides.size());
    std::string children;
    for (int n = 1; n < count; ++n) {
        children += R"({"type": "ImageView", "name": ")" + std::to_string(n) + "|" + std::to_string(n + 1) +
                    R"(", "position": [)" + std::to_string(x0 + step * n + step / 2) + R"(, 400]},)";
    }
    const std::string half = std::to_string(size / 2);
    for (int n = 1; n <= count; ++n) {
        const std::string neighbours =
            "0," + std::to_string(n < count ? n + 1 : 0) + ",0," + std::to_string(n > 1 ? n - 1 : 0);
        std::string circle;
        const std::vector<std::string>& mine = sides[static_cast<size_t>(n - 1)];
        for (size_t i = 0; i < mine.size(); ++i) {
            circle += std::string(i ? "," : "") + R"({"type": "ImageView", "name": ")" + std::to_string(i + 1) +
                      R"(", "color": )" + mine[i] + "}";
        }
        children += std::string(n > 1 ? "," : "") + R"({"type": "ImageView", "name": ")" + std::to_string(n) +
                    R"(", "tag": )" + std::to_string(n) + R"(, "position": [)" + std::to_string(x0 + step * n) +
                    R"(, 400], "size": [)" + std::to_string(size) + ", " + std::to_string(size) +
                    R"(], "touchEnabled": true, "children": [
                    {"type": "ImageView", "name": "circle", "position": [)" + half + ", " + half + R"(], "size": [)" +
                    std::to_string(size) + ", " + std::to_string(size) + R"(], "children": [)" + circle +
                    R"(]}, {"type": "Text", "name": "label", "text": {"string": ")" + neighbours + R"("}}]})";
    }
    return R"({"type": "Node", "children": [)" + children + "]}";
}

}  // namespace simplegames
