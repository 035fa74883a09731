#pragma once
// What the assembler's move and rotate modes write back for a template part they changed: the part's parent
// template becomes the active one, the part's line of it is set, and the assembler hears that the parent
// template changed.
#include "core/Vector.h"

#include <optional>
#include <string>

namespace quor::tal2::world {
class ICompositeObject;
class IObject;
}  // namespace quor::tal2::world

namespace quor::tal2::tool {

struct TemplatePart {
    world::ICompositeObject* part = nullptr;
    world::ICompositeObject* parent = nullptr;
    // The part's place among its parent template's members.
    unsigned int index = 0;
};

// The part with its parent, the parent's template made active; none for an object that is no template part
// (no composite interface or no parent).
std::optional<TemplatePart> templatePartOf(world::IObject* object);
// "<command> x/y/z index" on the main console, the values rounded to three decimals and in shortest form, so
// that they read back as the same floats.
void runPartLine(const std::string& command, const Vec3& values, unsigned int index);
// "objectAssembler.addModifiedTemplate <parent template's name>".
void runModifiedTemplate(const TemplatePart& part);

}  // namespace quor::tal2::tool
