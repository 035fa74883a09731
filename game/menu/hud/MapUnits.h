#pragma once
// The map's units, shared by its paint, its click handling and the HUD that places the viewer: u runs from 0
// to 1 eastward across the map, v from 0 to -1 northward, over the world or the game's active combat area.
// The view turns an offset from its centre into menu units.
namespace quor::gw {

struct MapPoint {
    float u = 0.0f;
    float v = 0.0f;
};

// The world's horizontal position in map units (the combat area's when the game uses one).
MapPoint worldToMap(float x, float z);

// The same mapping with the game's area read once: a paint maps hundreds of objects through one of these.
struct WorldToMap {
    bool area = false;
    float x0 = 0.0f, z0 = 0.0f, width = 1.0f, height = 1.0f;
    float size = 0.0f;

    static WorldToMap current();
    MapPoint operator()(float x, float z) const {
        if (area)
            return {(x - x0) / width, -(z - z0) / height};
        if (size == 0.0f)
            return {};
        return {x / size, -z / size};
    }
};

// The limits of one zoom level: the view centre's v and u ranges and the local player's icon offset ranges.
struct MapZoomRanges {
    float centreV[2];
    float centreU[2];
    float iconV[2];
    float iconU[2];
};
// Levels 0, 1 and 2; null for any other.
const MapZoomRanges* zoomRangesOf(float level);

// The view of a paint or a click over a rectangle (left, top, width, height) of the menu system.
struct MapView {
    float scale = 1.0f;
    float centreU = 0.0f;
    float centreV = 0.0f;
    float rotation = 0.0f;
    float cosRotation = 1.0f, sinRotation = 0.0f;  // of the rotation, worked out once by of()
    float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;

    // Magnification 2.3^(zoom (1 - blend)), the centre moving to the map's middle as the blend grows.
    static MapView of(float blend, float zoom, float posU, float posV, float rotation);
    void place(float x, float y, float w, float h) { left = x, top = y, width = w, height = h; }
    // The centre kept within the ranges.
    void clampCentre(const MapZoomRanges& ranges);
    // Where an offset from the centre lands in menu units.
    void toScreen(float du, float dv, float& x, float& y) const;
    // The map point under a point given relative to the rectangle's centre.
    MapPoint fromCentreOffset(float px, float py) const;
};

}  // namespace quor::gw
