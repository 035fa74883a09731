#pragma once
// The template of supply depots: the service radius and team, whether soldiers and vehicles are served,
// and the stocks handed out (ammunition per type, repairs per vehicle template, health) with their rates
// and refills. A stock of -1 is unlimited. Users include SupplyDepot.h, which completes the objects it makes.
#include "world/api/GameObjectKinds.h"
#include "world/template/TemplateKind.h"

#include <string>
#include <vector>

namespace quor::tal2::world {

class SupplyDepot;

// One kind of supply: the start stock and its ceiling (-1: unlimited), the rate, its inverse, and the
// stock regained per second.
struct SupplyEntry {
    float start = -1.0f;
    float ceiling = -1.0f;
    float rate = 0.0f;
    float inverseRate = 0.0f;
    float refill = 0.0f;
};

struct AmmoSupply : SupplyEntry {
    int type = 0;
};

struct VehicleSupply : SupplyEntry {
    std::string templateName;
};

template <class S>
class SettingRows;

struct SupplyDepotSettings {
    float radius = 2.0f;
    int team = 0;  // 0 serves every team
    bool workOnSoldiers = true;
    bool workOnVehicles = false;
    std::vector<AmmoSupply> ammo;
    std::vector<VehicleSupply> vehicles;
    // Unlimited, half a unit a second, a quarter regained a second.
    SupplyEntry health{-1.0f, -1.0f, 0.5f, 2.0f, 0.25f};
};
// In the order of the saved lines.
const SettingRows<SupplyDepotSettings>& supplyDepotSettingRows();

class SupplyDepotTemplate : public TemplateKind<SupplyDepotTemplate, SupplyDepot, CID_SupplyDepotTemplate> {
public:
    // The simple object's lines, then every depot setting that differs from its default, and always the
    // health line.
    bool makeScript(io::IStream* stream) override;

    const SupplyDepotSettings& depotSettings() const { return mDepot; }
    SupplyDepotSettings& depotSettings() { return mDepot; }

    // The inverse of a rate of 0 is infinite; nothing refuses it.
    void addAmmoType(int type, int amount, float rate, float refill);
    void addVehicleType(const std::string& name, int amount, float rate, float refill);
    void setHealth(int amount, float rate, float refill);

    // World seconds between two depot updates.
    float getUpdateInterval() const { return mUpdateInterval; }

protected:
    ~SupplyDepotTemplate() override = default;

private:
    SupplyDepotSettings mDepot;
    float mUpdateInterval = 0.5f;
};

}  // namespace quor::tal2::world
