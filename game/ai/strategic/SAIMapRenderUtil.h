#pragma once
// The strategic map's debug overlay: one of a side's maps painted into a small texture, one texel per
// square, shown as a translucent quad in a corner of the screen. The game draws it; in the dedicated server
// nothing is made and nothing is drawn.
#include "rend/api/IOverlayTexture.h"

#include <memory>

namespace quor::tal2::rend {
class ITexture2D;
}

namespace quor::gw::ai::strategic {

class SAIMap;

// What an overlay paints, from the map's current buffer; 8 and above paint nothing.
enum SAIMapRenderType : int {
    SMRTTemperature = 0,
    SMRTStaticTemperature = 1,
    SMRTDynamicTemperature = 2,
    SMRTFriendlyStrength = 3,
    SMRTHostileStrength = 4,
    SMRTBalance = 5,
    SMRTStatus = 6,
    SMRTSecurity = 7,
};

struct SAIMapRendInfo {
    const SAIMap* map = nullptr;  // not owned; outlives the record
    int type = SMRTTemperature;
    std::unique_ptr<quor::tal2::rend::IOverlayTexture> overlay;
    quor::tal2::rend::ITexture2D* texture = nullptr;  // one reference held
};

namespace SAIMapRenderUtil {

// Null when the renderer cannot make the texture.
SAIMapRendInfo* createRenderInfo(const SAIMap* map, int type);
// Repaints the texture from the map (unless the lock fails), then draws the overlay.
void update(SAIMapRendInfo* info);
// Draws without repainting.
void render(SAIMapRendInfo* info);
// Deletes the overlay, gives back the texture and deletes the record.
void releaseRenderInfo(SAIMapRendInfo* info);

}  // namespace SAIMapRenderUtil

}  // namespace quor::gw::ai::strategic
