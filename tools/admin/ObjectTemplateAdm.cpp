// The object administrator: objects and templates.
#include "tools/admin/ObjectTemplateAdm.h"

#include "core/ClassManager.h"
#include "io/api/Console.h"
#include "io/file/MemStream.h"
#include "tools/admin/ConsoleScript.h"
#include "tools/admin/PlayersObjects.h"
#include "tools/admin/ProgramForm.h"
#include "tools/api/IObjectEditor.h"
#include "tools/api/LevelObjects.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/object/ObjectTransform.h"

#include <set>

namespace quor::tal2::tool {

using world::IObject;
using world::IObjectTemplate;
using world::objectManager;
using world::objectTemplateManager;

namespace {

// The objects of the grid (and of the no-collision grid) that pass the test, in id order: copied
// first, so destroying or creating objects on the way cannot disturb the walk.
template <class Test>
std::vector<IObject*> gridObjects(bool withNoCollisionGrid, Test test) {
    std::vector<IObject*> objects;
    if (!objectManager)
        return objects;
    for (const auto& [id, object] : objectManager->getAllObjectsFromGrid())
        if (test(object))
            objects.push_back(object);
    if (withNoCollisionGrid)
        for (const auto& [id, object] : objectManager->getAllNoCollisionObjectsFromGrid())
            if (test(object))
                objects.push_back(object);
    return objects;
}

}  // namespace

ObjectTemplateAdm::ObjectTemplateAdm()
    : mDefaultSaveObjectFile(io::GamePath::confine("level/Objects.con").value()),
      mDefaultSaveObjectTemplateFile(io::GamePath::confine("object/ObjectTemplates.con").value()) {}

ObjectTemplateAdm::~ObjectTemplateAdm() = default;

// --- objects ---

IObject* ObjectTemplateAdm::createObject(const IObjectTemplate* objectTemplate) {
    return makeObject(objectTemplate, Pos3(0, 0, 0), Vec3(0, 0, 0), true);
}

IObject* ObjectTemplateAdm::createObject(const IObjectTemplate* objectTemplate, const Pos3& position,
    const Vec3& rotation) {
    // A placement given is kept: a script that names one means it.
    return makeObject(objectTemplate, position, rotation, false);
}

IObject* ObjectTemplateAdm::makeObject(const IObjectTemplate* objectTemplate, const Pos3& position,
    const Vec3& rotation, bool inFrontOfCamera) {
    IObjectTemplate* active = nullptr;
    if (objectTemplate) {
        setActiveObjectTemplate(objectTemplate);
        active = objectTemplateManager ? objectTemplateManager->getActiveObjectTemplate() : nullptr;
    }
    IObject* object = active ? active->createObject() : nullptr;
    if (object) {
        object->setAbsolutePosition(position);
        world::setRotation(object, rotation);
        Mat4 placement;
        if (inFrontOfCamera && getMoveObjectToCameraMatrix(object, placement))
            object->setAbsoluteTransformation(placement);
        object->updateFlags(world::OFIsSaveable, 0);
        object->init();
    }
    // The lines that follow an Object.create (name, position, rotation) act on the new object.
    setActiveObject(object);
    return object;
}

bool ObjectTemplateAdm::activateObject(IObject* object, bool toggle) {
    if ((object && !object->getTemplate()) || !objectManager)
        return false;
    if (toggle && object == objectManager->getActiveObject()) {
        objectManager->setActiveObject(nullptr);
        return true;
    }
    objectManager->setActiveObject(object);
    if (object && objectTemplateManager)
        objectTemplateManager->setActiveObjectTemplate(const_cast<IObjectTemplate*>(object->getTemplate()));
    return true;
}

void ObjectTemplateAdm::deleteObject(IObject* object) {
    if (!object || !programDeletesObjects())
        return;
    if (keepsWhatAPlayerIsIn(object, "Editor.deleteObject"))
        return;
    const bool active = objectManager && objectManager->getActiveObject() == object;
    if (objectEditor) {
        if (active)
            objectEditor->deactivateAllObjects();
        objectEditor->deactivateTabObject();
    }
    object->destroy();
    if (objectManager && objectManager->getActiveObject() == object)
        objectManager->setActiveObject(nullptr);
}

void ObjectTemplateAdm::deleteAllObjects() {
    if (!objectManager || !programDeletesObjects())
        return;
    objectManager->setActiveObject(nullptr);
    if (objectEditor) {
        objectEditor->deactivateAllObjects();
        objectEditor->deactivateTabObject();
    }
    // The administrator's objects of the no-collision grid go too: saving writes them, so a reload
    // would make them a second time.
    const std::set<IObject*> kept = objectsPlayersAreIn();
    std::vector<IObject*> objects = gridObjects(false, [&](IObject* object) { return !kept.count(object); });
    for (const auto& [id, object] : objectManager->getAllNoCollisionObjectsFromGrid())
        if ((object->getFlags() & world::OFIsSaveable) && !kept.count(object))
            objects.push_back(object);
    for (IObject* object : objects)
        object->destroy();
}

void ObjectTemplateAdm::start(IObject* object) {
    if (object)
        object->handleMessage(world::TemplateMessage(0), nullptr);
}

void ObjectTemplateAdm::stop(IObject* object) {
    if (object)
        object->handleMessage(world::TemplateMessage(1), nullptr);
}

// --- templates ---

const IObjectTemplate* ObjectTemplateAdm::setActiveObjectTemplate(const IObjectTemplate* objectTemplate) {
    if (!objectTemplateManager)
        return nullptr;
    objectTemplateManager->setActiveObjectTemplate(const_cast<IObjectTemplate*>(objectTemplate));
    if (objectEditor)
        objectEditor->setActiveObjectTemplate(objectTemplate);
    return objectTemplateManager->getActiveObjectTemplate();
}

void ObjectTemplateAdm::deleteTemplate(const IObjectTemplate* objectTemplate) {
    if (!objectTemplate || !objectTemplateManager)
        return;
    for (IObject* object : gridObjects(true, [&](IObject* o) { return o->getTemplate() == objectTemplate; }))
        object->destroy();
    const bool active = objectTemplateManager->getActiveObjectTemplate() == objectTemplate;
    objectTemplateManager->deleteTemplate(objectTemplate);
    if (active)
        setActiveObjectTemplate(nullptr);
}

void ObjectTemplateAdm::deleteAllTemplates() {
    if (!objectTemplateManager)
        return;
    objectTemplateManager->deleteAll();
    setActiveObjectTemplate(nullptr);  // the object editor lets go of its template as well
}

void ObjectTemplateAdm::updateTemplate(const IObjectTemplate* objectTemplate) {
    if (objectTemplate)
        recreateObjects(gridObjects(false, [&](IObject* o) { return o->getTemplate() == objectTemplate; }));
}

void ObjectTemplateAdm::updateAllTemplates() {
    // The grid holds root objects; a child is made again by its parent's template.
    recreateObjects(gridObjects(false, [](IObject* o) { return o->getTemplate() && !o->getParent(); }));
}

void ObjectTemplateAdm::recreateObjects(const std::vector<IObject*>& objects) {
    if (!initMemStream() || !io::mainConsole || !objectManager)
        return;
    // The lines are the objects' own and the update command asked for full access: they run with it.
    io::Console& console = *io::mainConsole;
    const int access = console.getAccess();
    console.setAccess(io::FullAccess);
    for (IObject* old : objects) {
        mMemStream->clear();
        makeConsoleScript(old, mMemStream.get());
        objectManager->setActiveObject(nullptr);
        // The old object leaves the name index first, so that its successor is found by the name.
        const bool named = old->getFlags() & world::OFIsNamed;
        old->updateFlags(0, world::OFIsNamed);
        console.executeLine(getAsString(mMemStream.get()), io::Console::ignoredString_, false, false, false, false,
            false);
        // The new object replaces the old one; an object whose lines made nothing stays as it was.
        IObject* made = objectManager->getActiveObject();
        if (made && made != old) {
            if (isLevelScriptObject(old->mId))
                addLevelScriptObject(made->mId);
            old->destroy();
        }
        else if (named)
            old->updateFlags(world::OFIsNamed, 0);
    }
    console.setAccess(access);
    objectManager->setActiveObject(nullptr);
}

void ObjectTemplateAdm::quickReloadTemplate(const IObjectTemplate* objectTemplate) {
    if (objectEditor)
        objectEditor->quickReload(objectTemplate, true);
}

bool ObjectTemplateAdm::initMemStream() {
    if (mMemStream) {
        mMemStream->clear();
        return true;
    }
    if (!classManager)
        return false;
    mMemStream.reset(
        static_cast<io::IMemStream*>(classManager->createInstance(io::CID_MemStream, io::IID_IMemStream, nullptr)));
    return mMemStream != nullptr;
}

}  // namespace quor::tal2::tool
