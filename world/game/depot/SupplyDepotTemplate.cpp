/*
 * Fills the supply lists of a depot template and saves them as script lines. The three commands
 * for ammunition, vehicles and health share fill, which keeps the start stock, ceiling and inverse
 * rate of an entry consistent. makeScript writes the base class's lines first, then the setting
 * rows, whose last row turns the entries back into those commands.
 */
#include "world/game/depot/SupplyDepotTemplate.h"

#include "world/template/SettingRows.h"

namespace quor::tal2::world {

namespace {

void fill(SupplyEntry& entry, int amount, float rate, float refill) {
    // One amount sets both values, so a stock never grows back beyond its start.
    entry.start = entry.ceiling = static_cast<float>(amount);
    entry.rate = rate;
    // The time one unit takes: a rate of 4 gives 0.25 seconds, which the depot adds to its timer
    // per due round.
    entry.inverseRate = 1.0f / rate;
    entry.refill = refill;
}

// The supplies in the form their commands read; the health always.
void addSupplyLines(ScriptLines& lines, const SupplyDepotSettings& s, const SupplyDepotSettings&) {
    for (const AmmoSupply& a : s.ammo)
        lines.add("addAmmoType", a.type, static_cast<int>(a.start), a.rate, a.refill);
    for (const VehicleSupply& v : s.vehicles)
        lines.add("addVehicleType", v.templateName, static_cast<int>(v.start), v.rate, v.refill);
    lines.add("setHealth", static_cast<int>(s.health.start), s.health.rate, s.health.refill);
}

}  // namespace

const SettingRows<SupplyDepotSettings>& supplyDepotSettingRows() {
    using S = SupplyDepotSettings;
    static const SettingRows<S> rows{
        row<&S::radius>("radius"),
        row<&S::team>("team"),
        row<&S::workOnSoldiers>("workOnSoldiers"),
        row<&S::workOnVehicles>("workOnVehicles"),
        extraLines<S, addSupplyLines>(),
    };
    return rows;
}

void SupplyDepotTemplate::addAmmoType(int type, int amount, float rate, float refill) {
    AmmoSupply entry;
    entry.type = type;
    fill(entry, amount, rate, refill);
    // Add types before depots are made: each depot sizes its stocks from this list and later
    // indexes both together.
    mDepot.ammo.push_back(entry);
}

void SupplyDepotTemplate::addVehicleType(const std::string& name, int amount, float rate, float refill) {
    VehicleSupply entry;
    entry.templateName = name;
    fill(entry, amount, rate, refill);
    mDepot.vehicles.push_back(entry);
}

void SupplyDepotTemplate::setHealth(int amount, float rate, float refill) { fill(mDepot.health, amount, rate, refill); }

bool SupplyDepotTemplate::makeScript(io::IStream* stream) {
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    supplyDepotSettingRows().write(lines, mDepot);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
