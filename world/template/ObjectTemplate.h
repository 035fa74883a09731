#pragma once
// ObjectTemplate: the common part of every template class (name, id, flags, shared components,
// networkable settings name, cull radius scale, pre-caching and the script header lines).
// Concrete classes add reference counting (CountedTemplate), their class id, createObject and
// queryImplementation, and extend makeScript.
#include "core/RefCounted.h"
#include "core/SmartItf.h"
#include "world/api/IConsoleSaveable.h"
#include "world/api/IObjectTemplate.h"

#include <map>
#include <string>

namespace quor::tal2::world {

class ObjectTemplate : public IObjectTemplate, public IConsoleSaveable {
public:
    unsigned int getClassID() const override { return CID_ObjectTemplate; }
    void setName(const std::string& name) override { mName = name; }
    const std::string& getName() const override { return mName; }
    void setId(unsigned int id) override { mId = id; }
    unsigned int getId() const override { return mId; }
    unsigned int getFlags() const override { return mFlags; }
    void updateFlags(unsigned int set, unsigned int clear) override { mFlags = (mFlags | set) & ~clear; }
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override {
        return templateClassId == CID_ObjectTemplate ? this : nullptr;
    }
    void setComponent(unsigned int id, IBase* component) override;
    IBase* queryComponent(unsigned int id, unsigned int iid) const override;
    // Makes the template's resources load: one object is created, initialised and destroyed again.
    void preCache() const override;
    static constexpr float kDefaultCullRadiusScale = 1.0f;
    void setCullRadiusScale(float scale) override { mCullRadiusScale = scale; }
    float getCullRadiusScale() const override { return mCullRadiusScale; }
    // The header lines: "ObjectTemplate.create", the networkable settings and the saved flags.
    bool makeScript(io::IStream* stream) override;
    void setNetworkableInfo(const std::string& name) override { mNetworkableInfo = name; }
    const std::string& getNetworkableInfo() const override { return mNetworkableInfo; }
    void activated() override {}

protected:
    ~ObjectTemplate() override = default;

    std::string mName;
    std::string mNetworkableInfo;
    unsigned int mId = 0;
    unsigned int mFlags = 0;
    std::map<unsigned int, SmartPtr<IBase>> mComponents;
    float mCullRadiusScale = kDefaultCullRadiusScale;
};

// A concrete template class: the count starts at 1, the template manager's reference; IBase and
// IID_IObjectTemplate answer the template, IID_IConsoleSaveable its saveable part.
template <class Base>
using CountedTemplate = RefCountedOn<Base, IObjectTemplate, IConsoleSaveable>;

}  // namespace quor::tal2::world
