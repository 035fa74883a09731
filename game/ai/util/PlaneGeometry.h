#pragma once
// The bots' ground plane: a Vec2 or Pos2 holds a world (x, z); converting from 3D drops the height and
// converting back sets it to 0. Boxes are given by their minimum and maximum corners or by their minimum
// corner and centre. Functions with an output write it and return it.
#include "core/Vector.h"

namespace quor::gw::ai {
class MapPos;
}

namespace quor::tal2 {

// Borders included.
bool insideCentreBox(const Vec2& p, const Vec2& minimum, const Vec2& centre);
bool insideCornerBox(const Vec2& p, const Vec2& minimum, const Vec2& maximum);
Vec2& getBoxMaxCorner(const Vec2& minimum, const Vec2& centre, Vec2& out);
Vec2& getBoxCentre(const Vec2& a, Vec2& out, const Vec2& b);
// The meeting points of the boxes [a, b] and [c, d]: the corners of their overlap, or where a band crosses
// the other box's edge; false when they do not meet (the outputs may be partly written).
bool getBoxIntersections(const Pos2& a, const Pos2& b, const Pos2& c, const Pos2& d, Pos2& out1, Pos2& out2);
// Where the line through p along direction leaves the box [a, b]; p for a box without width or height, and
// out unchanged when no edge takes the crossing.
void getIntersection(const Pos2& a, const Pos2& b, const Vec2& direction, const Pos2& p, Pos2& out);
// The same crossing, answering whether an edge took it (true for a box without width or height).
bool getBoxExit(const Pos2& a, const Pos2& b, const Vec2& direction, const Pos2& p, Pos2& out);

Pos2& pos3ToPos2XZ(const Pos3& in, Pos2& out);
Pos3& pos2ToPos3XZ(const Pos2& in, Pos3& out);
Vec2& vec3ToVec2XZ(const Vec3& in, Vec2& out);
Vec3& vec2ToVec3XZ(const Vec2& in, Vec3& out);
// (v.y, -v.x).
Vec2& getNormal(const Vec2& v, Vec2& out);
Vec3& addVec2ToVec3XZ(const Vec2& v, Vec3& target);
Pos3& addVec2ToPos3XZ(const Vec2& v, Pos3& target);
// The cell's x and z as they are, without the map's scale.
Pos2& mapPosToPos2XZ(const quor::gw::ai::MapPos& in, Pos2& out);
float distXZ(const Vec3& a, const Vec3& b);
float distXZSqr(const Vec3& a, const Vec3& b);

}  // namespace quor::tal2

namespace quor::gw::ai {

// The shared ground-plane rule: unit vectors stay, near-zero ones become (0, 0).
quor::tal2::Vec2 normalisedXZ(quor::tal2::Vec2 v);

}  // namespace quor::gw::ai
