#pragma once
// Asks the texture cache, once per run, to load the sprite sheets of the stage that holds at
// start, and counts the completions.

#include <string>

#include "engine/core/Node.h"

namespace engine {
class Texture2D;
}

class TextureManager : public engine::Node {
public:
    static TextureManager* getInstance();
    static void destroyInstance();

    // Requests the current stage's sheets; the argument is not used.
    void loadResource(const std::string& unused);
    // Completion of every request, with or without a texture.
    void didLoadResource(engine::Texture2D* texture);

    int getLoadCount() const { return loadCount; }

protected:
    TextureManager() = default;
    bool init() override;

    int loadCount = 0;
};
