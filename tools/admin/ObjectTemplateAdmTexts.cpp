// The object administrator: information, listings and the console lines of one object or template.
#include "tools/admin/ObjectTemplateAdm.h"

#include "core/StringHelpers.h"
#include "io/api/IFileManager.h"
#include "tools/admin/ConsoleScript.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayerControlObject.h"
#include "world/object/WorldConsoleTypes.h"

#include <sstream>

namespace quor::tal2::tool {

using world::IObject;
using world::IObjectTemplate;
using world::objectManager;
using world::objectTemplateManager;

namespace {

// The files below the folder, each as found (with its last `cut` characters removed) and a line end.
std::string listFiles(const std::string& folder, std::size_t cut) {
    // The list starts empty and stays so when there is no file manager or the folder lies outside
    // the game's folders, which makes the result an empty text rather than an error.
    std::vector<io::FileInfo> files;
    if (const auto confined = io::fileManager ? io::GamePath::confine(folder) : std::nullopt)
        io::fileManager->findFiles(*confined, true, files);
    std::string text;
    // The cut is held to the name's own length: with a cut of 4, "hull.abc" gives "hull", while
    // "abc" gives an empty line instead of wrapping the unsigned subtraction.
    for (const io::FileInfo& file : files)
        if (!file.mIsDirectory)
            text += file.mName.substr(0, file.mName.size() - std::min(cut, file.mName.size())) + "\n";
    return text;
}

// Each object of the grid that passes the test, written by the writer and followed by a line end.
template <class Test, class Write>
std::string listGrid(Test test, Write write) {
    std::string text;
    if (!objectManager)
        return text;
    // The writer runs only on objects that passed the test, so it may rely on whatever the test
    // has established.
    for (const auto& [id, object] : objectManager->getAllObjectsFromGrid())
        if (test(object))
            text += write(object) + "\n";
    return text;
}

// Each template in creation order that passes the test, by name, each on a line.
template <class Test>
std::string listTemplatesWhere(Test test) {
    std::string text;
    if (!objectTemplateManager)
        return text;
    for (const auto& objectTemplate : objectTemplateManager->getTemplateList())
        if (test(objectTemplate.get()))
            text += objectTemplate->getName() + "\n";
    return text;
}

// The template is read without a check, so callers rule out null first; without a template manager
// the name is empty.
std::string className(const IObjectTemplate* objectTemplate) {
    return objectTemplateManager ? objectTemplateManager->getClassNameFromTemplateClassID(objectTemplate->getClassID())
                                 : std::string();
}

}  // namespace

// Builds on getObjectTemplateInfo, which also covers an object without a template. An unnamed
// object 12 without one reads: "Untitled" with ID 12 of template No object template.
std::string ObjectTemplateAdm::getObjectInfo(IObject* object) {
    if (!object)
        return "No object";
    const std::string& name = object->getName();
    return "\"" + (name.empty() ? std::string("Untitled") : name) + "\" with ID " + std::to_string(object->mId) +
           " of template " + getObjectTemplateInfo(object->getTemplate());
}

std::string ObjectTemplateAdm::getObjectTemplateInfo(const IObjectTemplate* objectTemplate) {
    if (!objectTemplate)
        return "No object template";
    return "\"" + objectTemplate->getName() + "\" of primitive " + className(objectTemplate);
}

std::string ObjectTemplateAdm::getTemplateType(const IObjectTemplate* objectTemplate) {
    return objectTemplate ? className(objectTemplate) : std::string("No object template");
}

std::string ObjectTemplateAdm::listObjects() {
    return listGrid([](IObject* object) { return object->getTemplate() != nullptr; },
        [](IObject* object) {
            // A fresh stream for each object keeps one object's text out of the next line.
            std::ostringstream text;
            text << static_cast<const IObject*>(object);
            return text.str();
        });
}

std::string ObjectTemplateAdm::listObjectsOfTemplate(const IObjectTemplate* objectTemplate) {
    // The null check matters: without it, a null template would match the objects that have no
    // template and list them all.
    return listGrid([&](IObject* object) { return objectTemplate && object->getTemplate() == objectTemplate; },
        [this](IObject* object) { return getObjectInfo(object); });
}

std::string ObjectTemplateAdm::listTemplates(const std::string& prefix) {
    return listTemplatesWhere([&](const IObjectTemplate* objectTemplate) {
        // Only as many characters as the prefix has are compared, so "tan" finds both "Tank" and
        // "TANKER".
        return equalsIgnoreCase(objectTemplate->getName(), prefix, static_cast<int>(prefix.size()));
    });
}

std::string ObjectTemplateAdm::listAllVehicles() {
    return listTemplatesWhere([](const IObjectTemplate* objectTemplate) {
        // What makes a template a vehicle here is that it answers for the player control
        // interface, whatever its class name. The cast only serves the query.
        return const_cast<IObjectTemplate*>(objectTemplate)->queryInterface(world::IID_IPlayerControlObjectTemplate) !=
               nullptr;
    });
}

// Four characters come off each file name, so a dot and a three-letter ending disappear.
std::string ObjectTemplateAdm::listMeshes() { return listFiles("mesh/", 4); }

// Nothing is cut here, so texture names keep their endings.
std::string ObjectTemplateAdm::listTextures() { return listFiles("texture/", 0); }

std::string ObjectTemplateAdm::printObjectCreationScript(IObject* object) {
    // The stream has to be set up before the script is written into it and read back, so a failed
    // setup ends in an empty text, as a null object does.
    if (!object || !initMemStream())
        return std::string();
    makeConsoleScript(object, mMemStream.get());
    return getAsString(mMemStream.get());
}

std::string ObjectTemplateAdm::printTemplateCreationScript(const IObjectTemplate* objectTemplate) {
    // Shares mMemStream with printObjectCreationScript, so the text is taken out as a string
    // before another call uses the stream again.
    if (!objectTemplate || !initMemStream())
        return std::string();
    makeConsoleScript(const_cast<IObjectTemplate*>(objectTemplate), mMemStream.get());
    return getAsString(mMemStream.get());
}

}  // namespace quor::tal2::tool
