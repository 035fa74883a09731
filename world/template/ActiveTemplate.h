#pragma once
// The rule every template command follows: it acts on the template manager's active template, and
// only while that template is of the command's template class (or derives from it). Otherwise the
// command is inactive and the console does not find it.
//
//   property("cullRadiusScale", on(activeTemplateOf<IObjectTemplate, CID_ObjectTemplate>,
//                                  &IObjectTemplate::getCullRadiusScale), ...).dynamic()
//   onActive<BundleTemplate, CID_BundleTemplate>(method("listTemplates", [] { ... }))
//
// A command on the object manager's active object of a kind follows the same shape with its own rule:
// the object's template must be of exactly that template class (a derived class does not count).
//
//   onActiveObject<Spawner, CID_ObjectSpawnerTemplate>(method("getOSId", [] { ... }))
// Only the command tables include this header.
#include "core/ConsoleBinding.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"

namespace quor::tal2::world {

// The active template when it is of that template class, else null (also without an active template).
IObjectTemplate* getActiveTemplate(unsigned int templateClassId);

// The active template as T when it is of template class C: the instance a command of class C acts on.
template <class T, unsigned int C>
T* activeTemplateOf() {
    return static_cast<T*>(getActiveTemplate(C));
}

// A command row of template class C whose target does not say so itself (a lambda, a free function): dynamic,
// and active only while the active template is of class C.
template <class T, unsigned int C>
console::ConsoleRow onActive(const console::ConsoleRow& row) {
    return row.dynamic().activeWhen([] { return activeTemplateOf<T, C>() != nullptr; });
}

// The active object when its template's class is exactly that template class, else null (also without
// an active object or when it has no template).
IObject* getActiveObject(unsigned int templateClassId);

// The active object as T (an object class deriving from IObject) when its template is of class C.
template <class T, unsigned int C>
T* activeObjectOf() {
    return static_cast<T*>(getActiveObject(C));
}

// A command row on the active object of template class C: dynamic, and active only while that object is
// the active one.
template <class T, unsigned int C>
console::ConsoleRow onActiveObject(const console::ConsoleRow& row) {
    return row.dynamic().activeWhen([] { return activeObjectOf<T, C>() != nullptr; });
}

}  // namespace quor::tal2::world
