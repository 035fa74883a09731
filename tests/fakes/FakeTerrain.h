#pragma once
// A terrain whose light map is a function the test gives.
#include "geom/ITerrain.h"

#include <functional>

namespace tarvos::test {

class FakeTerrain : public quor::tal2::geom::ITerrain {
public:
    float getIntensity(const quor::tal2::Vec3& position) override { return intensity(position); }
    quor::tal2::Vec3 getShadowStaticObjectsCullBox() override { return cullBox; }

    std::function<float(const quor::tal2::Vec3&)> intensity = [](const quor::tal2::Vec3&) { return 255.0f; };
    quor::tal2::Vec3 cullBox = quor::tal2::Vec3(10, 10, 10);
};

}  // namespace tarvos::test
