#pragma once
// A terrain whose light map, ground and water are functions the test gives (flat and dry at 0 unless
// it does).
#include "geom/api/ITerrain.h"

#include <functional>

namespace tarvos::test {

class FakeTerrain : public quor::tal2::geom::ITerrain {
public:
    float getIntensity(const quor::tal2::Vec3& position) override { return intensity(position); }
    quor::tal2::Vec3 getShadowStaticObjectsCullBox() override { return cullBox; }
    float getHeight(float x, float z) override { return height(x, z); }
    float getHeightAndNormal(float x, float z, quor::tal2::Vec3& normal) override {
        normal.set(0, 1, 0);
        return height(x, z);
    }
    float getWaterLevel(float x, float z) override { return waterLevel(x, z); }

    std::function<float(const quor::tal2::Vec3&)> intensity = [](const quor::tal2::Vec3&) { return 255.0f; };
    quor::tal2::Vec3 cullBox = quor::tal2::Vec3(10, 10, 10);
    std::function<float(float, float)> height = [](float, float) { return 0.0f; };
    std::function<float(float, float)> waterLevel = [](float, float) { return -1000.0f; };
};

}  // namespace tarvos::test
