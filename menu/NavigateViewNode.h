#pragma once
// A breadcrumb of a navigate tree: the descriptions from the top of the tree down through each object's
// current child, joined by " - ", the focus drawn yellow and underlined, the rest white. It is built anew
// from the tree's focus in every paint.
#include "menu/Node.h"

namespace quor::vyne {

class Tree;
class TreeObject;

class NavigateViewNode : public Node {
    VYNE_CLASS(NavigateViewNode)

public:
    static constexpr int kTextSize = 512;

    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool onPreHide(System& system, Rectangle& rectangle, Mode& mode) override;
    bool onPostHide(System& system, Rectangle& rectangle, Mode& mode) override;
    bool onStream(System& system, Stream& stream) override;

    // The path text into a buffer of kTextSize; the highlight's first and last positions (last < first for
    // an empty focus description).
    struct Path {
        char text[kTextSize] = {};
        int highlightStart = -1;
        int highlightEnd = -2;
    };
    bool buildPath(System& system, Path& path);
    TreeObject* focusCopy() const { return mFocusCopy; }

    Tree* tree = nullptr;
    int font = 0;

private:
    TreeObject* mFocusCopy = nullptr;
    bool mHiding = false;
};

void registerNavigateViewNodeClasses();

}  // namespace quor::vyne
