// The Object and ObjectTemplate commands of the world module.
#include "core/VectorConsole.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/object/ObjectTransform.h"
#include "world/object/ObjectTree.h"
#include "world/object/WorldCommands.h"
#include "world/object/WorldConsoleTypes.h"

namespace quor::tal2::world {

namespace {

using namespace console;

// Looked up afresh on each call, so a command acts on whichever object is active when it runs.
// Null means no manager or no active object.
IObject* activeObject() { return objectManager ? objectManager->getActiveObject() : nullptr; }
bool hasActiveObject() { return activeObject() != nullptr; }

// The counterpart for templates, null under the same two conditions.
IObjectTemplate* activeTemplate() {
    return objectTemplateManager ? objectTemplateManager->getActiveObjectTemplate() : nullptr;
}
bool hasActiveTemplate() { return activeTemplate() != nullptr; }

Vec3 activeRotation() { return getRotation(activeObject()); }
void setActiveRotation(const Vec3& angles) { setRotation(activeObject(), angles); }

// There is no null test here: objectFlagRow wraps the function in onActiveObject, so the row is
// found only while an object is active. Code that calls it outside such a row must check
// hasActiveObject first.
template <unsigned int Bit>
bool objectFlag() {
    return (activeObject()->getFlags() & Bit) != 0;
}
template <unsigned int Bit>
void setObjectFlag(bool value) {
    // Exactly one of the two masks carries the bit. For a Bit of 0x10, true calls
    // updateFlags(0x10, 0) and false calls updateFlags(0, 0x10).
    activeObject()->updateFlags(value ? Bit : 0, value ? 0 : Bit);
}
template <unsigned int Bit>
void setObjectFlagRecursive(bool value) {
    updateFlagsRecursive(activeObject(), value ? Bit : 0, value ? 0 : Bit);
}

// Relies on onActiveTemplate in the same way as objectFlag relies on onActiveObject.
template <unsigned int Bit>
bool templateFlag() {
    return (activeTemplate()->getFlags() & Bit) != 0;
}
template <unsigned int Bit>
void setTemplateFlag(bool value) {
    activeTemplate()->updateFlags(value ? Bit : 0, value ? 0 : Bit);
}

// Rows that act on the active object or template: dynamic, and found only while there is one.
ConsoleRow onActiveObject(const ConsoleRow& row) { return row.dynamic().activeWhen(hasActiveObject); }
ConsoleRow onActiveTemplate(const ConsoleRow& row) { return row.dynamic().activeWhen(hasActiveTemplate); }

// With the bit as a template argument, each flag gets its own pair of plain functions, so the row
// needs no stored state to know which flag it serves.
template <unsigned int Bit>
ConsoleRow objectFlagRow(const char* name) {
    return onActiveObject(property(name, objectFlag<Bit>, setObjectFlag<Bit>));
}
// Makes a method, not a property, so a script can set the flag through this name but cannot read
// it back.
template <unsigned int Bit>
ConsoleRow recursiveFlagRow(const char* name) {
    return onActiveObject(method(name, setObjectFlagRecursive<Bit>));
}
template <unsigned int Bit>
ConsoleRow templateFlagRow(const char* name) {
    return onActiveTemplate(property(name, templateFlag<Bit>, setTemplateFlag<Bit>));
}

IObjectTemplate* createTemplate(const std::string& className, const std::string& name) {
    return objectTemplateManager ? objectTemplateManager->createTemplate(className, name) : nullptr;
}

// The names of the template classes, lowest class id first, each on a line of its own.
std::string getTemplateClassesAsString() {
    // Stays empty when there is no manager. Classes A and B give "A\nB\n", with a line end after
    // the last name too.
    std::string text;
    if (!objectTemplateManager)
        return text;
    TemplateClassList classes;
    objectTemplateManager->getTemplateClasses(classes);
    for (const auto& entry : classes)
        text += entry.second + "\n";
    return text;
}

}  // namespace

const ConsoleTable& objectCommands() {
    // Built once, on the first call, and kept for the rest of the program. The rows take
    // activeObject and activeTemplate as functions and objectManager by address, so these are read
    // when a command runs, not when the table is built. The row called name occurs twice, told
    // apart by the SetConsoleClassDefaults entry it follows, so a new row belongs in the block of
    // its class.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Object", 2),
        readProperty("template", on(activeObject, &IObject::getTemplate)).dynamic(),
        property("name", on(activeObject, &IObject::getName), on(activeObject, &IObject::setName)).dynamic(),
        property("absolutePosition", on(activeObject, &IObject::getAbsolutePosition),
                 on(activeObject, &IObject::setAbsolutePosition))
            .dynamic(),
        recursiveFlagRow<OFIsInTweakMode>("setIsInTweakModeRecursive"),
        onActiveObject(property("rotation", activeRotation, setActiveRotation)),
        // The one Object command that needs no active object.
        method("initGrid", on(&objectManager, &IObjectManager::initGrid)).dynamic(),
        objectFlagRow<OFIsVisible>("isVisible"),
        objectFlagRow<OFIsInTweakMode>("isInTweakMode"),
        objectFlagRow<OFHasUpdate>("hasUpdate"),
        objectFlagRow<OFHasCollision>("hasCollision"),
        objectFlagRow<OFIsInGrid>("isInGrid"),
        objectFlagRow<OFHasDynamicShadow>("hasDynamicShadow"),
        objectFlagRow<OFIsSaveable>("isSaveable"),
        objectFlagRow<OFIsVisibleInEditor>("isVisibleInEditor"),
        recursiveFlagRow<OFIsVisible>("setIsVisibleRecursive"),
        recursiveFlagRow<OFIsSaveable>("setIsSaveableRecursive"),
        recursiveFlagRow<OFIsDisabled>("setIsDisabledRecursive"),

        SetConsoleClassDefaults("ObjectTemplate", 2),
        readProperty("name", on(activeTemplate, &IObjectTemplate::getName)).dynamic(),
        method("create", createTemplate),
        method("listTemplateClasses", getTemplateClassesAsString),
        templateFlagRow<TFSaveInSeparateFile>("saveInSeparateFile"),
        templateFlagRow<TFCreateNotInGrid>("createNotInGrid"),
        templateFlagRow<TFCreateInvisible>("createInvisible"),
        templateFlagRow<TFCreateVisibleInEditor>("createVisibleInEditor"),
        templateFlagRow<TFIsNotSaveable>("isNotSaveable"),
        templateFlagRow<TFTemplateHasBeenUsed>("templateHasBeenUsed"),
        templateFlagRow<TFPreCacheObject>("preCacheObject"),
        templateFlagRow<TFRemoveAtRestart>("removeAtRestart"),
    };
    return table;
}

}  // namespace quor::tal2::world
