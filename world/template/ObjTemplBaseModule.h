#pragma once
// The base template module: offers the template manager and the base template classes to the class
// registry, and at init registers the template classes with the template manager and the base
// templates' console commands.
//
// A new base template class is one row of baseTemplateClasses() in ObjTemplBaseModule.cpp; its
// commands are one table function (see world/BaseTemplateCommands.h) added to the module's list of
// tables there, in registration order.
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"

namespace quor::tal2::world {

class IObject;

// One base template class: its class registry entry and the name scripts create it by.
struct BaseTemplateClass {
    unsigned int templateClassId;  // also its class registry id
    const char* registryName;      // "quor.tal2.world.ObjectTemplate.Bundle"
    const char* className;         // "Bundle"
    ClassFactory factory;
};

class ObjTemplBaseModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // Registers the commands, then the template classes with the template manager; always true.
    bool init() override;
    // Always true; the commands stay registered.
    bool close() override;

    static const std::vector<BaseTemplateClass>& baseTemplateClasses();
    // The module's console bindings in registration order.
    static const ConsoleObjectList& consoleObjects();

private:
    ~ObjTemplBaseModule() override = default;
};

// Gives the object the replication component of the class, with the settings its template names.
// True when the template names none (nothing to attach); false, and no component, when the settings
// registry is missing, the class cannot be made or no settings have that name.
bool setNetworkableComp(IObject* object, unsigned int networkableClassId);

}  // namespace quor::tal2::world
