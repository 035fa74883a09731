#pragma once
// The template classes of the game's object kinds, as the game-object module offers them and names their words
// to the template manager.
//
// A kind joins by giving its row of gameTemplateClasses() (ObjTemplGWModule.cpp) its factory; until then the
// row's word is registered but names no class that can be made.
#include "core/ConsoleObjects.h"
#include "core/IModule.h"

#include <vector>

namespace quor::tal2::world {

// One template class of the game's object kinds.
struct GameTemplateClass {
    unsigned int templateClassId;  // also its class registry id
    const char* word;              // "GWSoldier": what scripts create it by
    const char* registryName;      // "quor.tal2.world.ObjectTemplate.GWSoldier"
    ClassFactory factory;          // null until the kind is built
};

// The 23 template classes of the game's object kinds, in class-list order.
const std::vector<GameTemplateClass>& gameTemplateClasses();

// The game-object module of other template classes (in class-list order) than gameTemplateClasses(); the module
// offers the classes that have a factory.
IModule* newObjTemplGWModule(BindingList bindings, std::vector<GameTemplateClass> classes);

}  // namespace quor::tal2::world
