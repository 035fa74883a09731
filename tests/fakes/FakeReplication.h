#pragma once
// Object replication as templates and objects meet it: a networkable component that counts its live
// instances and remembers the object it was bound to, named settings with a base priority, and the
// manager that looks them up by name.
#include "io/api/INetworkableInfoManager.h"
#include "tests/fakes/CountedFake.h"
#include "world/api/INetworkable.h"

#include <map>
#include <string>

namespace tarvos::test {

// The simple-object networkable's class id.
inline constexpr unsigned int CID_FakeNetworkable = 39000;

class FakeNetworkable : public CountedFake<quor::tal2::world::INetworkable> {
public:
    void init(quor::tal2::world::IObject* object) override { boundTo = object; }

    quor::tal2::world::IObject* boundTo = nullptr;
};

// A networkable the test owns with the reference it starts with.
class StaticNetworkable : public quor::tal2::RefCounted<quor::tal2::world::INetworkable> {
public:
    void init(quor::tal2::world::IObject*) override {}
};

class FakeNetworkableInfo : public quor::tal2::RefCounted<quor::tal2::io::INetworkableInfo> {
public:
    explicit FakeNetworkableInfo(float basePriority = 0.75f) : basePriority(basePriority) {}

    float getBasePriority() const override { return basePriority; }

    float basePriority;
};

class FakeNetworkableInfoManager : public CountedFake<quor::tal2::io::INetworkableInfoManager> {
public:
    quor::tal2::io::INetworkableInfo* getInfo(const std::string& name) override {
        auto it = infos.find(name);
        return it == infos.end() ? nullptr : it->second;
    }

    std::map<std::string, quor::tal2::io::INetworkableInfo*> infos;
};

}  // namespace tarvos::test
