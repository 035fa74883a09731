#pragma once
// The base template classes and their commands, as the base template module offers and registers them.
//
// A new base template class is one row of baseTemplateClasses() (ObjTemplBaseModule.cpp); its commands are one
// table function (see world/template/BaseTemplateCommands.h) added to the module's list of tables there, in
// registration order.
#include "core/ConsoleObjects.h"
#include "core/IModule.h"

#include <vector>

namespace quor::tal2::world {

// One base template class: its class registry entry and the name scripts create it by.
struct BaseTemplateClass {
    unsigned int templateClassId;  // also its class registry id
    const char* registryName;      // "quor.tal2.world.ObjectTemplate.Bundle"
    const char* className;         // "Bundle"
    ClassFactory factory;
};

const std::vector<BaseTemplateClass>& baseTemplateClasses();
// The module's console bindings in registration order.
const ConsoleObjectList& baseTemplateCommands();

}  // namespace quor::tal2::world
