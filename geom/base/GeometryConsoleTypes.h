#pragma once
// A geometry template on the console: written as its name ("No geometry template" for none), read as
// one word that the geometry template manager looks up (so it counts as used; none when unknown).
#include "core/ConsoleValue.h"
#include "geom/api/IGeometry.h"

#include <istream>
#include <ostream>
#include <string>

namespace quor::tal2::geom {

inline std::ostream& operator<<(std::ostream& out, IGeometryTemplate* geometryTemplate) {
    return out << (geometryTemplate ? geometryTemplate->getName() : std::string("No geometry template"));
}

inline std::istream& operator>>(std::istream& in, IGeometryTemplate*& geometryTemplate) {
    std::string word;
    in >> word;
    geometryTemplate = in && geometryTemplateManager ? geometryTemplateManager->getTemplate(word) : nullptr;
    return in;
}

}  // namespace quor::tal2::geom

namespace quor::tal2::console {

template <>
struct TypeName<geom::IGeometryTemplate*> {
    static constexpr const char* value = "IGeometryTemplate*";
};

}  // namespace quor::tal2::console
