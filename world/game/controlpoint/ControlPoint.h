#pragma once
// ControlPoint: a capturable place. On the server it counts, every frame while the game plays, the living
// players within its radius and takes, holds or loses its owner by its template's rules; the owner gets its
// spawn groups and object spawners while the point is enabled. Clients take owner and enabled flag from the
// server. Its first child shows the owner's geometry.
#include "world/game/bundle/AnimatedBundle.h"
#include "world/game/controlpoint/ControlPointTemplate.h"
#include "world/object/TickStep.h"

namespace quor::tal2::world {

class ControlPoint : public AnimatedBundle {
public:
    // Capture states.
    enum State { Lost = 1, Losing = 2, Getting = 3, Controlled = 4 };

    explicit ControlPoint(const ControlPointTemplate* objectTemplate);

    // Joins the object manager's control points, shows its owner; on the server an owned point is enabled.
    void init() override;
    // The capture rules, on the server while the game plays: once per tick (who is inside changes only with
    // one), with the time of the frames since the last step.
    void handleFrameUpdate(float timeStep) override;
    bool initNetworkableComp() override;

    float getRadius() const;
    // The template's value for the team while the point is enabled, else 0.
    unsigned int getAreaValueTeam1() const;
    unsigned int getAreaValueTeam2() const;
    // Nothing while the template says the team never changes; announced on the HUD while the game plays.
    void setTeam(unsigned int team);
    int getTeam() const { return mTeam; }
    // The first child shows the geometry of the owner (none: hidden).
    void setTeamGeometry();
    // Back to the template's owner with full timers (map restart).
    void reset();
    bool getEnabled() const { return mEnabled; }
    // The replicated flag, stored as it comes.
    void setEnabled(bool enabled) { mEnabled = enabled; }
    int getState() const { return mState; }
    int getGettingTeam() const { return mGettingTeam; }
    float getGetTimer() const { return mGetTimer; }
    float getLoseTimer() const { return mLoseTimer; }
    int getIndex() const { return mIndex; }
    const ControlPointSettings& pointSettings() const;

    // The first spawn group of a control point's template, -1 for other objects.
    static int spawnGroupIdOf(IObject* object);

protected:
    // Hooks for an enable or disable that changes nothing.
    virtual void CPEnabled() {}
    virtual void CPDisabled() {}

private:
    void CPEnable();
    void CPDisable();
    bool allowedFor(int team) const;
    void faildGettingControl();
    void gettingControl(int team, float timeStep);
    void gotControl(int team);
    void control(int disable);
    void losingControl(int team, float timeStep);
    void lostControl(int team);
    void restartTimers();
    void captureStep(float timeStep);
    void scoreAttackers(int team);
    void setSpawnGroupTeam(int group, int team);
    void switchObjectSpawners(bool active);
    const ControlPointTemplate* getPointTemplate() const;

    float mLoseTimer;
    float mGetTimer;
    int mGettingTeam = 0;
    int mTeam;
    bool mEnabled = false;
    int mState = Lost;
    int mIndex = -1;
    TickStep mCaptureStep;
};

}  // namespace quor::tal2::world
