#pragma once
// A geometry template on the console: written as its name ("No geometry template" for none), read as
// one word that the geometry template manager looks up (so it counts as used; none when unknown).
#include "core/ConsoleValue.h"

#include <iosfwd>

namespace quor::tal2::geom {

class IGeometryTemplate;

std::ostream& operator<<(std::ostream& out, IGeometryTemplate* geometryTemplate);
std::istream& operator>>(std::istream& in, IGeometryTemplate*& geometryTemplate);

}  // namespace quor::tal2::geom

namespace quor::tal2::console {

template <>
struct TypeName<geom::IGeometryTemplate*> {
    static constexpr const char* value = "IGeometryTemplate*";
};

}  // namespace quor::tal2::console
