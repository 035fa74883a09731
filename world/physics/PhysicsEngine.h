#pragma once
// PhysicsEngine: the physics node of an engine, from the PhysicsNode pool. It turns the engine's rpm
// into drive: a propeller or jet pushes its vehicle along the engine's forward axis every step, wheeled
// and tracked drive go through the wheel contacts, which ask it for torque, ratio and per-side rpm. Both
// report their load back as feedback, which slows the engine at its next update. It takes its template
// in a call of its own after construction.
#include "world/physics/PhysicsNode.h"

namespace quor::tal2::world {

class EngineTemplate;

class PhysicsEngine : public PhysicsNode {
public:
    static PhysicsEngine* make(const EngineTemplate* objectTemplate) {
        PhysicsEngine* node = new PhysicsEngine();
        if (node)
            node->init(objectTemplate);
        return node;
    }

    void init(const EngineTemplate* objectTemplate) { mTemplate = objectTemplate; }
    const EngineTemplate* getEngineTemplate() const { return mTemplate; }
    // Does nothing: the engine calls it when it is activated.
    void enterPush() {}

    // The template's torque on its torque curve at the rpm.
    float getCurrentTorque() const;
    // The drive ratio of the current gear.
    float getCurrentRatio() const;
    // The rpm a wheel on that side (x below or above 0) is driven at; tracked drive steers by it.
    float getCurrentDifferentialRPM(float side) const;
    // Records the load of one drive contact; returns its value.
    float feedbackLoop(const Vec3& force, const Vec3& direction);
    // Thrust of propeller and jet kinds, and the propeller model's turning.
    void updatePhysics(float timeStep) override;

    int getEngineType() const;
    float getRpm() const { return mRpm; }
    void setRpm(float rpm) { mRpm = rpm; }
    float getFeedback() const { return mFeedback; }
    // A client's engine takes the server's.
    void setFeedback(float feedback) { mFeedback = feedback; }
    float getLastFeedback() const { return mLastFeedback; }
    float getFeedbackCount() const { return mFeedbackCount; }
    // The engine's update moves the step's feedback to the last feedback and starts a new one.
    void takeFeedback() {
        mLastFeedback = mFeedback;
        mFeedback = 0;
        mFeedbackCount = 0;
    }
    float getSteering() const { return mSteering; }
    void setSteering(float steering) { mSteering = steering; }
    bool getBraking() const { return mBraking; }
    void setBraking(bool braking) { mBraking = braking; }
    float getGearChangeTimer() const { return mGearChangeTimer; }
    void setGearChangeTimer(float timer) { mGearChangeTimer = timer; }
    int getGear() const { return mGear; }
    void setGear(int gear) { mGear = gear; }

protected:
    ~PhysicsEngine() override = default;

    void spinPropeller();

    const EngineTemplate* mTemplate = nullptr;  // outlives its objects' nodes
    float mRpm = 0;                             // fraction of full speed, -1 to 1.2
    float mFeedback = 0;                        // load gathered during the current step
    float mLastFeedback = 0;
    float mFeedbackCount = 0;
    float mSteering = 0;  // steering angle over its maximum
    bool mBraking = false;
    float mGearChangeTimer = 1;  // counts down once: only the first upshift waits
    int mGear = 1;
};

static_assert(sizeof(PhysicsEngine) <= kPhysicsNodeBlockSize, "the PhysicsNode pool's blocks hold every node kind");

}  // namespace quor::tal2::world
