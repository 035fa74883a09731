/*
 * Builds strategic areas and side 1 bots for tests to place in them. An area is registered with
 * the booking AI under its index; a bot is put together from a template unit, a vehicle and a
 * script driver, and joins the pool of an area if one is given. The world owns the areas and
 * units, so the references it hands out stay valid until it is destroyed.
 */
#include "tests/game/ai/strategic/AreaBotsWorld.h"

#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace tarvos::test {

using namespace quor::gw::ai;

void SlopedEnvironment::getObjectsWithinRadius(Handles& out, const Pos3& centre, float radius, int side, bool units,
    GridPredicate* predicate) {
    searches.push_back({centre, radius, side, units});
    // Centre and radius are recorded but do not filter: the listed handles are offered in order,
    // and without a predicate they are all accepted.
    for (unsigned int handle : listed)
        if (!predicate || predicate->predicate(lookUpInformation(handle)))
            out.push_back(handle);
}

AreaBotsWorld::AreaBotsWorld() {
    groups.maxNBots = 8;
    main->sais[0] = &sai;
}

AreaBotsWorld::~AreaBotsWorld() {
    // The bots let go of their lists before the makers go.
    for (auto& made : bots.bots)
        made->waypoints.reset();
}

quor::gw::ai::strategic::AIStrategicArea& AreaBotsWorld::area(const std::string& name, Pos2 centre, float half) {
    mAreas.push_back(std::make_unique<AIStrategicArea>(name, Pos2(centre.x - half, centre.y - half), centre, 1.0f));
    AIStrategicArea& made = *mAreas.back();
    // The id is the index in mAreas, so it must be taken after the push: the first area gets 0.
    made.setId(static_cast<int>(mAreas.size()) - 1);
    made.setStatus(1, StatusMap::Owned);
    sai.objects[made.getId()] = &made;
    return made;
}

void AreaBotsWorld::link(AIStrategicArea& a, AIStrategicArea& b) {
    a.addNeighbour(&b);
    b.addNeighbour(&a);
}

int AreaBotsWorld::botAt(AIStrategicArea* where) { return botAt(where, BotSetup()); }

int AreaBotsWorld::botAt(AIStrategicArea* where, const BotSetup& setup, bool attacker) {
    // The unit is kept in mUnits because the vehicle refers to it after this function has
    // returned.
    mUnits.emplace_back(new AITemplateUnit());
    AITemplateUnit& unit = *mUnits.back();
    unit.setEquipmentType(setup.vehicleType);
    unit.setStrategicStrength(0, static_cast<int>(setup.attack));
    unit.setStrategicStrength(1, static_cast<int>(setup.defence));
    FakeMobileTemplate& mobile = make<FakeMobileTemplate>();
    mobile.vehicle = setup.pathVehicle;
    VehicleSetup vehicleSetup;
    vehicleSetup.side = 1;
    vehicleSetup.at = setup.at;
    vehicleSetup.types = setup.types;
    vehicleSetup.radius = setup.radius;
    vehicleSetup.unitPart = setup.unitPart;
    vehicleSetup.unitTemplate = &unit;
    vehicleSetup.mobile = setup.mobile ? &mobile : nullptr;
    AIObject* made = vehicle(vehicleSetup);
    FakeScriptBot& driver = bots.bot("bot" + std::to_string(bots.bots.size()));
    driver.equipment = seenBy(made, 1);
    if (where) {
        if (attacker)
            where->registerAvailableAttacker(driver.id, 1);
        else
            where->registerAvailableDefender(driver.id, 1);
        // The booking AI must be told where the bot stands as well; registering with the area
        // alone does not record it there.
        sai.standing[driver.id] = where->getId();
    }
    return driver.id;
}

}  // namespace tarvos::test
