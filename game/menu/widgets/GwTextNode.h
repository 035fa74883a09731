#pragma once
// A data's text in a style, plain (one unit lower) or with a one-unit black outline of eight copies behind it; a
// text wider than the node is cut with "..." at its end.
// The quads are captured in a cache of their own and replayed while the text stays the same.
#include "menu/Node.h"
#include "menu/engine/QuadOutputCache.h"

#include <string>

namespace quor::vyne {

class ColorEffect;
class Data;
class Style;

class GwTextNode : public Node {
    VYNE_CLASS(GwTextNode)

public:
    static constexpr unsigned int kCacheVertices = 5400;

    GwTextNode();
    ~GwTextNode() override;

    bool onStream(System& system, Stream& stream) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    void onFlushCache() override;

    bool dirty() const { return mDirty; }

    Style* style = nullptr;
    Data* string = nullptr;
    Data* type = nullptr;

private:
    void invalidate();
    std::wstring cutToWidth(System& system, float width) const;
    void paintText(System& system, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe, bool outlined);

    ColorEffect* mOutlineEffect;
    tal2::menu::QuadOutputCache mCache{kCacheVertices, 1};
    bool mDirty = true;
    int mLastLength = 0;
    // The text last captured: a change that keeps the length must show too (a count going from 30 to 29).
    std::wstring mCapturedText;
    std::wstring mText;
};

}  // namespace quor::vyne
