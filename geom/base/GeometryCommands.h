#pragma once
// The geometry module's console commands, in registration order: GeometryTemplate.create (type word and
// name; the type word names the class "quor.tal2.geom.GeometryTemplate." + word), saveAll (default file
// "GeometryTemplates.con") and printScript; the active template's deleteAll, active and name; and
// Object.geometry.template of the active object.
#include "core/ConsoleBinding.h"

namespace quor::tal2::geom {

const console::ConsoleTable& geometryCommands();

}  // namespace quor::tal2::geom
