#pragma once
// A geometry template on the console: written as its name ("No geometry template" for none), read as the
// whole argument, blanks and all, which the geometry template manager looks up (so it counts as used; none
// when unknown).
#include "core/ConsoleValue.h"
#include "geom/api/IGeometry.h"

#include <ostream>
#include <string>

namespace quor::tal2::console {

template <>
struct TypeName<geom::IGeometryTemplate*> {
    static constexpr const char* value = "IGeometryTemplate*";
};

template <>
struct Text<geom::IGeometryTemplate*> {
    static bool read(const std::string& text, geom::IGeometryTemplate*& value) {
        value = geom::geometryTemplateManager ? geom::geometryTemplateManager->getTemplate(text) : nullptr;
        return true;
    }
    static void write(std::ostream& out, geom::IGeometryTemplate* value) {
        out << (value ? value->getName() : std::string("No geometry template"));
    }
};

}  // namespace quor::tal2::console
