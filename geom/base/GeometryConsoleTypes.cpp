/*
 * Streams a geometry template pointer as its name and reads it back through the geometry template
 * manager.
 */
#include "geom/base/GeometryConsoleTypes.h"

#include "geom/api/IGeometry.h"

#include <istream>
#include <ostream>
#include <string>

namespace quor::tal2::geom {

std::ostream& operator<<(std::ostream& out, IGeometryTemplate* geometryTemplate) {
    return out << (geometryTemplate ? geometryTemplate->getName() : std::string("No geometry template"));
}

std::istream& operator>>(std::istream& in, IGeometryTemplate*& geometryTemplate) {
    // Extraction stops at the first blank, so "oak tree" looks up "oak".
    std::string word;
    in >> word;
    geometryTemplate = in && geometryTemplateManager ? geometryTemplateManager->getTemplate(word) : nullptr;
    return in;
}

}  // namespace quor::tal2::geom
