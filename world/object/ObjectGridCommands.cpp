// The ObjectGrid commands of the world module: the extent of the level's saveable objects and of its
// track, the objects outside an extent, and the object grid set up from the measured extent.
#include "core/Debug.h"
#include "core/VectorConsole.h"
#include "geom/api/IGeometry.h"
#include "world/api/IObjectManager.h"
#include "world/object/ObjectTree.h"
#include "world/object/WorldCommands.h"
#include "world/object/WorldConsoleTypes.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace quor::tal2::world {

namespace {

using namespace console;

// A box grown around what it is given; it starts inside out.
struct Extent {
    Vec3 min{100000.0f, 100000.0f, 100000.0f};
    Vec3 max{-100000.0f, -100000.0f, -100000.0f};

    void lowerMin(const Vec3& p) {
        for (int i = 0; i < 3; ++i)
            min[i] = std::min(min[i], p[i]);
    }
    void raiseMax(const Vec3& p) {
        for (int i = 0; i < 3; ++i)
            max[i] = std::max(max[i], p[i]);
    }
    bool measured() const { return min.x <= max.x && min.y <= max.y && min.z <= max.z; }
    std::string text() const {
        std::ostringstream out;
        Text<Vec3>::write(out, min);
        out << " ";
        Text<Vec3>::write(out, max);
        return out.str();
    }
};

// The absolute positions of the saveable objects of the grid.
Extent saveableExtent() {
    Extent extent;
    if (!objectManager)
        return extent;
    for (const auto& [id, object] : objectManager->getAllObjectsFromGrid()) {
        if (object->getFlags() & OFIsSaveable) {
            const Vec3 position = object->getAbsolutePosition();
            extent.lowerMin(position);
            extent.raiseMax(position);
        }
    }
    return extent;
}

enum class Track { Missing, WithoutGeometry, Measured };

// The bounding box of the object named "track", moved (not turned) to the track's position.
Track measureTrack(Extent& box) {
    IObject* track = objectManager ? objectManager->getObjectFromNameHash("track") : nullptr;
    if (!track)
        return Track::Missing;
    IGeometry* geometry = getGeometry(track);
    if (!geometry)
        return Track::WithoutGeometry;
    const LocalBoundingBox& local = geometry->getBoundingBox();
    const Vec3 position = track->getAbsolutePosition();
    box.min = local.mMin + position;
    box.max = local.mMax + position;
    return Track::Measured;
}

std::string getMinMaxObject() { return saveableExtent().text(); }

std::string getMinMaxTrack() {
    Extent box;
    switch (measureTrack(box)) {
    case Track::Missing: return "No Track";
    case Track::WithoutGeometry: return "Track has no geometry";
    case Track::Measured: break;
    }
    return box.text();
}

std::string listObjectsOutsideMinMax(const Vec3& min, const Vec3& max) {
    std::ostringstream out;
    if (!objectManager)
        return out.str();
    for (const auto& [id, object] : objectManager->getAllObjectsFromGrid()) {
        const Vec3 p = object->getAbsolutePosition();
        bool outside = false;
        for (int i = 0; i < 3; ++i)
            outside = outside || p[i] < min[i] || p[i] > max[i];
        if (outside)
            out << static_cast<const IObject*>(object) << "\n";
    }
    return out.str();
}

// The grid wants a square: the measured rectangle, widened on its shorter side about its centre.
// Whole numbers keep both sides exactly equal.
void squareCorners(const Extent& extent, Vec2& min, Vec2& max) {
    min.set(std::floor(extent.min.x), std::floor(extent.min.z));
    max.set(std::ceil(extent.max.x), std::ceil(extent.max.z));
    const float side = std::max(max.x - min.x, max.y - min.y);
    for (int i = 0; i < 2; ++i) {
        min[i] -= std::floor((side - (max[i] - min[i])) / 2);
        max[i] = min[i] + side;
    }
}

void autoInit(int cells) {
    if (!objectManager)
        return;
    Extent extent = saveableExtent();
    Extent track;
    switch (measureTrack(track)) {
    case Track::Measured:
        extent.lowerMin(track.min);
        extent.raiseMax(track.max);
        break;
    case Track::WithoutGeometry:
        debugError() << "ObjectGrid.autoInit: the track has no geometry; only the objects are measured";
        break;
    case Track::Missing: break;
    }
    if (!extent.measured()) {
        debugError() << "ObjectGrid.autoInit: no saveable object and no track to measure; the grid stays as it was";
        return;
    }
    Vec2 min, max;
    squareCorners(extent, min, max);
    objectManager->initGrid(min, max, cells, Vec3(extent.min.y, extent.max.y, extent.max.y + 500.0f));
}

}  // namespace

const ConsoleTable& objectGridCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectGrid", 2),
        method("getMinMaxObject", getMinMaxObject),
        method("getMinMaxTrack", getMinMaxTrack),
        method("listObjectsOutsideMinMax", listObjectsOutsideMinMax),
        method("autoInit", autoInit, 5),
    };
    return table;
}

}  // namespace quor::tal2::world
