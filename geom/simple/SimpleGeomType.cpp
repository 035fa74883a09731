/*
 * Converts a shape to its word and back, so that a written setting reads in again as the same
 * shape.
 */
#include "geom/simple/SimpleGeomType.h"

#include "core/StringHelpers.h"

#include <string>

namespace quor::tal2::geom {

const char* simpleGeomTypeWord(SimpleGeomType type) {
    switch (type) {
    case SGSphere:
        return "Sphere";
    case SGBox:
        return "Box";
    case SGPlane:
        return "Plane";
    }
    return "";
}

std::ostream& operator<<(std::ostream& out, const SimpleGeomType& type) { return out << simpleGeomTypeWord(type); }

std::istream& operator>>(std::istream& in, SimpleGeomType& type) {
    // Stays empty when nothing can be read; the type then becomes Sphere and the stream keeps its
    // failed state.
    std::string word;
    in >> word;
    type = equalsIgnoreCase(word, "Box") ? SGBox : equalsIgnoreCase(word, "Plane") ? SGPlane : SGSphere;
    return in;
}

}  // namespace quor::tal2::geom
