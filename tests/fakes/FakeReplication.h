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
    bool init(quor::tal2::world::IObject* object) override {
        boundTo = object;
        return true;
    }

    quor::tal2::world::IObject* boundTo = nullptr;
};

// A networkable the test owns with the reference it starts with.
class StaticNetworkable : public quor::tal2::RefCounted<quor::tal2::world::INetworkable> {
public:
    bool init(quor::tal2::world::IObject*) override { return true; }
};

// An object's networkable component that keeps the player that owns it.
class FakeNetworkableObject
    : public quor::tal2::RefCounted<quor::tal2::world::INetworkable, quor::tal2::world::INetworkableObject> {
public:
    bool init(quor::tal2::world::IObject*) override { return true; }
    int getOwnerID() override { return owner; }
    void setOwnerID(int id) override { owner = id; }
    void predict(float) override {}
    int owner = -1;
};

class FakeNetworkableInfo : public quor::tal2::RefCounted<quor::tal2::io::INetworkableInfo> {
public:
    explicit FakeNetworkableInfo(float basePriority = 0.75f, std::string name = std::string())
        : basePriority(basePriority), name(std::move(name)) {}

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
    quor::tal2::io::INetworkableInfo* getInfo(const std::string& name) override {
        auto it = infos.find(name);
        return it == infos.end() ? nullptr : it->second;
    }
    void getAllUsedTemplates(std::vector<quor::tal2::io::INetworkableInfo*>& list) override {
        list.insert(list.end(), used.begin(), used.end());
    }
    std::string getWorkingFolderAndFile(const std::string& name) override {
        auto it = files.find(name);
        return it == files.end() ? std::string() : it->second;
    }

    std::map<std::string, quor::tal2::io::INetworkableInfo*> infos;
    std::vector<quor::tal2::io::INetworkableInfo*> used;
    std::map<std::string, std::string> files;  // the script of each settings name
};

}  // namespace tarvos::test
