#include "world/game/depot/SupplyDepotTemplate.h"

#include "world/object/ScriptText.h"

namespace quor::tal2::world {

namespace {

void fill(SupplyEntry& entry, int amount, float rate, float refill) {
    entry.start = entry.ceiling = static_cast<float>(amount);
    entry.rate = rate;
    entry.inverseRate = 1.0f / rate;
    entry.refill = refill;
}

}  // namespace

void SupplyDepotTemplate::addAmmoType(int type, int amount, float rate, float refill) {
    AmmoSupply entry;
    entry.type = type;
    fill(entry, amount, rate, refill);
    mAmmo.push_back(entry);
}

void SupplyDepotTemplate::addVehicleType(const std::string& name, int amount, float rate, float refill) {
    VehicleSupply entry;
    entry.templateName = name;
    fill(entry, amount, rate, refill);
    mVehicles.push_back(entry);
}

void SupplyDepotTemplate::setHealth(int amount, float rate, float refill) { fill(mHealth, amount, rate, refill); }

bool SupplyDepotTemplate::makeScript(io::IStream* stream) {
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    lines.addIf(mRadius != 2.0f, "radius", mRadius);
    lines.addIf(mTeam != 0, "team", mTeam);
    lines.addIf(!mWorkOnSoldiers, "workOnSoldiers", mWorkOnSoldiers);
    lines.addIf(mWorkOnVehicles, "workOnVehicles", mWorkOnVehicles);
    for (const AmmoSupply& a : mAmmo)
        lines.add("addAmmoType", a.type, static_cast<int>(a.start), a.rate, a.refill);
    for (const VehicleSupply& v : mVehicles)
        lines.add("addVehicleType", v.templateName, static_cast<int>(v.start), v.rate, v.refill);
    lines.add("setHealth", static_cast<int>(mHealth.start), mHealth.rate, mHealth.refill);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
