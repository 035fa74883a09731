#include "menu/engine/QuadClip.h"

namespace quor::tal2::menu {

namespace {

struct Edge {
    bool vertical;  // tests x (left, right) rather than y
    float boundary;
    bool keepAbove;  // inside is >= boundary
};

bool inside(const QuadCorner& corner, const Edge& edge) {
    const float value = edge.vertical ? corner.vertex.x : corner.vertex.y;
    return edge.keepAbove ? value >= edge.boundary : value <= edge.boundary;
}

QuadCorner crossing(const QuadCorner& from, const QuadCorner& to, const Edge& edge) {
    const float a = edge.vertical ? from.vertex.x : from.vertex.y;
    const float b = edge.vertical ? to.vertex.x : to.vertex.y;
    const float t = (edge.boundary - a) / (b - a);
    QuadCorner result;
    result.vertex.calculateClip(from.vertex, to.vertex, t);
    result.u = from.u + t * (to.u - from.u);
    result.v = from.v + t * (to.v - from.v);
    return result;
}

// One pass over the polygon; a convex polygon cut by one line gains at most one corner.
int clipEdge(const QuadCorner* in, int count, const Edge& edge, QuadCorner* out) {
    int made = 0;
    for (int i = 0; i < count; ++i) {
        const QuadCorner& previous = in[(i + count - 1) % count];
        const QuadCorner& current = in[i];
        const bool previousIn = inside(previous, edge);
        const bool currentIn = inside(current, edge);
        if (previousIn != currentIn && made < kClipCapacity)
            out[made++] = crossing(previous, current, edge);
        if (currentIn && made < kClipCapacity)
            out[made++] = current;
    }
    return made;
}

}  // namespace

int clipQuad(const QuadCorner (&quad)[4], const vyne::Rectangle& clip, QuadCorner (&out)[kClipCapacity]) {
    const float left = clip.position.x, top = clip.position.y;
    const Edge edges[4] = {{true, left, true}, {false, top, true}, {true, left + clip.size.x, false},
        {false, top + clip.size.y, false}};
    QuadCorner buffer[kClipCapacity];
    for (int i = 0; i < 4; ++i)
        out[i] = quad[i];
    int count = 4;
    // The polygon passes back and forth between the two buffers; four passes end in out.
    for (int pass = 0; pass < 4 && count > 0; ++pass) {
        QuadCorner* from = pass % 2 == 0 ? out : buffer;
        QuadCorner* to = pass % 2 == 0 ? buffer : out;
        count = clipEdge(from, count, edges[pass], to);
    }
    return count;
}

}  // namespace quor::tal2::menu
