#pragma once
// The soldier networkable's rows, which its writer and its reader share, and what one update's fields
// depend on. The mask is followed by one header bit of its own (whether he stands on another object), which
// the kind writes between the mask and the fields.
#include "world/replication/GWSoldierNetworkable.h"
#include "world/replication/GWSoldierWire.h"
#include "world/replication/NetworkableCodecs.h"
#include "world/replication/NetworkableRows.h"

#include <algorithm>

namespace quor::tal2::world {
class IArmor;
}

namespace quor::tal2::world::soldierwire {

struct SoldierLimits {
    bool hasBaseline = false;
    // The baseline's vectors; zero without one.
    Vec3 position{0, 0, 0};
    Vec3 speed{0, 0, 0};
    Vec3 acceleration{0, 0, 0};
    Vec3 friction{0, 0, 0};
    int rotationBits = 16;
    float turn = 0.0f;
    float pitch = 0.0f;
    // The last animation state; whether there is a machine to say it.
    unsigned int lastState = 0;
    bool statesKnown = true;
    bool armored = false;
    unsigned int maxHitPoints = 0;

    void takeReferences(const BaseLineRecord& record) {
        hasBaseline = true;
        position = record.vector(BaseLineRecord::Position);
        speed = record.vector(BaseLineRecord::Speed);
        acceleration = record.vector(BaseLineRecord::Acceleration);
        friction = record.vector(BaseLineRecord::Friction);
    }
};

// A state outside the machine (none yet, -1) is sent as the nearest it has.
struct AnimationState {
    void write(io::BitStream& stream, int state, const SoldierLimits& limits) const {
        const unsigned int last = limits.lastState;
        stream.writeUnsigned(state <= 0 ? 0u : std::min(static_cast<unsigned int>(state), last), 0u, last);
    }
    unsigned int read(io::BitStream& stream, bool& valid, const SoldierLimits& limits) const {
        return readUpTo(stream, limits.lastState, valid);
    }
};

// Bit 15 of the state bits is not sent.
struct SentStateBits {
    void write(io::BitStream& stream, unsigned short bits, const SoldierLimits&) const {
        stream.writeUnsigned(bits & kSentStateBits, 15);
    }
    unsigned int read(io::BitStream& stream, bool&, const SoldierLimits&) const { return stream.readUnsigned(15); }
};

// The limits of an update of the mask: the soldier's ranges of the angles it carries, his armour's maximum,
// the rotation's width and, when the mask carries a state, the animation states' range (logged when there is
// no machine).
SoldierLimits soldierLimits(const GWSoldier* soldier, IArmor* armor, unsigned int mask, bool fullPrecision);

namespace soldierrows {
using namespace rows;
using N = GWSoldierNetworkable;
using U = GWSoldierUpdate;
using L = SoldierLimits;

inline const auto kRows = Rows{N::kMaskBits,
    row(N::Position, &U::position, BaselineVector<L>{&L::position, &L::hasBaseline, kSoldierPositionScale}),
    row(N::Rotation, &U::rotation, UnitQuat{&L::rotationBits}),
    row(N::PositionalSpeed, &U::positionalSpeed, RelativeVector<L>{&L::speed, kSoldierSpeedScale}),
    row(N::PositionalAcceleration, &U::positionalAcceleration, RelativeVector<L>{&L::acceleration, kSoldierFineScale}),
    row(N::PositionalFriction, &U::positionalFriction, RelativeVector<L>{&L::friction, kSoldierFineScale}),
    row(N::Turn, &U::turn, RangedFloat{kSoldierAngleBits, &L::turn}),
    row(N::Pitch, &U::pitch, RangedFloat{kSoldierAngleBits, &L::pitch}),
    row(N::FirstState, &U::firstState, AnimationState{}), row(N::SecondState, &U::secondState, AnimationState{}),
    bytePair(N::Steps, &U::strafeStep, &U::forwardStep),
    when(&L::armored, row(N::HitPoints, &U::hitPoints, UpTo{&L::maxHitPoints})),
    row(N::ActiveItem, &U::activeItem, Bits{32}), row(N::StateBits, &U::stateBits, SentStateBits{}),
    row(N::KitPart, &U::kitPartActive, Flag{})};
}  // namespace soldierrows

using soldierrows::kRows;

}  // namespace quor::tal2::world::soldierwire
