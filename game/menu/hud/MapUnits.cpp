#include "game/menu/hud/MapUnits.h"

#include "game/api/IGame.h"
#include "world/api/WorldPref.h"

#include <algorithm>
#include <cmath>

namespace quor::gw {

namespace {

const MapZoomRanges kZoomRanges[3] = {
    {{-0.65f, -0.33f}, {0.35f, 0.66f}, {-0.31f, 0.31f}, {-0.31f, 0.31f}},
    {{-0.85f, -0.14f}, {0.14f, 0.86f}, {-0.14f, 0.14f}, {-0.14f, 0.14f}},
    {{-0.91f, -0.07f}, {0.07f, 0.93f}, {-0.06f, 0.06f}, {-0.06f, 0.06f}},
};

}  // namespace

MapPoint worldToMap(float x, float z) {
    if (game && game->getUseActiveCombatArea()) {
        float x0 = 0.0f, z0 = 0.0f, w = 1.0f, h = 1.0f;
        game->getActiveCombatArea(&x0, &z0, &w, &h);
        return {(x - x0) / w, -(z - z0) / h};
    }
    // The world size is whole units; a world of none maps everything to its corner rather than dividing by 0.
    const float size = static_cast<float>(static_cast<int>(tal2::WorldPref::mWorldMapSizeX));
    if (size == 0.0f)
        return {};
    return {x / size, -z / size};
}

const MapZoomRanges* zoomRangesOf(float level) {
    for (int i = 0; i < 3; ++i)
        if (level == static_cast<float>(i))
            return &kZoomRanges[i];
    return nullptr;
}

MapView MapView::of(float blend, float zoom, float posU, float posV, float rotation) {
    MapView view;
    view.scale = std::pow(2.3f, zoom * (1.0f - blend));
    view.centreU = posU * (1.0f - blend) + 0.5f * blend;
    view.centreV = posV * (1.0f - blend) + 0.5f * blend;
    view.rotation = rotation;
    return view;
}

void MapView::clampCentre(const MapZoomRanges& ranges) {
    centreV = std::clamp(centreV, ranges.centreV[0], ranges.centreV[1]);
    centreU = std::clamp(centreU, ranges.centreU[0], ranges.centreU[1]);
}

void MapView::toScreen(float du, float dv, float& x, float& y) const {
    const float c = std::cos(rotation), s = std::sin(rotation);
    x = left + width / 2 + du * scale * width * c + dv * scale * height * s;
    y = top + height / 2 - du * scale * width * s + dv * scale * height * c;
}

MapPoint MapView::fromCentreOffset(float px, float py) const {
    const float c = std::cos(rotation), s = std::sin(rotation);
    return {centreU + px * c / (scale * width) - py * s / (scale * height),
        centreV + px * s / (scale * width) + py * c / (scale * height)};
}

}  // namespace quor::gw
