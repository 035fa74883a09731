#pragma once
// The networkable of simple objects (and of every object kind that attaches it): the transformation, the
// six vectors of a mobile physics node, whether the node sleeps, the armour's hit points and the object's
// team. Ghost updates carry only rotation, position, hit points, sleeping and team; a client's own control
// object gets every group, its position and speeds relative to the acknowledged baseline. Remote copies
// are shown newest, interpolated, extrapolated or left to physics (SimpleObjectPrediction.cpp).
#include "world/replication/NetworkableBase.h"

#include "core/Quaternion.h"
#include "core/Vector.h"

namespace quor::tal2::world {

class IArmor;
class IPhysicsNode;
class SimpleObject;
struct PredictionSettings;

struct SimpleObjectUpdate {
    // Set on receipt only while the network manager collects diagnostics.
    float exactTime = 0.0f;
    float time = 0.0f;
    Vec3 position{0, 0, 0};
    Quat rotation;
    Vec3 positionalSpeed{0, 0, 0};
    Vec3 positionalAcceleration{0, 0, 0};
    Vec3 positionalFriction{0, 0, 0};
    Vec3 rotationalSpeed{0, 0, 0};
    Vec3 rotationalAcceleration{0, 0, 0};
    Vec3 rotationalFriction{0, 0, 0};
    unsigned int hitPoints = 0;  // rounded up
    bool sleeping = false;
    unsigned char team = 0;
};

class SimpleObjectNetworkable final : public NetworkableKind<SimpleObjectNetworkable, SimpleObjectUpdate> {
public:
    // The groups' mask bits.
    enum : unsigned int {
        Rotation = 0x1,
        Position = 0x2,
        PositionalSpeed = 0x4,
        RotationalSpeed = 0x8,
        HitPoints = 0x10,
        PositionalAcceleration = 0x20,
        RotationalAcceleration = 0x40,
        Sleeping = 0x80,
        PositionalFriction = 0x100,
        RotationalFriction = 0x200,
        Team = 0x400,
    };
    static constexpr int kMaskBits = 11;
    static constexpr unsigned int kGhostMask = Rotation | Position | HitPoints | Sleeping | Team;
    // Floats of the baseline record: position, the six vectors, the rotation.
    static constexpr std::size_t kBaseLineBytes = 100;

    bool init(IObject* object) override;
    unsigned int getGhostStateMask() const override { return kGhostMask; }
    int getMinimumBitSize() const override { return 10; }
    void updateStateMask(unsigned int* masks) override;
    bool getNetUpdate(io::BitStream& stream, BaseLineData* baseline, unsigned int mask, int level,
        bool fullPrecision) override;
    bool setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData* baseline,
        bool fullPrecision) override;
    bool getBaseLine(BaseLineData& baseline) override;
    void predict(float now) override;

private:
    IPhysicsNode* mobileNode() const;
    IArmor* armor() const;
    // Fills the snapshot from the object, as far as it has the parts.
    void takeState(SimpleObjectUpdate& update, IPhysicsNode* node, IArmor* armor);
    // Whether the object's rotation is still the matrix of the quaternion, bit for bit.
    bool carriesRotationOf(const Quat& rotation) const;
    void applyReceived(const SimpleObjectUpdate& update, unsigned int mask, bool reset);

    void predictNewest(const SimpleObjectUpdate& newest, IPhysicsNode* node);
    void predictLinear(float now, const PredictionSettings& settings, IPhysicsNode* node);
    void predictCubic(float now, const PredictionSettings& settings, IPhysicsNode* node);

    SimpleObject* mSimpleObject = nullptr;  // the object as the simple object it is, for its team
};

}  // namespace quor::tal2::world
