#include "fuzz/GeometryQueries.h"

#include <limits>

namespace tarvos::fuzz {

using namespace quor::tal2;

std::vector<std::pair<Vec3, Vec3>> segments(std::minstd_rand& random, float spread) {
    std::uniform_real_distribution<float> coordinate(-spread, spread);
    const auto point = [&] { return Vec3(coordinate(random), coordinate(random), coordinate(random)); };
    std::vector<std::pair<Vec3, Vec3>> list;
    for (int i = 0; i < 12; ++i) {
        const Vec3 start = point();
        list.emplace_back(start, start + point());
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    list.emplace_back(Vec3(nan, 0, 0), Vec3(1, 1, 1));
    list.emplace_back(Vec3(-1e30f, 0, -1e30f), Vec3(1e30f, 0, 1e30f));
    list.emplace_back(Vec3(1, spread, 1), Vec3(1, -spread, 1));
    return list;
}

}  // namespace tarvos::fuzz
