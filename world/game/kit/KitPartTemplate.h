#pragma once
// KitPartTemplate: a bundle worn by a soldier: the bone the soldier hangs it on, how many bones it copies
// from there, and the geometry it shows per team. Active kit part templates derive from it. Include
// KitPart.h, which makes its objects.
#include "world/api/GameObjectKinds.h"
#include "world/template/BundleTemplate.h"
#include "world/template/TemplateKind.h"

#include <map>
#include <string>

namespace quor::tal2::world {

class KitPart;
class ScriptLines;

class KitPartTemplate : public TemplateKind<KitPartTemplate, KitPart, CID_KitPartTemplate, BundleTemplate> {
public:
    // The bundle's lines, then every kit-part setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    // Registers the name with the bone names (a name differing only in case shares the index).
    virtual void setBoneName(const std::string& name);
    // The name as first registered; empty without a bone.
    virtual std::string getBoneName() const;
    // -1 without a bone.
    virtual short getBoneNameIndex() const { return mBoneNameIndex; }
    virtual void setCopyLinksCount(int count) { mCopyLinksCount = count; }
    virtual int getCopyLinksCount() const { return mCopyLinksCount; }

    // A team that has a geometry keeps its first.
    void setTeamGeometry(int team, const std::string& geometry) { mTeamGeometry.emplace(team, geometry); }
    const std::map<int, std::string>& getTeamGeometry() const { return mTeamGeometry; }
    bool isActiveKitPart() const { return mIsActiveKitPart; }

protected:
    ~KitPartTemplate() override = default;

    // The kit part's lines.
    void addKitPartLines(ScriptLines& lines) const;

    bool mIsActiveKitPart = false;

private:
    short mBoneNameIndex = -1;
    int mCopyLinksCount = 0;
    std::map<int, std::string> mTeamGeometry;
};

}  // namespace quor::tal2::world
