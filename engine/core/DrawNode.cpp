/*
 * Appends each shape to one list in call order, folding the four kinds into the same from, to and
 * radius fields.
 */
#include "engine/core/DrawNode.h"

#include "engine/base/Create.h"

namespace engine {

DrawNode* DrawNode::create(float defaultLineWidth) {
    auto* node = new DrawNode();
    node->_lineWidth = defaultLineWidth;
    return engine::finishCreate(node);
}

bool DrawNode::init() { return true; }

Node::Description DrawNode::describe() const { return {"DrawNode", ""}; }

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    _primitives.push_back({Kind::SEGMENT, from, to, radius, color});
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    _primitives.push_back({Kind::DOT, position, position, radius, color});
}

// The line width is copied into the primitive, so setLineWidth affects only later outlines: one
// drawn at 2 keeps 2 after a change to 5.
void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    _primitives.push_back({Kind::RECT, origin, destination, _lineWidth, color});
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    // A filled shape has no outline, so its radius is 0.
    _primitives.push_back({Kind::SOLID_RECT, origin, destination, 0.0f, color});
}

}  // namespace engine
