#pragma once
// A shipped scene file with one node taken out, for the tests of a class whose init must fail
// with a line naming the file and the node.

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

// The text of the file with the last node of `path` (names below the root, "front" first) taken
// out of its parent.
inline std::string withoutNode(const std::string& file, const std::vector<const char*>& path) {
    std::ifstream in(file);
    nlohmann::json doc = nlohmann::json::parse(in);
    nlohmann::json* parent = &doc;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        for (auto& child : (*parent)["children"])
            if (child.value("name", "") == path[i]) parent = &child;
    auto& children = (*parent)["children"];
    for (auto it = children.begin(); it != children.end(); ++it)
        if (it->value("name", "") == path.back()) {
            children.erase(it);
            break;
        }
    return doc.dump();
}

}  // namespace testsupport
