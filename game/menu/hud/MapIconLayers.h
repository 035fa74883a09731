#pragma once
// The icons of one map paint, sorted into fourteen layers painted from 0 to 13, each in the order its icons came.
// The storage stays from frame to frame: emptying keeps what the lists have grown to.
#include "menu/PaintData.h"

#include <array>
#include <vector>

namespace quor::gw {

// One icon: its offset from the view centre in map units, colour, size in pixels, angle and picture; the flag
// notes that a buddy decided a vehicle's colour.
struct IconData {
    float u = 0.0f, v = 0.0f;
    vyne::Color colour{1, 1, 1, 1};
    float size = 16.0f;
    float angle = 0.0f;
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
