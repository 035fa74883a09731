#pragma once
// Lines of text, each centred, scrolling up through the node (credits): the text enters from below, and once all
// of it has passed above the node it starts again from below and flips a restart toggle. The Ex form takes its
// font from a text style and keeps a version in its file.
#include "menu/Node.h"

namespace quor::vyne {

class Data;
class Style;

class GwVerticalScrollNode : public Node {
    VYNE_CLASS(GwVerticalScrollNode)

public:
    bool onStream(System& system, Stream& stream) override;
    // The text moves up by the speed, times the multiplier's value when there is one.
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    // Nothing without a text or with font 0.
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    // The text starts again from below whenever the node is shown.
    bool onPreShow(System& system, Rectangle& rectangle, Mode& mode) override;

    Data* text = nullptr;
    float scrollSpeed = 1.0f;
    Data* speedMultiplier = nullptr;
    Data* restartToggle = nullptr;
    // How far the text has moved up.
    float offset = 0.0f;
    int font = 0;

protected:
    void paintText(System& system, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe, int textFont);

private:
    // One line of the text, [start, end), centred with its baseline at b.
    void paintLine(System& system, EffectPipe& pipe, const Rectangle& rectangle, Rectangle* clip, int textFont,
        int start, int end, float width, float baseline);
};

class GwVerticalScrollExNode : public GwVerticalScrollNode {
    VYNE_CLASS(GwVerticalScrollExNode)

public:
    // The version a file written now carries; a file of any other stops streaming at it.
    static int m_version;

    bool onStream(System& system, Stream& stream) override;
    // In the style's font; nothing without a style.
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;

    Style* style = nullptr;
};

}  // namespace quor::vyne
