/*
 * Turns the live strategic-area state into console script text and saves it. strategicAreaScript
 * takes one snapshot of the vehicle counts, then lets one helper after another append its section
 * to a single stream. The order of the sections is part of the format, because later commands
 * refer by name to groups, categories, zones and areas that earlier lines created. Most settings
 * are compared with what the creating commands would give and written only when they differ.
 * saveStrategicAreas resolves the target path first and then hands the finished text to the file
 * writer.
 */
#include "game/ai/console/StrategicAreaFile.h"

#include "core/Debug.h"
#include "core/ScriptArg.h"
#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/util/AIWords.h"
#include "game/api/IGame.h"
#include "io/api/GamePath.h"
#include "io/file/FileReplace.h"

#include <sstream>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::writeScriptArg;

namespace {

constexpr const char* kFileName = "AI/StrategicAreas.con";
// The object type flags an area can carry.
constexpr int kFirstFlag = AIStrategicObject::SOTFlank;
// Both bounds are bit numbers: writeLinks shifts the flag word right by each value between them. A
// type outside this range is not written, and a bound of 32 or more would make the shift
// undefined.
constexpr int kLastFlag = AIStrategicObject::SOTEast;

// One line: the command and its arguments, each after a blank.
template <class... Args>
void line(std::ostream& out, const char* command, const Args&... args) {
    // The fold below runs left to right and puts one blank before each argument, so a command
    // without arguments leaves no trailing blank.
    out << command;
    ((out << ' ', writeScriptArg(out, args)), ...);
    out << '\n';
}

// What the file needs of the settings and path finding, empty without them.
struct Names {
    int vehicleTypes = 0;
    int groups = 0;
    // Both accessors dereference aiSettings without a test. A null aiSettings leaves both counts
    // at 0, so they may be called only with an index below the matching count, as the loops here
    // do.
    const std::string& vehicle(int v) const { return aiSettings->getVehicle(v); }
    const std::string& group(int g) const { return aiSettings->getVehicleGroupName(g); }
};

Names namesNow() {
    Names names;
    if (aiSettings) {
        names.vehicleTypes = aiSettings->getNVehiclesTypes();
        names.groups = aiSettings->getNumberOfVehicleGroups();
    }
    return names;
}

void writeVehicleGroups(std::ostream& out, const Names& names) {
    // Without groups even the headings are left out.
    if (names.groups <= 0)
        return;
    out << "rem *** Create vehicle groups ***\n\n";
    for (int g = 0; g < names.groups; ++g)
        line(out, "aiSettings.createVehicleGroup", names.group(g));
    out << "\nrem * add vehicles to the groups *\n\n";
    for (int v = 0; v < names.vehicleTypes; ++v) {
        // A vehicle may report a group number outside the known groups; it then gets no line, and
        // names.group is never asked for such a number. The vehicle goes out by number, the group
        // by name.
        const int group = aiSettings->getVehicleGroup(v);
        if (group >= 0 && group < names.groups)
            line(out, "aiSettings.addVehicleToVehicleGroup", v, names.group(group));
    }
    out << "\n\n";
}

void writeCategories(std::ostream& out, IAIStrategicObjectManager& manager) {
    out << "rem *** Create categories ***\n\n";
    for (int c = 0; c < manager.getNumberOfCategories(); ++c)
        line(out, "aiStrategicArea.createNewCategory", manager.getCategoryName(c));
    out << "\n";
}

// The category name the create line gives; empty for a number that names none.
std::string categoryNameOf(IAIStrategicObjectManager& manager, int category) {
    // The range test comes first so that getCategoryName is asked only for numbers the manager
    // has.
    return category >= 0 && category < manager.getNumberOfCategories() ? manager.getCategoryName(category)
                                                                       : std::string();
}

// The corner pair written here, getTopLeftCorner and getPosition(1), is the same pair
// writeSideAndSettings feeds to createdSearchRadius. Change one and the other must follow, or the
// radius comparison no longer matches what this line creates.
void writeCreateLine(std::ostream& out, IAIStrategicObjectManager& manager, IAIStrategicArea& area) {
    const bool categories = manager.getNumberOfCategories() > 0;
    out << "aiStrategicArea.create ";
    writeScriptArg(out, area.getName());
    out << ' ';
    writeScriptArg(out, area.getTopLeftCorner());
    out << ' ';
    writeScriptArg(out, area.getPosition(1));
    out << ' ';
    writeScriptArg(out, area.getBasicTemperature());
    // The category argument exists only when the manager has categories. An area whose number
    // names none then still gets an argument, made from an empty string, so the argument count
    // stays the same for all create lines of a script.
    if (categories) {
        out << ' ';
        writeScriptArg(out, categoryNameOf(manager, area.getCategory()));
    }
    out << "\n\n";
}

void writeLandingZones(std::ostream& out) {
    if (!aiLandingZoneManager)
        return;
    for (IAILandingZone* zone : aiLandingZoneManager->getLandingZones()) {
        if (!zone)
            continue;
        // A direction outside the enumeration's range is written as LZUndefined, so the script
        // carries no number beyond it.
        LandingZoneDirection beach = zone->getBeachDirection();
        if (beach < LZXMin || beach > LZUndefined)
            beach = LZUndefined;
        const Pos2 low = zone->getMinCorner();
        const Pos2 high = zone->getMaxCorner();
        out << "AILandingZone.createLandingZone ";
        writeScriptArg(out, zone->getName());
        out << ' ';
        writeScriptArg(out, low);
        out << ' ';
        writeScriptArg(out, high);
        out << ' ' << beach << '\n';
        // Making a zone orders its corners; corners set out of order afterwards are set again so.
        if (low.x > high.x || low.y > high.y) {
            // One axis out of order is enough: low (50, 10) with high (20, 40) has 50 > 20, so
            // both corners are set again although y is in order.
            line(out, "AILandingZone.minCorner", low);
            line(out, "AILandingZone.maxCorner", high);
        }
        out << '\n';
    }
}

void writeVehicleTypeLines(std::ostream& out, IAIStrategicArea& area, const Names& names) {
    // A bit mask with one bit per group: 5, binary 101, writes groups 0 and 2. The value -1, all
    // bits set, writes no lines.
    const int allowed = area.getAllowedVehicleGroups();
    if (allowed != -1)
        for (int g = 0; g < names.groups && g < 32; ++g)
            if ((static_cast<unsigned int>(allowed) >> g) & 1u)
                line(out, "AIStrategicArea.addAllowedVehicleGroup", names.group(g));
    const int expelled = area.getExpelledVehicleTypes();
    // The mask is an int, so the loop stops at 32 as well as at the number of types; shifting a
    // 32-bit value by 32 or more is undefined. The cast to unsigned keeps the sign bit from being
    // smeared by the shift.
    for (int v = 0; v < names.vehicleTypes && v < 32; ++v)
        if ((static_cast<unsigned int>(expelled) >> v) & 1u)
            line(out, "AIStrategicArea.addExpelledUnit", names.vehicle(v));
    // This membership is asked per vehicle rather than read from a mask, so no limit of 32
    // applies.
    for (int v = 0; v < names.vehicleTypes; ++v)
        if (area.isLandingZoneUser(v))
            line(out, "AIStrategicArea.addLandingZoneUnit", names.vehicle(v));
}

void writeLinks(std::ostream& out, IAIStrategicArea& area, const Names& names) {
    bool zones = false;
    for (IAILandingZone* zone : area.getLandingZones())
        if (zone) {
            line(out, "AIStrategicArea.attachLandingZone", zone->getName());
            zones = true;
        }
    // Without vehicle types writeVehicleTypeLines had nothing to loop over and wrote no
    // landing-zone unit. An area with at least one zone attached then gets this fixed one instead.
    if (zones && names.vehicleTypes <= 0)
        out << "AIStrategicArea.addLandingZoneUnit LandingCraft\n";
    for (IAIStrategicArea* neighbour : area.getNeighbours())
        if (neighbour)
            line(out, "AIStrategicArea.addNeighbour", neighbour->getName());
    const unsigned int flags = static_cast<unsigned int>(area.getObjectTypeFlags());
    for (int t = kFirstFlag; t <= kLastFlag; ++t)
        if ((flags >> t) & 1u)
            out << "aiStrategicArea.addObjectTypeFlag " << static_cast<AIStrategicObject::StrategicObjectType>(t)
                << '\n';
}

void writeOrderPositions(std::ostream& out, IAIStrategicArea& area) {
    if (!aiPathfinding)
        return;
    const unsigned int maps = aiPathfinding->getNSearchMaps();
    const unsigned int vehicles = aiPathfinding->getNVehicles();
    // The index must be valid both as a search map and as a vehicle: with 3 maps and 5 vehicles
    // only 0, 1 and 2 are looked at. Of these, unused vehicles are skipped.
    for (unsigned int j = 0; j < maps && j < vehicles; ++j) {
        const int vehicle = static_cast<int>(j);
        if (aiPathfinding->isVehicleUsed(vehicle))
            line(out, "AIStrategicArea.setOrderPosition", aiPathfinding->getVehicleName(vehicle),
                area.getOrderPos(vehicle, 1));
    }
}

// The initial statuses setSide gives for the side the area reports.
bool statusesOfSide(IAIStrategicArea& area) {
    // Both sides must match. An area of side 1 that is Owned for side 1 but Neutral for side 2
    // yields false, and writeSideAndSettings then writes both statuses out.
    const StatusMap::Status first = area.getInitialStatus(1);
    const StatusMap::Status second = area.getInitialStatus(2);
    switch (area.getSide()) {
    case 1:
        return first == StatusMap::Owned && second == StatusMap::Hostile;
    case 2:
        return first == StatusMap::Hostile && second == StatusMap::Owned;
    default:
        return first == StatusMap::Neutral && second == StatusMap::Neutral;
    }
}

void writeSideAndSettings(std::ostream& out, IAIStrategicObjectManager& manager, IAIStrategicArea& area) {
    // setSide must come before setStatus, since it gives both sides their initial statuses and
    // would overwrite any set earlier.
    line(out, "aiStrategicArea.setSide", area.getSide());
    if (!statusesOfSide(area))
        for (int side = 1; side <= 2; ++side)
            out << "aiStrategicArea.setStatus " << side << ' ' << area.getInitialStatus(side) << '\n';
    const int category = area.getCategory();
    // The number the create line leads to: the category's name looked up again, or 0 when there
    // are no categories. An area holding 3 in a manager without categories therefore gets an
    // explicit category line, because 3 differs from 0.
    const int created =
        manager.getNumberOfCategories() > 0 ? manager.getCategoryFromName(categoryNameOf(manager, category)) : 0;
    if (category != created)
        line(out, "aiStrategicArea.category", category);
    const float radius = area.getVehicleSearchRadius();
    // The comparison is exact, so the smallest difference from the computed radius is written.
    if (radius != createdSearchRadius(area.getTopLeftCorner(), area.getPosition(1)))
        line(out, "aiStrategicArea.vehicleSearchRadius", radius);
    for (int side = 1; side <= 2; ++side)
        if (!area.isTakeable(side))
            out << "aiStrategicArea.setTakeable " << side << " 0\n";
}

void writeAreaBlock(std::ostream& out, IAIStrategicObjectManager& manager, IAIStrategicArea& area, const Names& names) {
    // The lines that follow carry no area name and apply to the active area, so this one has to
    // lead the block.
    line(out, "aiStrategicArea.setActive", area.getName());
    writeVehicleTypeLines(out, area, names);
    writeLinks(out, area, names);
    writeOrderPositions(out, area);
    writeSideAndSettings(out, manager, area);
    out << "\n";
}

void writeObjectiveRelations(std::ostream& out, IAIStrategicObjectManager& manager) {
    for (const AreaObjectiveRelation& relation : manager.getObjectiveRelations())
        line(out, "aiStrategicArea.setAreaObjectiveRelation", relation.objective, relation.value, relation.area);
}

}  // namespace

std::string strategicAreaScript() {
    const Names names = namesNow();
    std::ostringstream out;
    writeVehicleGroups(out, names);
    IAIStrategicObjectManager* manager = aiStrategicObjectManager;
    if (manager)
        writeCategories(out, *manager);
    // Without a manager the list is empty, which is what allows the loops below to dereference
    // manager untested.
    const std::vector<IAIStrategicArea*> areas =
        manager ? manager->getStrategicAreas() : std::vector<IAIStrategicArea*>();
    out << "rem *** Create strategic areas ***\n";
    // All areas are created before the first block is written, because a block's addNeighbour may
    // name an area that comes later in the list.
    for (IAIStrategicArea* area : areas)
        if (area)
            writeCreateLine(out, *manager, *area);
    // Zones stand ahead of the area blocks, whose attachLandingZone lines name them.
    writeLandingZones(out);
    for (IAIStrategicArea* area : areas)
        if (area)
            writeAreaBlock(out, *manager, *area, names);
    if (manager)
        writeObjectiveRelations(out, *manager);
    return out.str();
}

bool saveStrategicAreas() {
    if (!game) {
        quor::tal2::debugError() << "No game: the strategic areas are not saved";
        return false;
    }
    const std::optional<quor::tal2::io::GamePath> level = quor::tal2::io::GamePath::confine(game->getGameLevelPath());
    const std::optional<quor::tal2::io::GamePath> path = level ? level->within("", kFileName) : std::nullopt;
    // The && stops at a missing path, so the script is not even built when the level path was
    // refused.
    return path && quor::tal2::io::writeFileReplacing(*path, strategicAreaScript());
}

}  // namespace quor::gw::ai
