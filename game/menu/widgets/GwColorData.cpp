/*
 * Keeps a ready-made Color in step with four float components, whether a stream or code sets them.
 */
#include "game/menu/widgets/GwColorData.h"

#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwColorData, Data, "quor::vyne::GwColorData")

bool GwColorData::onStream(System& system, Stream& stream) {
    // The colour is rebuilt only once all four are read, so a failed stream can leave it behind
    // the components.
    if (!Data::onStream(system, stream) || !stream.streamFloat(mRed, "Red") || !stream.streamFloat(mGreen, "Green") ||
        !stream.streamFloat(mBlue, "Blue") || !stream.streamFloat(mAlpha, "Alpha"))
        return false;
    mColor = Color(mRed, mGreen, mBlue, mAlpha);
    return true;
}

void GwColorData::setComponents(float red, float green, float blue, float alpha) {
    mRed = red;
    mGreen = green;
    mBlue = blue;
    mAlpha = alpha;
    mColor = Color(red, green, blue, alpha);
}

}  // namespace quor::vyne
