#pragma once
// How the administration's console commands (Object, ObjectTemplate, Editor) reach the administrator:
// through its slot, reporting a call made before object administration is set up; an object or template
// argument left out means the active one.
#include "core/Debug.h"
#include "io/api/GamePath.h"
#include "tools/admin/OptionalArgument.h"
#include "tools/api/IObjectTemplateAdm.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"

#include <type_traits>
#include <utility>

namespace quor::tal2::tool {

using ObjectArgument = OptionalArgument<world::IObject*>;
using TemplateArgument = OptionalArgument<const world::IObjectTemplate*>;
using PathArgument = OptionalArgument<io::GamePath>;

// The administrator, or null after an error: scripts that run before object administration is set up
// get told so rather than silently losing their objects.
inline IObjectTemplateAdm* administrator(const char* command) {
    if (!objectTemplateAdm)
        debugError() << command << ": no object administrator";
    return objectTemplateAdm;
}

// What work gives with the administrator; without one, the empty result.
template <class Work>
auto withAdministrator(const char* command, Work work) {
    using Result = decltype(work(std::declval<IObjectTemplateAdm&>()));
    IObjectTemplateAdm* adm = administrator(command);
    if constexpr (std::is_void_v<Result>) {
        if (adm)
            work(*adm);
    } else {
        return adm ? work(*adm) : Result();
    }
}

inline world::IObject* activeObject() {
    return world::objectManager ? world::objectManager->getActiveObject() : nullptr;
}

inline const world::IObjectTemplate* activeTemplate() {
    return world::objectTemplateManager ? world::objectTemplateManager->getActiveObjectTemplate() : nullptr;
}

// The administrator's operation on the object given, or on the active object without one. Command is the
// name the report of a missing administrator gives.
template <const char* Command, auto Operation>
auto onObject(ObjectArgument object) {
    return withAdministrator(Command,
        [&](IObjectTemplateAdm& adm) { return (adm.*Operation)(object.orElse(activeObject())); });
}

// The same on the template given, or on the active template.
template <const char* Command, auto Operation>
auto onTemplate(TemplateArgument objectTemplate) {
    return withAdministrator(Command,
        [&](IObjectTemplateAdm& adm) { return (adm.*Operation)(objectTemplate.orElse(activeTemplate())); });
}

// An operation without arguments.
template <const char* Command, auto Operation>
auto onAdministrator() {
    return withAdministrator(Command, [](IObjectTemplateAdm& adm) { return (adm.*Operation)(); });
}

// The level's objects saved into the file given, or the default; all three kind flags false.
inline bool saveLevelObjects(const char* command, const PathArgument& file) {
    return withAdministrator(command, [&](IObjectTemplateAdm& adm) {
        return adm.saveAllObjects(file.orElse(adm.getDefaultSaveObjectFile()), false, false, false);
    });
}

// They are loaded from "level/" in the level's folder, where the save puts them: the file given, or
// Objects.con.
inline bool loadLevelObjects(const char* command, const PathArgument& file) {
    return withAdministrator(command, [&](IObjectTemplateAdm& adm) {
        return adm.loadAllObjects(file.given ? file.value : *io::GamePath::confine("Objects.con"), "level/");
    });
}

// Every template into the default template file.
inline bool saveTemplatesToDefaultFile(const char* command) {
    return withAdministrator(
        command, [](IObjectTemplateAdm& adm) { return adm.saveAllTemplates(adm.getDefaultSaveObjectTemplateFile()); });
}

}  // namespace quor::tal2::tool
