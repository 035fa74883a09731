#pragma once
// The landing zones of a level: made by the level's AI script, looked up by name, and the active zone the
// console's zone properties work on. One instance, made with the program's statics, fills the
// aiLandingZoneManager slot and lives until exit; AI.kill resets it between levels.
#include "game/ai/api/AIRegistries.h"
#include "game/ai/strategic/AILandingZone.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quor::gw::ai::strategic {

class AILandingZoneManager : public IAILandingZoneManager {
public:
    AILandingZoneManager();
    virtual ~AILandingZoneManager();
    AILandingZoneManager(const AILandingZoneManager&) = delete;
    AILandingZoneManager& operator=(const AILandingZoneManager&) = delete;

    // Made with the next id, listed and active; indexed under its name unless that name is taken (names are
    // taken as given, blanks and slashes included). Null when the zone cannot be had.
    AILandingZone* createLandingZone(const std::string& name, const Pos2& cornerA, const Pos2& cornerB,
        LandingZoneDirection beach);
    // The active zone's name, or the no-zone text.
    const std::string& activeZone() const;
    // Selects the zone indexed under the name; an unknown name leaves none active.
    const std::string& activeZone(const std::string& name);
    AILandingZone* getActiveZone() const { return mActiveLandingZone; }
    IAILandingZone* getAILandingZone(const std::string& name) override { return findZone(name); }
    AILandingZone* findZone(const std::string& name) const;
    bool isInsideLandingZone(const Pos3& position) override;
    // The first zone in making order that holds the position goes to zone (null when none does).
    bool isInsideLandingZone(const Pos3& position, AILandingZone*& zone) const;
    // "name minX/minZ maxX/maxZ direction\n" per zone in making order.
    std::string listZones() const;
    std::vector<IAILandingZone*> getLandingZones() override;
    void reset() override;

private:
    std::map<std::string, AILandingZone*> mZonesByName;
    std::vector<std::unique_ptr<AILandingZone>> mZones;
    AILandingZone* mActiveLandingZone = nullptr;
    std::string mNoZoneText;
};

}  // namespace quor::gw::ai::strategic
