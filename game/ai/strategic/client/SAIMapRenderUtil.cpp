/*
 * Paints one chosen layer of a strategic map into a dynamic texture, a texel per square, and shows
 * it as an overlay. createRenderInfo makes both, update repaints the texels and then draws, render
 * draws again without repainting, and releaseRenderInfo ends it. The map is read anew at each
 * update, so it must still exist then.
 */
#include "game/ai/strategic/SAIMapRenderUtil.h"

#include "core/Debug.h"
#include "game/ai/strategic/SAIMap.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture2D.h"
#include "rend/api/TextureFlags.h"

#include <algorithm>
#include <new>

namespace quor::gw::ai::strategic::SAIMapRenderUtil {

namespace {

using quor::tal2::Vec3;
using quor::tal2::rend::Color32;

constexpr int kBlendMode = 1;
constexpr float kAlpha = 0.8f;

float unit(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Black to red to yellow to white over 0 to 6; below 0 black.
Vec3 heatRamp(float v) {
    // Halved, so each channel fills over a span of 2: a value of 1 gives red 0.5, 3 gives full red
    // with green 0.5, and 5 gives full red and green with blue 0.5. The final clamp takes care of
    // values below 0 and above 6.
    const float h = v * 0.5f;
    Vec3 colour(h, 0.0f, 0.0f);
    if (h > 1.0f) {
        colour.x = 1.0f;
        colour.y = h - 1.0f;
        if (colour.y > 1.0f) {
            colour.y = 1.0f;
            colour.z = h - 2.0f;
        }
    }
    return Vec3(unit(colour.x), unit(colour.y), unit(colour.z));
}

Vec3 balanceColour(float v) {
    // Negative values shade red and positive ones green, full from a distance of 1: -0.25 gives
    // red 0.25, and 3 gives full green.
    if (v < 0.0f)
        return Vec3(std::min(-v, 1.0f), 0.0f, 0.0f);
    if (v > 0.0f)
        return Vec3(0.0f, std::min(v, 1.0f), 0.0f);
    return Vec3(0.0f, 0.0f, 0.0f);
}

Vec3 statusColour(ai::StatusMap::Status status) {
    switch (status) {
    case ai::StatusMap::Hostile:
        return Vec3(1.0f, 0.0f, 0.0f);
    case ai::StatusMap::Owned:
        return Vec3(0.0f, 1.0f, 0.0f);
    case ai::StatusMap::Neutral:
        return Vec3(0.0f, 0.0f, 1.0f);
    // Any other status shows black.
    default:
        return Vec3(0.0f, 0.0f, 0.0f);
    }
}

// The colour of square x, y; false for a type that paints nothing.
bool squareColour(const SAIMap& map, int type, int x, int y, Vec3& colour) {
    switch (type) {
    case SMRTTemperature:
        colour = heatRamp(map.getTemperatureMap().at(x, y));
        return true;
    case SMRTStaticTemperature:
        colour = heatRamp(map.getStaticTemperatureMap().at(x, y));
        return true;
    case SMRTDynamicTemperature:
        // Read from the square's own tree; Dynamic is one of the five nodes that store a
        // temperature, as getTemperature requires.
        colour = heatRamp(map.getSquare(x, y).getTemperature(TTNDynamic));
        return true;
    case SMRTFriendlyStrength:
        colour = heatRamp(map.getFriendlyStrengthMap().at(x, y));
        return true;
    case SMRTHostileStrength:
        colour = heatRamp(map.getHostileStrengthMap().at(x, y));
        return true;
    case SMRTBalance:
        colour = balanceColour(map.getBalanceMap().at(x, y));
        return true;
    case SMRTStatus:
        colour = statusColour(map.getStatusMap().at(x, y));
        return true;
    case SMRTSecurity: {
        const float grey = unit(map.getSecurityMap().at(x, y));
        colour = Vec3(grey, grey, grey);
        return true;
    }
    default:
        return false;
    }
}

// Rows one after another, three bytes a texel: blue, green, red.
void paint(const SAIMap& map, int type, unsigned char* texels) {
    const int width = map.getMapDimensionX();
    for (int y = 0; y < map.getMapDimensionY(); ++y)
        for (int x = 0; x < width; ++x) {
            Vec3 colour;
            // A type that paints nothing leaves the texel as it was, so the colour, which is not
            // set in that case, is never used.
            if (!squareColour(map, type, x, y, colour))
                continue;
            const Color32 texel(colour);
            // On a map 10 wide, square 3, 2 is texel 23 and starts at byte 69.
            unsigned char* at = texels + 3 * (x + y * width);
            at[0] = texel.blue;
            at[1] = texel.green;
            at[2] = texel.red;
        }
}

}  // namespace

SAIMapRendInfo* createRenderInfo(const SAIMap* map, int type) {
    if (!map || !quor::tal2::rend::renderer)
        return nullptr;
    auto* info = new (std::nothrow) SAIMapRendInfo;
    if (!info) {
        quor::tal2::debugError() << "AI::Allocation failed";
        return nullptr;
    }
    info->map = map;
    info->type = type;
    info->texture = quor::tal2::rend::renderer->createTexture2D(static_cast<int>(map->getMapDimensionX()),
        static_cast<int>(map->getMapDimensionY()), 1, quor::tal2::rend::TF_RGB_888, quor::tal2::rend::DTF_DYNAMIC, "",
        nullptr);
    // Without a texture there is nothing to paint, so the info is freed and the caller gets null.
    if (!info->texture) {
        delete info;
        return nullptr;
    }
    if (quor::tal2::rend::makeOverlayTexture)
        info->overlay = quor::tal2::rend::makeOverlayTexture(info->texture, quor::tal2::Vec2(0.0f, 0.0f),
            quor::tal2::Vec2(0.5f, 0.5f), kBlendMode, kAlpha);
    // A missing overlay is logged but not fatal: the info is still returned, update goes on
    // painting the texture, and render draws nothing.
    if (!info->overlay)
        quor::tal2::debugError() << "AI::Allocation failed";
    return info;
}

void update(SAIMapRendInfo* info) {
    if (!info || !info->texture)
        return;
    quor::tal2::rend::TEX2DDATA data;
    if (info->map &&
        info->texture->lock(nullptr, quor::tal2::rend::TF_RGB_888, 0, data, quor::tal2::rend::TLM_READWRITE) &&
        data.bits) {
        paint(*info->map, info->type, static_cast<unsigned char*>(data.bits));
        info->texture->unlock(0);
    }
    // Drawn even when the lock fails, showing what the texture held before.
    render(info);
}

void render(SAIMapRendInfo* info) {
    if (info && info->overlay)
        info->overlay->draw();
}

void releaseRenderInfo(SAIMapRendInfo* info) {
    if (!info)
        return;
    // The overlay was made from the texture, so it goes first. The texture is given back through
    // its own release, not deleted, and the info must not be used afterwards.
    info->overlay.reset();
    if (info->texture)
        info->texture->release();
    delete info;
}

}  // namespace quor::gw::ai::strategic::SAIMapRenderUtil
