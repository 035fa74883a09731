#pragma once
// The template of kits: the equipment of one soldier class (its weapons, items and kit parts as members),
// with what the HUD and the spawn screen show of it per team and how long a dropped kit lies in the world.
// Kits do not spin. Include Kit.h, which makes its objects.
#include "world/game/GameObjectTypes.h"
#include "world/game/item/ItemTemplate.h"

#include <map>
#include <string>
#include <vector>

namespace quor::tal2::world {

class Kit;

class KitTemplate : public TemplateKind<KitTemplate, Kit, CID_KitTemplate, ItemTemplate> {
public:
    KitTemplate() { setYawSpeed(0.0f); }

    // The bundle's lines, the item settings, then every kit setting that differs from its default (the item
    // indexes the first kit gathers are not settings).
    bool makeScript(io::IStream* stream) override;

    void setTimeToLiveAfterDeath(float seconds) { mTimeToLiveAfterDeath = seconds; }
    float getTimeToLiveAfterDeath() const { return mTimeToLiveAfterDeath; }
    void setType(gw::KitType type) { mType = type; }
    gw::KitType getType() const { return mType; }
    void setKitTeam(int team) { mKitTeam = team; }
    int getKitTeam() const { return mKitTeam; }
    void setHealthBarIcon(const std::string& name) { mHealthBarIcon = name; }
    const std::string& getHealthBarIcon() const { return mHealthBarIcon; }
    void setHealthBarFullIcon(const std::string& name) { mHealthBarFullIcon = name; }
    const std::string& getHealthBarFullIcon() const { return mHealthBarFullIcon; }
    void addWeaponIcon(const std::string& name) { mWeaponIcons.push_back(name); }
    std::vector<std::string> getWeaponIconList() const { return mWeaponIcons; }
    // Per team, the first name given stays; a team without one answers the empty text.
    void setKitIcon(int team, const std::string& name) { mKitIcons.emplace(team, name); }
    std::string getKitIcon(int team) const { return nameOf(mKitIcons, team); }
    void setKitName(int team, const std::string& name) { mKitNames.emplace(team, name); }
    std::string getKitName(int team) const { return nameOf(mKitNames, team); }
    void setKitActiveName(int team, const std::string& name) { mKitActiveNames.emplace(team, name); }
    std::string getKitActiveName(int team) const { return nameOf(mKitActiveNames, team); }

    // The bots' description of the kit (-1: none).
    void setAIKitId(int id) { mAIKitId = id; }
    int getAIKitId() const { return mAIKitId; }

    // The item indexes of the members, gathered by the first kit made from the template.
    std::vector<int>& itemIndexList() const { return mItemIndexList; }

protected:
    ~KitTemplate() override = default;

private:
    static std::string nameOf(const std::map<int, std::string>& names, int team);

    float mTimeToLiveAfterDeath = 30.0f;
    gw::KitType mType = gw::KTNoKit;
    int mKitTeam = 0;
    std::string mHealthBarIcon;
    std::string mHealthBarFullIcon;
    std::vector<std::string> mWeaponIcons;
    std::map<int, std::string> mKitIcons;
    std::map<int, std::string> mKitNames;
    std::map<int, std::string> mKitActiveNames;
    mutable std::vector<int> mItemIndexList;
    int mAIKitId = -1;
};

}  // namespace quor::tal2::world
