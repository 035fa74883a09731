#pragma once
// The icons of one map paint, sorted into fourteen layers painted from 0 to 13, each in the order its icons came.
// The storage stays from frame to frame: emptying keeps what the lists have grown to.
#include "menu/PaintData.h"

#include <array>
#include <cmath>
#include <vector>

namespace quor::gw {

// A turn on the screen as its cosine and sine. Most icons turn by the view's rotation less a direction's
// bearing: worked out from the direction itself, a paint of hundreds of icons makes no arc tangent and no sine.
struct MapTurn {
    float c = 1.0f, s = 0.0f;

    static MapTurn of(float angle) { return {std::cos(angle), std::sin(angle)}; }
    // The view's turn less the bearing of the direction (x, z), as view - atan2(x, z); none has bearing 0.
    static MapTurn heading(const MapTurn& view, float x, float z) {
        const float length = std::sqrt(x * x + z * z);
        if (length == 0.0f)
            return view;
        const float c = z / length, s = x / length;
        return {view.c * c + view.s * s, view.s * c - view.c * s};
    }
    // A quarter turn back.
    MapTurn lessQuarter() const { return {s, -c}; }
};

// One icon: its offset from the view centre in map units, colour, size in pixels, turn and picture; the flag
// notes that a buddy decided a vehicle's colour.
struct IconData {
    float u = 0.0f, v = 0.0f;
    vyne::Color colour{1, 1, 1, 1};
    float size = 16.0f;
    MapTurn turn;
    int picture = 0;
    bool buddyColour = false;
};

class MapIconLayers {
public:
    static constexpr int kLayers = 14;
    enum Layer {
        FlagCarriers = 0,
        Ring = 1,
        Vehicles = 2,
        Mates = 3,
        Flags = 4,
        ControlPoints = 5,
        MedicCalls = 7,
        EngineerCalls = 8,
        ScoutCameras = 9,
        SonarContacts = 10,
        Local = 11,
        Objectives = 13,
    };

    void clear() {
        for (std::vector<IconData>& layer : mLayers)
            layer.clear();
    }
    void add(int layer, const IconData& icon) { mLayers[static_cast<std::size_t>(layer)].push_back(icon); }
    const std::vector<IconData>& layer(int index) const { return mLayers[static_cast<std::size_t>(index)]; }

private:
    std::array<std::vector<IconData>, kLayers> mLayers;
};

}  // namespace quor::gw
