#pragma once
// LodObjectTemplate: a bundle template whose members become the levels of its LOD objects, plus the name of
// the selector template those objects take their selector from ("ObjectTemplate.lodSelector").
#include "world/api/ILodObject.h"
#include "world/template/BundleTemplate.h"

#include <string>

namespace quor::tal2::world {

class LodObjectTemplate final : public RefCountedExtends<BundleTemplate, ILodObjectTemplate> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() const override { return CID_LodObjectTemplate; }
    // Not the bundle template interface: its members are levels, which walks over bundle members must not
    // take for members (the bundle commands reach it through queryImplementation).
    IBase* queryInterface(unsigned int iid) override;
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override;
    // A LodObjectImpl with one level per member and its selector; null without the object pool.
    IObject* createObject() override;
    // The bundle's lines, then "ObjectTemplate.lodSelector" with the name (also an empty one).
    bool makeScript(io::IStream* stream) override;
    // The members become levels through the LOD object's addChild once it is built, not while the bundle
    // part is constructed.
    void addBundleChilds(IPlayerObject*) const override {}

    void setLodSelector(const std::string& name) override { mLodSelector = name; }
    std::string getLodSelector() override { return mLodSelector; }
    const std::string& lodSelectorName() const { return mLodSelector; }
    int getChildTemplateCount() override { return getNoTemplates(); }
    std::string getTemplate(int index) override { return BundleTemplate::getTemplate(index); }
    int getChildTemplateInputId(unsigned int index) override;

private:
    ~LodObjectTemplate() override = default;

    std::string mLodSelector;
};

}  // namespace quor::tal2::world
