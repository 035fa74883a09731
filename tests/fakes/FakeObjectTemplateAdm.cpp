#include "tests/fakes/FakeObjectTemplateAdm.h"

#include "core/VectorConsole.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/object/ObjectTransform.h"
#include "world/object/WorldConsoleTypes.h"

namespace quor::tal2::tool {

using namespace world;

ObjectTemplateAdm objectTemplateAdm;

IObject* ObjectTemplateAdm::createObject(const IObjectTemplate* objectTemplate, const Pos3& position,
    const Vec3& rotation) {
    setActiveObjectTemplate(objectTemplate);
    IObject* object = objectTemplate ? const_cast<IObjectTemplate*>(objectTemplate)->createObject() : nullptr;
    if (object) {
        object->setAbsolutePosition(position);
        world::setRotation(object, rotation);
        object->updateFlags(OFIsSaveable, 0);
        object->init();
    }
    activateObject(object, false);
    return object;
}

bool ObjectTemplateAdm::activateObject(IObject* object, bool toggle) {
    if (object && !object->getTemplate())
        return false;
    if (toggle && object == objectManager->getActiveObject()) {
        objectManager->setActiveObject(nullptr);
        return true;
    }
    objectManager->setActiveObject(object);
    if (object)
        setActiveObjectTemplate(object->getTemplate());
    return true;
}

const IObjectTemplate* ObjectTemplateAdm::setActiveObjectTemplate(const IObjectTemplate* objectTemplate) {
    objectTemplateManager->setActiveObjectTemplate(const_cast<IObjectTemplate*>(objectTemplate));
    return objectTemplateManager->getActiveObjectTemplate();
}

}  // namespace quor::tal2::tool

namespace tarvos::test {

using namespace quor::tal2;
using namespace quor::tal2::world;
using tool::objectTemplateAdm;

const ConsoleTable& fakeAdministrationCommands() {
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Object", 2),
        method("create",
               [](const IObjectTemplate* objectTemplate, Pos3 position, Vec3 rotation) -> IObject* {
                   return objectTemplateAdm.createObject(objectTemplate, position, rotation);
               },
               Pos3(0, 0, 0), Vec3(0, 0, 0)),
        property("active", [] { return objectManager->getActiveObject(); },
                 [](IObject* object) { objectTemplateAdm.setActiveObject(object); }),
        SetConsoleClassDefaults("ObjectTemplate", 2),
        property("active", [] { return static_cast<const IObjectTemplate*>(objectTemplateManager->getActiveObjectTemplate()); },
                 [](const IObjectTemplate* t) { objectTemplateAdm.setActiveObjectTemplate(t); }),
    };
    return table;
}

}  // namespace tarvos::test
