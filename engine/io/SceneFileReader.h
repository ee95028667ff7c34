#pragma once
// Reads our scene files (JSON, named "*.csb") into SceneFileNode descriptions and validates
// them against the schema in SceneFileFormat.md. Any problem — a missing file, text that is not
// JSON, a wrong type, an unknown node type or field — gives null and one log line naming the
// file and the place ("GameScene.csb: /children/2/position: expected [x, y]").

#include <memory>
#include <string>

#include "engine/io/SceneFileNode.h"

namespace engine {

class SceneFileReader {
public:
    // The file is found through FileUtils.
    static std::unique_ptr<SceneFileNode> readFile(const std::string& file);
    // `name` labels log lines.
    static std::unique_ptr<SceneFileNode> readString(const std::string& text, const std::string& name);
};

}  // namespace engine
