#pragma once
// The world every world test runs in: a class registry of its own with the memory pools (the null
// pool, so freed objects go back to the heap where the sanitizer watches them), the object module's
// pools and classes, test template classes, and fresh object and template managers. The object
// manager records the calls objects make on it.
#include "core/ClassManager.h"
#include "io/file/MemStream.h"
#include "tests/support/ScopedSlot.h"
#include "world/object/Object.h"
#include "world/object/ObjectManager.h"
#include "world/template/ObjectTemplate.h"
#include "world/template/ObjectTemplateManager.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

using namespace quor::tal2;
using namespace quor::tal2::world;

inline constexpr unsigned int CID_TestTemplate = 38901;
inline constexpr unsigned int CID_CameraTestTemplate = 38902;

// A template class that makes objects of one class and counts them.
template <class ObjectClass, unsigned int ClassId>
class TestTemplate : public CountedTemplate<ObjectTemplate> {
public:
    unsigned int getClassID() const override { return ClassId; }
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override {
        return templateClassId == ClassId ? this : ObjectTemplate::queryImplementation(templateClassId);
    }
    IObject* createObject() override {
        ++created;
        return new ObjectClass(this);
    }
    static IBase* create(unsigned int iid, IBase* outer) { return standardFactory<TestTemplate>(iid, outer); }

    int created = 0;
};

using PlayerObjectTemplate = TestTemplate<PlayerObject, CID_TestTemplate>;

// One call an object made on the manager, with the object's flags at that moment.
struct ManagerCall {
    std::string operation;
    IObject* object;
    unsigned int flags;
    bool operator==(const ManagerCall&) const = default;
};

class RecordingObjectManager : public ObjectManager {
public:
    void addObjectToGrid(IObject* o) override { record("addObjectToGrid", o), ObjectManager::addObjectToGrid(o); }
    void removeObjectFromGrid(IObject* o) override {
        record("removeObjectFromGrid", o), ObjectManager::removeObjectFromGrid(o);
    }
    void refreshGridObject(IObject* o) override { record("refreshGridObject", o), ObjectManager::refreshGridObject(o); }
    void addObjectToUpdate(IObject* o) override { record("addObjectToUpdate", o), ObjectManager::addObjectToUpdate(o); }
    void removeObjectFromUpdate(IObject* o) override {
        record("removeObjectFromUpdate", o), ObjectManager::removeObjectFromUpdate(o);
    }
    void addObjectToNameHash(IObject* o) override {
        record("addObjectToNameHash", o), ObjectManager::addObjectToNameHash(o);
    }
    void removeObjectFromNameHash(IObject* o) override {
        record("removeObjectFromNameHash", o), ObjectManager::removeObjectFromNameHash(o);
    }
    void destroyObject(IObject* o) override { record("destroyObject", o), ObjectManager::destroyObject(o); }
    void initGrid(const Vec2& min, const Vec2& max, int cells, const Vec3& heights) override {
        std::ostringstream line;
        line << min << " " << max << " " << cells << " " << heights;
        gridInits.push_back(line.str());
        ObjectManager::initGrid(min, max, cells, heights);
    }

    // The recorded operations (names only) and forgetting them.
    std::vector<std::string> operations() const;
    void clearCalls() { calls.clear(); }

    std::vector<ManagerCall> calls;
    std::vector<std::string> gridInits;  // "min max cells heights" of each initGrid

private:
    void record(const char* operation, IObject* o) { calls.push_back({operation, o, o->getFlags()}); }
};

// A memory stream that collects saved lines; with a size limit it refuses what does not fit.
class ScriptBuffer {
public:
    explicit ScriptBuffer(unsigned int sizeLimit = 0) { mStream.setSizeLimit(sizeLimit); }
    io::IStream* stream() { return static_cast<io::IMemStream*>(&mStream); }
    std::string text() { return std::string(reinterpret_cast<const char*>(mStream.getPtr()), mStream.getSize()); }

private:
    io::MemStream mStream;
};

class WorldTest : public ::testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    RecordingObjectManager& manager() { return *mManager; }
    ObjectTemplateManager& templates() { return *mTemplates; }

    // A template of the test class, made through the template manager.
    PlayerObjectTemplate* makeTemplate(const std::string& name, unsigned int flags = 0);
    // An object of the player layer (the widest plain one), with or without a template.
    PlayerObject* makeObject(const IObjectTemplate* objectTemplate = nullptr);
    CompositeObject* makeComposite() { return new CompositeObject(nullptr); }

private:
    SmartPtr<ClassManager> mClassManager{new ClassManager()};
    ScopedSlot<IClassManager*> mClassSlot{classManager, mClassManager};
    SmartPtr<IModule> mObjectModule;
    SmartPtr<RecordingObjectManager> mManager;
    ScopedSlot<IObjectManager*> mObjectSlot{objectManager, nullptr};
    SmartPtr<ObjectTemplateManager> mTemplates;
    ScopedSlot<IObjectTemplateManager*> mTemplateSlot{objectTemplateManager, nullptr};
};

}  // namespace tarvos::test
