#pragma once
// Vector drawing. Headless: the primitives are recorded in order and readable.

#include <vector>

#include "engine/base/Color4F.h"
#include "engine/base/Vec2.h"
#include "engine/core/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    enum class Kind { SEGMENT, DOT, RECT, SOLID_RECT };
    struct Primitive {
        Kind kind;
        Vec2 from;         // segment start, dot centre, rectangle corner
        Vec2 to;           // segment end, the opposite rectangle corner (the dot's centre again)
        float radius;      // segment half-thickness, dot radius; the line width for RECT
        Color4F color;
    };

    static DrawNode* create(float defaultLineWidth = 2.0f);

    bool init() override;
    Description describe() const override;

    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    // An outline from origin to the opposite corner, with the current line width.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void clear() { _primitives.clear(); }

    void setLineWidth(float width) { _lineWidth = width; }
    float getLineWidth() const { return _lineWidth; }

    const std::vector<Primitive>& getPrimitives() const { return _primitives; }

protected:
    DrawNode() = default;

    float _lineWidth = 2.0f;
    std::vector<Primitive> _primitives;
};

}  // namespace engine
