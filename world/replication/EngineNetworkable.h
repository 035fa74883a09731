#pragma once
// The networkable of engines: whether the engine runs or is disabled, its gear and braking, throttle,
// steering input and load feedback, and the rotation of its throttle and steering axes. A client applies
// each update at once and shows the newest snapshot every frame, whatever the prediction mode. Every
// update ends with a running count the receiver does not interpret.
#include "world/replication/NetworkableBase.h"

namespace quor::tal2::world {

class Engine;
class PhysicsEngine;

struct EngineUpdate {
    float time = 0.0f;
    bool running = false;
    bool disabled = false;
    bool braking = false;
    int gear = 0;
    float feedback = 0.0f;
    float speedZ = 0.0f;
    float angleZ = 0.0f;
    float angleX = 0.0f;
    float throttle = 0.0f;           // the node's rpm, a fraction of full speed
    float differentialInput = 0.0f;  // the node's steering
};

class EngineNetworkable final : public NetworkableKind<EngineNetworkable, EngineUpdate> {
public:
    enum : unsigned int {
        Running = 0x1,
        Disabled = 0x2,
        Braking = 0x4,
        Gear = 0x8,
        AngleZ = 0x10,
        AngleX = 0x20,
        SpeedZ = 0x40,
        Throttle = 0x80,
        DifferentialInput = 0x100,
        Feedback = 0x200,
    };
    static constexpr int kMaskBits = 10;
    // Throttle, steering input and feedback.
    static constexpr float kInputRange = 1.25f;

    bool init(IObject* object) override;
    int getMinimumBitSize() const override { return 11; }
    void updateStateMask(unsigned int* masks) override;
    bool getNetUpdate(io::BitStream& stream, BaseLineData* baseline, unsigned int mask, int level,
        bool fullPrecision) override;
    bool setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData* baseline,
        bool fullPrecision) override;
    bool getBaseLine(BaseLineData& baseline) override;
    void predict(float now) override;

    unsigned int getUpdateCounter() const { return mUpdateCounter; }

private:
    // The engine's physics node; null (and an error logged) when it has none.
    PhysicsEngine* engineNode() const;
    // Applies the groups of the mask from the snapshot.
    void apply(const EngineUpdate& update, unsigned int mask);

    Engine* mEngine = nullptr;
    unsigned int mUpdateCounter = 0;
};

}  // namespace quor::tal2::world
