#pragma once
// Object replication as templates and objects meet it: a networkable component that counts its live
// instances and remembers the object it was bound to, named settings with a base priority, and the
// manager that looks them up by name.
#include "io/api/INetworkableInfoManager.h"
#include "tests/fakes/CountedFake.h"
#include "world/api/INetworkable.h"
#include "world/api/INetworkableObject.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

// The simple-object networkable's class id.
inline constexpr unsigned int CID_FakeNetworkable = 39000;

class FakeNetworkable : public CountedFake<quor::tal2::world::INetworkable> {
public:
    ~FakeNetworkable() override;
    bool init(quor::tal2::world::IObject* object) override {
        boundTo = object;
        return true;
    }

    quor::tal2::world::IObject* boundTo = nullptr;
};

// A networkable the test owns with the reference it starts with.
class StaticNetworkable : public quor::tal2::RefCounted<quor::tal2::world::INetworkable> {
public:
    ~StaticNetworkable() override;
    bool init(quor::tal2::world::IObject*) override { return true; }
};

// An object's networkable component that keeps the player that owns it.
class FakeNetworkableObject
    : public quor::tal2::RefCounted<quor::tal2::world::INetworkable, quor::tal2::world::INetworkableObject> {
public:
    ~FakeNetworkableObject() override;
    bool init(quor::tal2::world::IObject*) override { return true; }
    int getOwnerID() override { return owner; }
    void setOwnerID(int id) override { owner = id; }
    void predict(float) override {}
    unsigned int getGhostStateMask() const override { return ghostMask; }
    int owner = -1;
    unsigned int ghostMask = 0xFFFFFFFFu;
};

class FakeNetworkableInfo : public quor::tal2::RefCounted<quor::tal2::io::INetworkableInfo> {
public:
    explicit FakeNetworkableInfo(float basePriority = 0.75f, std::string name = std::string());
    ~FakeNetworkableInfo() override;

    float getBasePriority() const override { return basePriority; }
    const std::string& getName() const override { return name; }
    void setName(const std::string& text) override { name = text; }
    int getID() const override { return id; }
    void setID(int value) override { id = value; }
    void setPredictionMode(quor::tal2::io::PredictionMode value) override { mode = value; }
    quor::tal2::io::PredictionMode getPredictionMode() const override { return mode; }
    void setBasePriority(float value) override { basePriority = value; }
    void setIsUnique(bool value) override { unique = value; }
    bool getIsUnique() const override { return unique; }
    void setForceNetworkableId(bool value) override { forceId = value; }
    bool getForceNetworkableId() const override { return forceId; }

    float basePriority;
    std::string name;
    int id = 0;
    quor::tal2::io::PredictionMode mode = quor::tal2::io::PMNone;
    bool unique = false;
    bool forceId = false;
};

class FakeNetworkableInfoManager : public CountedFake<quor::tal2::io::INetworkableInfoManager> {
public:
    using INetworkableInfo = quor::tal2::io::INetworkableInfo;
    ~FakeNetworkableInfoManager() override;

    INetworkableInfo* getInfo(const std::string& name) override {
        auto it = infos.find(name);
        return it == infos.end() ? nullptr : it->second;
    }
    INetworkableInfo* getInfo(int id) override {
        for (const auto& [name, info] : infos)
            if (info->getID() == id)
                return info;
        return nullptr;
    }
    void deleteInfo(const std::string& name) override { infos.erase(name); }
    void deleteInfo(int id) override { deleteInfo(getInfo(id)); }
    void deleteInfo(const INetworkableInfo* info) override {
        if (info)
            infos.erase(info->getName());
    }
    INetworkableInfo* getActiveNetworkableInfo() override { return active; }
    void setActiveNetworkableInfo(INetworkableInfo* info) override { active = info; }
    // The test names its settings itself.
    INetworkableInfo* createNewInfo(const std::string&) override { return nullptr; }
    const std::vector<INetworkableInfo*>& getAllUsedTemplates() override { return used; }
    std::string getWorkingFolderAndFile(const std::string& name) override {
        auto it = files.find(name);
        return it == files.end() ? std::string() : it->second;
    }

    std::map<std::string, INetworkableInfo*> infos;
    std::vector<INetworkableInfo*> used;
    std::map<std::string, std::string> files;  // the script of each settings name
    INetworkableInfo* active = nullptr;
};

}  // namespace tarvos::test
