#pragma once
// BundleTemplate: a simple-object template assembled from other templates. Its objects (Bundle) get one
// child per member, made from the member's template and placed by the member's transformation.
// Rotational bundles, cameras, the free camera and the game's bundle kinds derive from it.
#include "core/RefCounted.h"
#include "world/api/IBundleTemplate.h"
#include "world/template/SimpleObjectTemplate.h"

#include <string>
#include <utility>
#include <vector>

namespace quor::tal2::world {

class IPlayerObject;

inline constexpr unsigned int CID_BundleTemplate = 38001;

class BundleTemplate : public RefCountedExtends<SimpleObjectTemplate, IBundleTemplate> {
public:
    // One member.
    struct TemplateInfo {
        explicit TemplateInfo(std::string name) : templateName(std::move(name)) {
            transformation.setIdentity();
        }

        std::string templateName;
        // The input id the member's object gets from the bundle; -1: the bundle's own.
        int inputId = -1;
        // Above 0: the number of variants "name1" ... "nameN" the members' objects take in turn.
        int randomGeometries = -1;
        // The placement relative to the bundle.
        Mat4 transformation;
    };

    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() const override { return CID_BundleTemplate; }
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override;
    // A Bundle on this template, not initialised; null without the object pool.
    IObject* createObject() override;
    // The simple-object lines, the bundle's own, then the members between two "rem" lines.
    bool makeScript(io::IStream* stream) override;
    // The member being edited starts at the first member each time the template becomes active.
    void activated() override { mActiveMemberId = 0; }

    // Creates, attaches and initialises the members' objects below the bundle, in member order.
    virtual void addBundleChilds(IPlayerObject* bundle) const;
    // The lines of one member, in one write.
    virtual bool makeMemberScript(const TemplateInfo* member, io::IStream* stream);
    // A derived kind's lines that the members' lines need before them (a skeleton ...).
    virtual void addHeadLines(std::string& head) {}

    // Appends a member (the name is not checked), makes it the member being edited; the new count.
    int addTemplate(const std::string& templateName) override;
    // The member being edited stays the same; when it is the one removed, the next (or else the new last)
    // member takes its place.
    void removeTemplate(int index) override;
    int getNoTemplates() override { return static_cast<int>(mTemplates.size()); }
    void setTransformation(const Mat4& transformation, int index) override;
    std::string getTemplate(int index) override;
    const Mat4& getTransformation(int index) override;

    virtual void clearTemplateList();
    void setPosition(const Vec3& position, int index);
    // Angles (yaw, pitch, roll) in degrees; the position stays.
    void setRotation(const Vec3& angles, int index);
    void setRandomGeometries(int count, int index);
    void setInputId(int inputId, int index);
    // Ignored unless 0 <= index < count.
    void setActiveTemplate(int index);
    int getActiveMemberId() const { return mActiveMemberId; }
    Vec3 getPosition(int index);
    Vec3 getRotation(int index);
    // "0 a\n1 b\n" for members a and b.
    std::string listTemplates() const;
    void setExplodePartAtDestroy(bool explode) { mExplodePartAtDestroy = explode; }
    bool getExplodePartAtDestroy() const { return mExplodePartAtDestroy; }

    const std::vector<TemplateInfo>& members() const { return mTemplates; }

    // The variant the last member with random geometries took; one counter for all bundles, from 1.
    static int m_randomGeometriesCounter;
    // Null for an index out of range.
    const TemplateInfo* member(int index) const;

protected:
    ~BundleTemplate() override = default;

    TemplateInfo* editMember(int index);

    std::vector<TemplateInfo> mTemplates;
    bool mExplodePartAtDestroy = false;
    // The member the member commands address when given no index.
    int mActiveMemberId = 0;
};

}  // namespace quor::tal2::world
