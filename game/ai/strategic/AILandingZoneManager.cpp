/*
 * Owns the landing zones in making order and keeps a name index and an active pointer that both
 * borrow from that list. Creating a zone also selects it, and selecting by name goes through the
 * same lookup that other callers use. Position queries walk the list, so the earliest zone wins
 * where zones overlap. A reset destroys the zones, so pointers handed out earlier must be dropped
 * by then.
 */
#include "game/ai/strategic/AILandingZoneManager.h"

#include "core/Debug.h"

#include <new>
#include <sstream>

namespace quor::gw::ai::strategic {

namespace {

const char* const kNoZoneText = "No valid zone is active";

// The program's manager, in the slot from its construction on.
AILandingZoneManager& programZoneManager() {
    // Built on the first call, so a caller that runs during static initialisation still gets a
    // constructed manager.
    static AILandingZoneManager instance;
    return instance;
}

// Made with the program's statics, as the slot's readers expect it before any module starts.
[[maybe_unused]] AILandingZoneManager& gLandingZoneManager = programZoneManager();

}  // namespace

AILandingZoneManager::AILandingZoneManager() : mNoZoneText(kNoZoneText) {
    // Only the first instance takes the slot; a further one leaves it alone, and the destructor
    // clears it only for its holder.
    if (!aiLandingZoneManager)
        aiLandingZoneManager = this;
}

AILandingZoneManager::~AILandingZoneManager() {
    if (aiLandingZoneManager == this)
        aiLandingZoneManager = nullptr;
}

AILandingZone* AILandingZoneManager::createLandingZone(const std::string& name, const Pos2& cornerA,
    const Pos2& cornerB, LandingZoneDirection beach) {
    // The id is the zone's index in the list. Zones leave only all together in a reset, so ids
    // stay unique and start again at 0 afterwards.
    const int id = static_cast<int>(mZones.size());
    std::unique_ptr<AILandingZone> zone(new (std::nothrow) AILandingZone(name, id, cornerA, cornerB, beach));
    if (!zone) {
        quor::tal2::debugError() << "AI::Allocation failed";
        return nullptr;
    }
    mActiveLandingZone = zone.get();
    // An existing entry is kept: a second zone named "A" is listed and active, but a lookup of "A"
    // still finds the first.
    mZonesByName.emplace(name, zone.get());
    // Ownership moves here and leaves the local pointer null, so the raw pointer has to be taken
    // before this.
    mZones.push_back(std::move(zone));
    return mActiveLandingZone;
}

const std::string& AILandingZoneManager::activeZone() const {
    return mActiveLandingZone ? mActiveLandingZone->getName() : mNoZoneText;
}

const std::string& AILandingZoneManager::activeZone(const std::string& name) {
    mActiveLandingZone = findZone(name);
    return activeZone();
}

AILandingZone* AILandingZoneManager::findZone(const std::string& name) const {
    auto found = mZonesByName.find(name);
    return found == mZonesByName.end() ? nullptr : found->second;
}

bool AILandingZoneManager::isInsideLandingZone(const Pos3& position) {
    AILandingZone* zone = nullptr;
    return isInsideLandingZone(position, zone);
}

bool AILandingZoneManager::isInsideLandingZone(const Pos3& position, AILandingZone*& zone) const {
    zone = nullptr;
    for (const auto& candidate : mZones)
        if (candidate->isInZone(position)) {
            zone = candidate.get();
            return true;
        }
    return false;
}

std::string AILandingZoneManager::listZones() const {
    std::ostringstream text;
    for (const auto& zone : mZones) {
        const Pos2 low = zone->getMinCorner();
        const Pos2 high = zone->getMaxCorner();
        text << zone->getName() << ' ' << low.x << '/' << low.y << ' ' << high.x << '/' << high.y << ' '
             << static_cast<int>(zone->getBeachDirection()) << '\n';
    }
    return text.str();
}

std::vector<IAILandingZone*> AILandingZoneManager::getLandingZones() {
    std::vector<IAILandingZone*> zones;
    for (const auto& zone : mZones)
        zones.push_back(zone.get());
    return zones;
}

void AILandingZoneManager::reset() {
    // The index and the active pointer only borrow the zones, so they are emptied along with the
    // list to leave nothing dangling.
    mZonesByName.clear();
    mZones.clear();
    mActiveLandingZone = nullptr;
    mNoZoneText = kNoZoneText;
}

}  // namespace quor::gw::ai::strategic

namespace quor::gw::ai {

strategic::AILandingZoneManager* aiLandingZoneManagerImpl() {
    // Makes sure the manager exists before the slot is read. The cast gives null if the slot holds
    // another implementation.
    strategic::programZoneManager();
    return dynamic_cast<strategic::AILandingZoneManager*>(aiLandingZoneManager);
}

}  // namespace quor::gw::ai
