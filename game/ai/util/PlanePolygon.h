#pragma once
// The ground footprint of an object's bounding box, as the bots' cover data keeps it: ground-plane points
// (world x, z) in order around the polygon.
#include "core/Matrix4.h"
#include "core/Vector.h"

#include <list>

namespace quor::tal2 {

class BoundingBox;

class PlanePolygon {
public:
    PlanePolygon() = default;
    // The face of the box that lies lowest in the frame of transform (the box's corners carried by its
    // inverse, for a rigid transform); four (0, 0) when the four lowest corners form no face.
    PlanePolygon(const BoundingBox* box, const Mat4& transform);

    // A new polygon, the caller's, of these vertices carried by transform.
    PlanePolygon* fromTransform(const Mat4& transform) const;
    void setVertices(std::list<Vec2>& vertices);
    const std::list<Vec2>& getVertices() const { return mVertices; }

private:
    std::list<Vec2> mVertices;
};

}  // namespace quor::tal2
