#pragma once
// DummyObject: a simple object that only the bots care about (a place with an AI part and nothing else of
// its own), made from a DummyObjectTemplate, the template class scripts create as "DummyObject". Both add
// nothing to their simple-object bases but their identity.
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"

namespace quor::gw::ai {

inline constexpr unsigned int CID_DummyObjectTemplate = 9990003;

class DummyObjectTemplate final : public quor::tal2::world::SimpleObjectTemplate {
public:
    // No aggregation: null with an outer object.
    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer);

    unsigned int getClassID() const override { return CID_DummyObjectTemplate; }
    // Itself for its own class, null for every other.
    quor::tal2::world::IObjectTemplate* queryImplementation(unsigned int templateClassId) override;
    // A DummyObject on the object pool; null (with "mem err") without the pool.
    quor::tal2::world::IObject* createObject() override;

private:
    ~DummyObjectTemplate() override = default;
};

class DummyObject final : public quor::tal2::world::SimpleObject {
public:
    explicit DummyObject(const DummyObjectTemplate* objectTemplate) : SimpleObject(objectTemplate) {}

    // IBase and IObject only.
    quor::tal2::IBase* queryInterface(unsigned int iid) override;
};

}  // namespace quor::gw::ai
