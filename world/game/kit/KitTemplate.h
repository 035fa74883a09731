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

struct KitSettings {
    // How long a dropped kit lies in the world.
    float timeToLiveAfterDeath = 30.0f;
    gw::KitType type = gw::KTNoKit;
    int kitTeam = 0;
    std::string healthBarIcon;
    std::string healthBarFullIcon;
    std::vector<std::string> weaponIcons;
    // Per team, the first name given stays.
    std::map<int, std::string> kitIcons;
    std::map<int, std::string> kitNames;
    std::map<int, std::string> kitActiveNames;
};
// In the order of the saved lines, which follow the item's.
const SettingRows<KitSettings>& kitSettingRows();

class KitTemplate : public TemplateKind<KitTemplate, Kit, CID_KitTemplate, ItemTemplate> {
public:
    KitTemplate();

    // The bundle's lines, the item settings, then every kit setting that differs from its default (the item
    // indexes the first kit gathers are not settings).
    bool makeScript(io::IStream* stream) override;

    const KitSettings& kitSettings() const { return mKit; }
    KitSettings& kitSettings() { return mKit; }

    void addWeaponIcon(const std::string& name) { mKit.weaponIcons.push_back(name); }
    // A team without a name answers the empty text.
    void setKitIcon(int team, const std::string& name) { mKit.kitIcons.emplace(team, name); }
    std::string getKitIcon(int team) const { return nameOf(mKit.kitIcons, team); }
    void setKitName(int team, const std::string& name) { mKit.kitNames.emplace(team, name); }
    std::string getKitName(int team) const { return nameOf(mKit.kitNames, team); }
    void setKitActiveName(int team, const std::string& name) { mKit.kitActiveNames.emplace(team, name); }
    std::string getKitActiveName(int team) const { return nameOf(mKit.kitActiveNames, team); }

    // The bots' description of the kit: its kit type, -1 for none.
    int getAIKitId() const { return mKit.type >= gw::KTScout && mKit.type < gw::KTNoKit ? mKit.type : -1; }

    // The item indexes of the members, gathered by the first kit made from the template.
    std::vector<int>& itemIndexList() const { return mItemIndexList; }

protected:
    ~KitTemplate() override = default;

private:
    static std::string nameOf(const std::map<int, std::string>& names, int team);

    KitSettings mKit;
    mutable std::vector<int> mItemIndexList;
};

}  // namespace quor::tal2::world
