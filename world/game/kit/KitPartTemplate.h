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
template <class S>
class SettingRows;

struct KitPartSettings {
    // The bone the soldier hangs the part on (a bone-name index); -1 without a bone.
    short boneNameIndex = -1;
    // How many bones the part copies from there.
    int copyLinksCount = 0;
    // A team that has a geometry keeps its first.
    std::map<int, std::string> teamGeometry;
};
// In the order of the saved lines.
const SettingRows<KitPartSettings>& kitPartSettingRows();

class KitPartTemplate : public TemplateKind<KitPartTemplate, KitPart, CID_KitPartTemplate, BundleTemplate> {
public:
    // The bundle's lines, then every kit-part setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    // Registers the name with the bone names (a name differing only in case shares the index).
    virtual void setBoneName(const std::string& name);
    // The name as first registered; empty without a bone.
    virtual std::string getBoneName() const;
    const KitPartSettings& kitPartSettings() const { return mPart; }
    KitPartSettings& kitPartSettings() { return mPart; }
    // Read by the soldier.
    virtual short getBoneNameIndex() const { return mPart.boneNameIndex; }
    virtual int getCopyLinksCount() const { return mPart.copyLinksCount; }

    void setTeamGeometry(int team, const std::string& geometry) { mPart.teamGeometry.emplace(team, geometry); }
    bool isActiveKitPart() const { return mIsActiveKitPart; }

protected:
    ~KitPartTemplate() override = default;

    bool mIsActiveKitPart = false;

private:
    KitPartSettings mPart;
};

}  // namespace quor::tal2::world
