#pragma once
// RotationalBundle: turns its contents by the angles its template's player inputs drive. Every update
// integrates the angles, composes its relative transformation from them, the template's pivot and its
// member placement, and plays its rotation sound at the level of the turning speed.
#include "world/template/Bundle.h"

namespace quor::tal2::world {

class RotationalBundleTemplate;

class RotationalBundle : public Bundle {
public:
    explicit RotationalBundle(const RotationalBundleTemplate* objectTemplate);

    void handleUpdate(float timeStep, unsigned int pass) override;
    // Takes the three axis inputs; the time step is not used.
    void handlePlayerInput(IPlayer* player, const io::PlayerInput& input, float timeStep) override;
    // Message 3 (the player left) clears the input.
    void handleMessage(TemplateMessage message, IPlayer* player) override;
    bool initNetworkableComp() override;
    void updateSound() override;

    // One step of one axis (0 yaw, 1 pitch, 2 roll).
    void calculateAndClipAngle(const RotationalBundleTemplate* objectTemplate, int axis, float timeStep);
    // Applies angles set from outside (the camera, replication): clamped with automatic reset, composed.
    void setState();

    const RotationalBundleTemplate* getRotationalTemplate() const;

    Vec3 mRotation{0, 0, 0};
    Vec3 mRotationSpeed{0, 0, 0};
    Vec3 mInput{0, 0, 0};
    Vec3 mExcessInput{0, 0, 0};
    // The forward row of the absolute transformation after the last update.
    Vec3 mLastForward{0, 0, 1};
    bool mFirstUpdate = true;
    // Every driven axis ended the last update at a limit: the rotation sound is muted.
    bool mAllAtLimit = false;

private:
    void composeTransformation();
};

}  // namespace quor::tal2::world
