/*
 * Converts between world positions, map units and menu units. WorldToMap reads the game's area or
 * world size once and then maps positions, while MapView magnifies, turns and places offsets from
 * its centre. A view comes from of(), may then be clamped, and must be placed before it converts
 * points.
 */
#include "game/menu/hud/MapUnits.h"

#include "game/api/IGame.h"
#include "world/api/WorldPref.h"

#include <algorithm>
#include <cmath>

namespace quor::gw {

namespace {

// Each row gives the centre's v and u, then the icon's v and u, as low and high limits.
const MapZoomRanges kZoomRanges[3] = {
    {{-0.65f, -0.33f}, {0.35f, 0.66f}, {-0.31f, 0.31f}, {-0.31f, 0.31f}},
    {{-0.85f, -0.14f}, {0.14f, 0.86f}, {-0.14f, 0.14f}, {-0.14f, 0.14f}},
    {{-0.91f, -0.07f}, {0.07f, 0.93f}, {-0.06f, 0.06f}, {-0.06f, 0.06f}},
};

}  // namespace

// With a combat area the size stays 0, which does no harm because the mapping tests the area
// first.
WorldToMap WorldToMap::current() {
    WorldToMap mapping;
    if (game && game->getUseActiveCombatArea()) {
        mapping.area = true;
        game->getActiveCombatArea(&mapping.x0, &mapping.z0, &mapping.width, &mapping.height);
        return mapping;
    }
    // The world size is whole units; a world of none maps everything to its corner rather than dividing by 0.
    mapping.size = static_cast<float>(static_cast<int>(tal2::WorldPref::mWorldMapSizeX));
    return mapping;
}

MapPoint worldToMap(float x, float z) { return WorldToMap::current()(x, z); }

// The comparison is exact, so 0.5 finds no ranges and gives null.
const MapZoomRanges* zoomRangesOf(float level) {
    for (int i = 0; i < 3; ++i)
        if (level == static_cast<float>(i))
            return &kZoomRanges[i];
    return nullptr;
}

// At blend 0 a zoom of 1.5 magnifies by 2.3^1.5, about 3.5; at blend 1 the scale is 1 whatever the
// zoom.
MapView MapView::of(float blend, float zoom, float posU, float posV, float rotation) {
    MapView view;
    view.scale = std::pow(2.3f, zoom * (1.0f - blend));
    view.centreU = posU * (1.0f - blend) + 0.5f * blend;
    view.centreV = posV * (1.0f - blend) + 0.5f * blend;
    view.rotation = rotation;
    view.cosRotation = std::cos(rotation);
    view.sinRotation = std::sin(rotation);
    return view;
}

void MapView::clampCentre(const MapZoomRanges& ranges) {
    centreV = std::clamp(centreV, ranges.centreV[0], ranges.centreV[1]);
    centreU = std::clamp(centreU, ranges.centreU[0], ranges.centreU[1]);
}

void MapView::toScreen(float du, float dv, float& x, float& y) const {
    const float c = cosRotation, s = sinRotation;
    x = left + width / 2 + du * scale * width * c + dv * scale * height * s;
    y = top + height / 2 - du * scale * width * s + dv * scale * height * c;
}

// Undoes toScreen for a square rectangle; width, height and scale are divisors and must not be 0.
MapPoint MapView::fromCentreOffset(float px, float py) const {
    const float c = cosRotation, s = sinRotation;
    return {centreU + px * c / (scale * width) - py * s / (scale * height),
        centreV + px * s / (scale * width) + py * c / (scale * height)};
}

}  // namespace quor::gw
