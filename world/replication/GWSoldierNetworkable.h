#pragma once
// The networkable of the infantry soldier: position, rotation and the physics node's speed, acceleration and
// friction (those three only in a client's own full updates, against the acknowledged baseline), the aim
// angles, the two animation layers' states, hit points, the active item, the state bits, the movement steps,
// whether he stands on another object and whether his first active kit part is active. A client applies an
// update at once when it resets the soldier or he stands on another object (then only his position is
// predicted, GWSoldierPrediction.cpp); otherwise his prediction mode moves him every frame.
//
// Without an active animation state machine the states cannot be ranged: both sides log it and carry each
// state as the one value of the range 0..0, which the reader does not apply, so the rest of the update
// still travels.
#include "world/replication/NetworkableBase.h"

#include "core/Quaternion.h"
#include "core/Vector.h"

namespace quor::tal2::world {

class GWSoldier;
class IArmor;
class IPhysicsNode;
struct PredictionSettings;

struct GWSoldierUpdate {
    // Set on receipt only while the network manager collects diagnostics.
    float exactTime = 0.0f;
    float time = 0.0f;
    Vec3 position{0, 0, 0};
    Vec3 positionalSpeed{0, 0, 0};
    Vec3 positionalAcceleration{0, 0, 0};
    Vec3 positionalFriction{0, 0, 0};
    signed char strafeStep = 0;
    signed char forwardStep = 0;
    Quat rotation;
    float pitch = 0.0f;
    float turn = 0.0f;
    int firstState = 0;
    int secondState = 0;
    unsigned int hitPoints = 0;  // rounded up
    int activeItem = -1;
    unsigned short stateBits = 0;
    bool onObject = false;
    bool kitPartActive = false;
};

class GWSoldierNetworkable final : public NetworkableKind<GWSoldierNetworkable, GWSoldierUpdate> {
public:
    enum : unsigned int {
        Position = 0x0001,
        PositionalSpeed = 0x0002,
        Rotation = 0x0004,
        Turn = 0x0008,
        Pitch = 0x0010,
        FirstState = 0x0020,
        SecondState = 0x0040,
        HitPoints = 0x0080,
        ActiveItem = 0x0100,
        PositionalAcceleration = 0x0200,
        PositionalFriction = 0x0400,
        StateBits = 0x0800,
        Steps = 0x1000,
        KitPart = 0x2000,
    };
    static constexpr int kMaskBits = 14;
    static constexpr unsigned int kGhostMask = 0x39FD;
    // Floats of the baseline record: position, speed, acceleration, friction, rotation, pitch, turn.
    static constexpr std::size_t kBaseLineBytes = 72;
    // The estimated bits of each group, mask bit 0 first: the room an update must find in the stream.
    static constexpr unsigned char kUpdateCost[kMaskBits] = {36, 96, 36, 36, 36, 16, 16, 8, 8, 8, 32, 16, 16, 1};

    bool init(IObject* object) override;
    unsigned int getGhostStateMask() const override { return kGhostMask; }
    int getMinimumBitSize() const override { return 40; }
    void updateStateMask(unsigned int* masks) override;
    bool getNetUpdate(io::BitStream& stream, BaseLineData* baseline, unsigned int mask, int level,
        bool fullPrecision) override;
    bool setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData* baseline,
        bool fullPrecision) override;
    bool getBaseLine(BaseLineData& baseline) override;
    void predict(float now) override;

    // The bits an update of the mask is estimated to take.
    static unsigned int estimatedBits(unsigned int mask);

private:
    IArmor* armor() const;
    IPhysicsNode* node() const;
    bool hasParent() const;
    // Fills the snapshot from the soldier; the transformation and the physics vectors only without a
    // parent (or, at init, from the relative transformation).
    void takeState(GWSoldierUpdate& update, bool withPose) const;
    // What a received update changes at once, and on every update.
    void applyAtOnce(const GWSoldierUpdate& update, unsigned int mask, bool statesKnown);
    void applyEveryUpdate(const GWSoldierUpdate& update, unsigned int mask, bool statesKnown);
    // The first active kit part takes the state (0 active, 1 passive); nothing without one.
    void setKitPartState(int state) const;

    // GWSoldierPrediction.cpp.
    float estimateSpeed();
    void showAngles(float pitch, float turn) const;
    void predictOnObject(float display, const PredictionSettings& settings);
    void predictNewest();
    void predictLinear(float display, const PredictionSettings& settings);
    void predictCubic(float display, const PredictionSettings& settings);

    GWSoldier* mSoldier = nullptr;
};

}  // namespace quor::tal2::world
