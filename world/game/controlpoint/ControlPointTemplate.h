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

class ControlPointTemplate
    : public TemplateKind<ControlPointTemplate, ControlPoint, CID_ControlPointTemplate, AnimatedBundleTemplate> {
public:
    // The animated bundle's lines, then every setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    void setRadius(float radius) { mRadius = radius; }
    float getRadius() const { return mRadius; }
    void setTeam(int team) { mTeam = team; }
    int getTeam() const { return mTeam; }
    void setControlPointName(const std::string& name) { mControlPointName = name; }
    const std::string& getControlPointName() const { return mControlPointName; }
    // A team that has a geometry keeps its first.
    void setTeamGeometry(int team, const std::string& geometry) { mTeamGeometry.emplace(team, geometry); }
    const std::map<int, std::string>& getTeamGeometry() const { return mTeamGeometry; }
    void setTimeToGetControl(float seconds) { mTimeToGetControl = seconds; }
    float getTimeToGetControl() const { return mTimeToGetControl; }
    void setTimeToLoseControl(float seconds) { mTimeToLoseControl = seconds; }
    float getTimeToLoseControl() const { return mTimeToLoseControl; }
    void setDisableIfEnemyInsideRadius(bool on) { mDisableIfEnemyInsideRadius = on; }
    bool getDisableIfEnemyInsideRadius() const { return mDisableIfEnemyInsideRadius; }
    void setDisableWhenLosingControl(bool on) { mDisableWhenLosingControl = on; }
    bool getDisableWhenLosingControl() const { return mDisableWhenLosingControl; }
    void setLoseControlWhenEnemyClose(bool on) { mLoseControlWhenEnemyClose = on; }
    bool getLoseControlWhenEnemyClose() const { return mLoseControlWhenEnemyClose; }
    void setLoseControlWhenNotClose(bool on) { mLoseControlWhenNotClose = on; }
    bool getLoseControlWhenNotClose() const { return mLoseControlWhenNotClose; }
    void setUnableToChangeTeam(bool on) { mUnableToChangeTeam = on; }
    bool getUnableToChangeTeam() const { return mUnableToChangeTeam; }
    void setMinNrToTakeControl(unsigned int count) { mMinNrToTakeControl = count; }
    unsigned int getMinNrToTakeControl() const { return mMinNrToTakeControl; }
    void setSpawnGroupId(int id) { mSpawnGroupId = id; }
    int getSpawnGroupId() const { return mSpawnGroupId; }
    void setSecondSpawnGroupId(int id) { mSecondSpawnGroupId = id; }
    int getSecondSpawnGroupId() const { return mSecondSpawnGroupId; }
    void setObjectSpawnerId(int id) { mObjectSpawnerId = id; }
    int getObjectSpawnerId() const { return mObjectSpawnerId; }
    void setOnlyTakeableByTeam(unsigned int team) { mOnlyTakeableByTeam = team; }
    unsigned int getOnlyTakeableByTeam() const { return mOnlyTakeableByTeam; }
    void setAreaValueTeam1(unsigned int value) { mAreaValueTeam1 = value; }
    unsigned int getAreaValueTeam1() const { return mAreaValueTeam1; }
    void setAreaValueTeam2(unsigned int value) { mAreaValueTeam2 = value; }
    unsigned int getAreaValueTeam2() const { return mAreaValueTeam2; }
    // Both teams' area values.
    void setAreaValue(unsigned int value) { mAreaValueTeam1 = mAreaValueTeam2 = value; }
    void areaValue(unsigned int value) { setAreaValue(value); }

protected:
    ~ControlPointTemplate() override = default;

private:
    float mRadius = 10.0f;
    int mTeam = 0;
    std::string mControlPointName;
    std::map<int, std::string> mTeamGeometry;
    float mTimeToGetControl = 5.0f;
    float mTimeToLoseControl = 5.0f;
    bool mDisableIfEnemyInsideRadius = false;
    bool mDisableWhenLosingControl = false;
    bool mLoseControlWhenEnemyClose = true;
    bool mLoseControlWhenNotClose = false;
    bool mUnableToChangeTeam = false;
    unsigned int mMinNrToTakeControl = 1;
    int mSpawnGroupId = -1;
    int mSecondSpawnGroupId = -1;
    int mObjectSpawnerId = -1;
    unsigned int mOnlyTakeableByTeam = 0;
    unsigned int mAreaValueTeam1 = 0;
    unsigned int mAreaValueTeam2 = 0;
};

}  // namespace quor::tal2::world
