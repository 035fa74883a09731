#pragma once
// A node painted or updated alone, outside any menu: over a rectangle, through a root pipe at a show fraction, into
// a recording System; and the checks of a painted quad's corners and clip.
#include <gtest/gtest.h>

#include <vector>

#include "menu/EffectPipe.h"
#include "menu/Node.h"
#include "tests/support/menu/RecordingSystem.h"

namespace quor::vyne::test {

inline Rectangle rectangleAt(float x, float y, float width, float height, float depth = 0) {
    Rectangle r;
    r.position = {x, y};
    r.size = {width, height};
    r.depth = depth;
    return r;
}

// The quads of one paint of the node alone.
inline const std::vector<PaintedQuad>& paintAlone(RecordingSystem& system, Node& node, Rectangle rectangle,
    float shown = 1.0f, Rectangle* clip = nullptr) {
    system.painted.clear();
    EffectPipe pipe;
    pipe.transitionValue = shown;
    node.onPaint(system, system.mode(), rectangle, clip, pipe);
    return system.painted;
}

inline bool updateAlone(System& system, Node& node, float seconds, Rectangle rectangle = {}) {
    return node.onUpdate(system, system.mode(), rectangle, seconds);
}

// The quad runs from (left, top) to (right, bottom): its first and third corners.
inline void expectCorners(const PaintedQuad& quad, float left, float top, float right, float bottom) {
    EXPECT_FLOAT_EQ(quad.data.vertices[0].x, left);
    EXPECT_FLOAT_EQ(quad.data.vertices[0].y, top);
    EXPECT_FLOAT_EQ(quad.data.vertices[2].x, right);
    EXPECT_FLOAT_EQ(quad.data.vertices[2].y, bottom);
}

inline void expectClip(const PaintedQuad& quad, float x, float y, float width, float height) {
    ASSERT_TRUE(quad.clipped);
    EXPECT_FLOAT_EQ(quad.clip.position.x, x);
    EXPECT_FLOAT_EQ(quad.clip.position.y, y);
    EXPECT_FLOAT_EQ(quad.clip.size.x, width);
    EXPECT_FLOAT_EQ(quad.clip.size.y, height);
}

inline void expectQuadColour(const Color& found, const Color& expected) {
    EXPECT_FLOAT_EQ(found.red, expected.red);
    EXPECT_FLOAT_EQ(found.green, expected.green);
    EXPECT_FLOAT_EQ(found.blue, expected.blue);
    EXPECT_FLOAT_EQ(found.alpha, expected.alpha);
}

}  // namespace quor::vyne::test
