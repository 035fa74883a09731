#pragma once
// The text form of a simple geometry's shape: "Sphere", "Box" or "Plane"; read as one word in any letter
// case, any other word giving Sphere.
#include "core/ConsoleValue.h"
#include "core/VectorConsole.h"
#include "geom/api/ISimpleGeom.h"

#include <istream>
#include <ostream>

namespace quor::tal2::geom {

// Empty for a value that is no shape.
const char* simpleGeomTypeWord(SimpleGeomType type);
std::ostream& operator<<(std::ostream& out, const SimpleGeomType& type);
std::istream& operator>>(std::istream& in, SimpleGeomType& type);

}  // namespace quor::tal2::geom

namespace quor::tal2::console {

template <> struct TypeName<geom::SimpleGeomType> { static constexpr const char* value = "SimpleGeomType"; };

}  // namespace quor::tal2::console
