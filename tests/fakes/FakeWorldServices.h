#pragma once
// The world services as objects, cameras and saved scripts meet them: a portal manager that logs the
// registrations it gets, level-of-detail objects with a distance-compare selector, a level-of-detail
// object template with the levels and selector the test names, and selector templates that write the
// lines the test gives them.
#include "core/IModule.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "io/api/IStream.h"
#include "tests/fakes/CallLog.h"
#include "world/api/IConsoleSaveable.h"
#include "world/api/ILodObject.h"
#include "world/api/IPortalManager.h"
#include "world/object/Object.h"
#include "world/template/ObjectTemplate.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

class FakePortalManager : public quor::tal2::world::IPortalManager {
public:
    using IObject = quor::tal2::world::IObject;

    explicit FakePortalManager(CallLog& log) : log(&log) {}

    void registerPortalPassingObject(IObject* o, const quor::tal2::Vec3& at) override {
        std::ostringstream line;
        line << "portals.registerPortalPassingObject " << logName(o) << " " << at;
        log->push_back(line.str());
    }
    void unRegisterPortalPassingObject(IObject* o) override {
        log->push_back("portals.unRegisterPortalPassingObject " + logName(o));
    }
    void registerSectorObject(IObject* o) override { log->push_back("portals.registerSectorObject " + logName(o)); }
    void unRegisterSectorObject(IObject* o) override { log->push_back("portals.unRegisterSectorObject " + logName(o)); }
    CallLog* log;
};

// A level-of-detail object whose getChild gives its highest level only while that is forced.
class FakeLodObject : public quor::tal2::RefCountedExtends<
                          quor::tal2::world::CountedObject<
                              quor::tal2::world::BCompositeObject<quor::tal2::world::ICompositeObject>>,
                          quor::tal2::world::ILodObject, quor::tal2::world::ILodSelector> {
public:
    FakeLodObject() : RefCountedExtends(nullptr) {}
    quor::tal2::world::ICompositeObject* getChild() override {
        return quor::tal2::world::LodObject::m_forceHighestLod ? mChild : nullptr;
    }
    quor::tal2::world::ILodSelector* getLodSelector() override { return this; }
    std::vector<quor::tal2::world::IObject*>& getLodChilds() override { return mLevels; }
    unsigned int getClassID() override { return quor::tal2::world::CID_DistCompareLodSelector; }

    std::vector<quor::tal2::world::IObject*> mLevels;
};

// A level-of-detail object (a vehicle's interior) with a distance-compare selector that records the
// values it is given.
class FakeInterior : public quor::tal2::RefCountedExtends<quor::tal2::world::PlayerObject,
                         quor::tal2::world::ILodObject, quor::tal2::world::IDistCompareLodSelector> {
public:
    using RefCountedExtends::RefCountedExtends;
    quor::tal2::world::ILodSelector* getLodSelector() override { return this; }
    std::vector<quor::tal2::world::IObject*>& getLodChilds() override { return levels; }
    unsigned int getClassID() override { return quor::tal2::world::CID_DistCompareLodSelector; }
    void setLodSelectorCompareValue(float value) override { values.push_back(value); }

    std::vector<quor::tal2::world::IObject*> levels;
    std::vector<float> values;
};

// A level-of-detail object template (class 38055); it makes no objects.
class FakeLodObjectTemplate : public quor::tal2::RefCountedExtends<
                                  quor::tal2::world::CountedTemplate<quor::tal2::world::ObjectTemplate>,
                                  quor::tal2::world::ILodObjectTemplate> {
public:
    unsigned int getClassID() const override { return quor::tal2::world::CID_LodObjectTemplate; }
    quor::tal2::world::IObject* createObject() override { return nullptr; }
    int getChildTemplateCount() override { return static_cast<int>(childTemplates.size()); }
    std::string getTemplate(int index) override {
        return index >= 0 && index < getChildTemplateCount() ? childTemplates[index] : std::string();
    }
    std::string getLodSelector() override { return selector; }

    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer) {
        return quor::tal2::standardFactory<FakeLodObjectTemplate>(iid, outer);
    }

    std::vector<std::string> childTemplates;
    std::string selector;
};

// A selector template that writes the lines it is given.
class FakeLodSelectorTemplate
    : public quor::tal2::RefCounted<quor::tal2::world::ILodSelectorTemplate, quor::tal2::world::IConsoleSaveable> {
public:
    explicit FakeLodSelectorTemplate(std::string lines) : lines(std::move(lines)) {}
    bool makeScript(quor::tal2::io::IStream* stream) override {
        return stream->write(lines.data(), static_cast<unsigned int>(lines.size())) == lines.size();
    }
    std::string lines;
};

// The selector templates by name; owned by the manager.
class FakeLodSelectorTemplates : public quor::tal2::RefCounted<quor::tal2::world::ILodSelectorTemplateManager> {
public:
    quor::tal2::world::ILodSelectorTemplate* getActive() override { return nullptr; }
    quor::tal2::world::ILodSelectorTemplate* getTemplate(const std::string& name) override {
        auto it = selectors.find(name);
        return it == selectors.end() ? nullptr : it->second.get();
    }
    void add(const std::string& name, const std::string& lines) {
        selectors[name].reset(new FakeLodSelectorTemplate(lines));
    }

    std::map<std::string, quor::tal2::SmartPtr<FakeLodSelectorTemplate>> selectors;
};

}  // namespace tarvos::test
