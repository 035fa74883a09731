/*
 * Makes an object in a fixed order: its template becomes active, the template creates it, it is
 * placed and initialised, and it becomes the active object. Both world managers are used
 * unchecked, so they must exist before any call.
 */
#include "tests/fakes/FakeObjectTemplateAdm.h"

#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/object/ObjectTransform.h"

namespace tarvos::test {

using namespace quor::tal2;
using namespace quor::tal2::world;

IObject* FakeObjectTemplateAdm::createObject(const IObjectTemplate* objectTemplate) {
    return createObject(objectTemplate, Pos3(0, 0, 0), Vec3(0, 0, 0));
}

IObject* FakeObjectTemplateAdm::createObject(const IObjectTemplate* objectTemplate, const Pos3& position,
    const Vec3& rotation) {
    setActiveObjectTemplate(objectTemplate);
    IObject* object = objectTemplate ? const_cast<IObjectTemplate*>(objectTemplate)->createObject() : nullptr;
    if (object) {
        // Placement and flags come before init, so init already sees the final position and
        // rotation.
        object->setAbsolutePosition(position);
        world::setRotation(object, rotation);
        object->updateFlags(OFIsSaveable, 0);
        object->init();
    }
    // A failed creation passes null here, which clears the active object while the requested
    // template stays active.
    activateObject(object, false);
    return object;
}

bool FakeObjectTemplateAdm::activateObject(IObject* object, bool toggle) {
    if (object && !object->getTemplate())
        return false;
    // Choosing the active object again with toggle deselects it; the active template is left
    // alone.
    if (toggle && object == objectManager->getActiveObject()) {
        objectManager->setActiveObject(nullptr);
        return true;
    }
    objectManager->setActiveObject(object);
    if (object)
        setActiveObjectTemplate(object->getTemplate());
    return true;
}

const IObjectTemplate* FakeObjectTemplateAdm::setActiveObjectTemplate(const IObjectTemplate* objectTemplate) {
    objectTemplateManager->setActiveObjectTemplate(const_cast<IObjectTemplate*>(objectTemplate));
    return objectTemplateManager->getActiveObjectTemplate();
}

FakeObjectTemplateAdm::~FakeObjectTemplateAdm() = default;

}  // namespace tarvos::test
