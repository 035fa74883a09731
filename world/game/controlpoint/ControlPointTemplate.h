#pragma once
// ControlPointTemplate: the settings of a capturable point: its radius and owner at start, how it is taken
// and lost, the spawn groups and object spawners that follow its owner, its area values and the geometry
// its first child shows per owner. It is an animated bundle template. Include ControlPoint.h, which makes its
// objects.
#include "world/game/bundle/AnimatedBundleTemplate.h"

#include <map>
#include <string>

namespace quor::tal2::world {

class ControlPoint;
template <class S>
class SettingRows;

struct ControlPointSettings {
    float radius = 10.0f;
    // The owner at start.
    int team = 0;
    std::string controlPointName;
    // A team that has a geometry keeps its first.
    std::map<int, std::string> teamGeometry;
    float timeToGetControl = 5.0f;
    float timeToLoseControl = 5.0f;
    bool disableIfEnemyInsideRadius = false;
    bool disableWhenLosingControl = false;
    bool loseControlWhenEnemyClose = true;
    bool loseControlWhenNotClose = false;
    bool unableToChangeTeam = false;
    unsigned int minNrToTakeControl = 1;
    int spawnGroupId = -1;
    int secondSpawnGroupId = -1;
    int objectSpawnerId = -1;
    unsigned int onlyTakeableByTeam = 0;
    unsigned int areaValueTeam1 = 0;
    unsigned int areaValueTeam2 = 0;
};
// In the order of the saved lines.
const SettingRows<ControlPointSettings>& controlPointSettingRows();

class ControlPointTemplate
    : public TemplateKind<ControlPointTemplate, ControlPoint, CID_ControlPointTemplate, AnimatedBundleTemplate> {
public:
    // The animated bundle's lines, then every setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    const ControlPointSettings& controlPointSettings() const { return mPoint; }
    ControlPointSettings& controlPointSettings() { return mPoint; }

    void setTeamGeometry(int team, const std::string& geometry) { mPoint.teamGeometry.emplace(team, geometry); }
    // Both teams' area values.
    void setAreaValue(unsigned int value) { mPoint.areaValueTeam1 = mPoint.areaValueTeam2 = value; }

protected:
    ~ControlPointTemplate() override = default;

private:
    ControlPointSettings mPoint;
};

}  // namespace quor::tal2::world
