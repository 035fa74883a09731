// The Win32 rectangle helpers.
#include "platform/mac/client/Window.h"

namespace {

// Edges that meet count as empty, so {10, 0, 10, 5} has no area.
bool isEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

}  // namespace

BOOL SetRect_Win32(RECT* rect, int left, int top, int right, int bottom) {
    if (!rect)
        return FALSE;
    *rect = {left, top, right, bottom};
    return TRUE;
}

// Only a strip along one edge of a can be cut off: a {0, 0, 100, 50} less b {0, 0, 100, 20} gives
// {0, 20, 100, 50}. If b spans neither side, or crosses the middle, dst stays a copy of a, since
// the rest would not be one rectangle.
BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b)
        return FALSE;
    *dst = *a;
    bool spansWidth = b->left <= a->left && b->right >= a->right;
    bool spansHeight = b->top <= a->top && b->bottom >= a->bottom;
    if (spansWidth && spansHeight) {
        *dst = {};
        return FALSE;
    }
    if (spansWidth) {
        if (b->top <= a->top && b->bottom > a->top)
            dst->top = b->bottom;
        else if (b->bottom >= a->bottom && b->top < a->bottom)
            dst->bottom = b->top;
    } else if (spansHeight) {
        if (b->left <= a->left && b->right > a->left)
            dst->left = b->right;
        else if (b->right >= a->right && b->left < a->right)
            dst->right = b->left;
    }
    return isEmpty(*dst) ? FALSE : TRUE;
}
