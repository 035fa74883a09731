#pragma once
// Bars and gauges of pictures: a picture over the node and, over it, a fill picture shown only over the part that
// a value covers out of a maximum. The length is measured in the node's size, in a fixed number of units, or (the
// "2" form, whose pictures data objects name) in a data object's value. Their effect is never set or streamed, so
// the effect node's base passes painting on unchanged. Values are not clamped: a fill beyond the maximum is clipped
// to the node only because the fill picture covers no more than the node.
#include "menu/EffectNode.h"

namespace quor::vyne {

class Data;
struct Coordinate2;
struct Rectangle;

// What the three fills share: the value against a maximum, the direction and order, and the painting.
class PictureFill : public EffectNode {
public:
    // The fill length for a node of the size; 0 without a maximum data.
    virtual float gaugeSize(const Coordinate2& size, float value, float maximum) const = 0;
    // The rectangle's width (horizontal) or height (vertical) becomes the fill length.
    void calculateCursorRectangleFromNodeRect(Rectangle& rectangle, float value, float maximum) const;

    Data* value = nullptr;
    Data* maximum = nullptr;
    bool horizontal = true;
    // Vertical fills only: true grows up to y + span from below, false down from y + h - span.
    bool fillOrder = true;

protected:
    // The maximum data's value when there is one above 0.
    bool positiveMaximum(System& system, float& most) const;
    // The picture over the node in the paint's clip, then the fill picture over the node clipped to the part the
    // value fills. Without a value data nothing is filled.
    void paintFill(System& system, EffectPipe& pipe, const Rectangle& node, Rectangle* clip, int picture,
        int fillPicture, float most, float span);
};

class GwPictureFillNode : public PictureFill {
    VYNE_CLASS(GwPictureFillNode)

public:
    bool onStream(System& system, Stream& stream) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    // Along x the width less 4 units, along y the whole height.
    float gaugeSize(const Coordinate2& size, float value, float maximum) const override;

    int picture = 0;
    int fillPicture = 0;
};

class GwVariablePictureFillNode : public PictureFill {
    VYNE_CLASS(GwVariablePictureFillNode)

public:
    bool onStream(System& system, Stream& stream) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    // value x size / maximum whichever way.
    float gaugeSize(const Coordinate2& size, float value, float maximum) const override;

    int picture = 0;
    int fillPicture = 0;
    // The full length in units.
    int size = 0;
};

class GwVariablePictureFillNode2 : public PictureFill {
    VYNE_CLASS(GwVariablePictureFillNode2)

public:
    // Names are read up to 255 characters.
    static constexpr int kNameSize = 256;

    bool onStream(System& system, Stream& stream) override;
    // Looks both pictures up by name again on every paint.
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    // value x the size data's value (as the last paint read it) / maximum.
    float gaugeSize(const Coordinate2& size, float value, float maximum) const override;

    Data* pictureName = nullptr;
    Data* fillPictureName = nullptr;
    int picture = -1;
    int fillPicture = -1;
    Data* size = nullptr;
    // The size data's value at the last paint.
    float sizeValue = 0.0f;
};

}  // namespace quor::vyne
