// The game player's replicated state: the server fills a ring of baselines and sends the fields that
// changed; a client reads them into its ring and copies them to the player. The team is never taken from
// the wire.
#include "core/Debug.h"
#include "game/rules/GWPlayer.h"
#include "io/net/BitStream.h"
#include "world/api/ICameraObject.h"
#include "world/replication/NetworkableCodecs.h"
#include "world/replication/NetworkableRows.h"
#include "world/replication/SnapshotRing.h"

#include <algorithm>
#include <new>

namespace quor::gw {

using namespace quor::tal2;

unsigned int GWPlayer::m_bitsReadThisFrame = 0;

namespace {

constexpr int kRingSize = 16;
constexpr int kMaskBits = 24;
constexpr unsigned int kMaxSpawnGroup = 127;

// The mask bits, in the order their fields are written.
constexpr unsigned int kSpawnGroupBit = 0x2;
constexpr unsigned int kCarriesFlagBit = 0x4;
constexpr unsigned int kFirstCounterBit = 0x8;  // deaths; the next seven counters follow bit by bit
constexpr unsigned int kScoreBit = 0x800;
constexpr unsigned int kCallForMedicBit = 0x1000;
constexpr unsigned int kRespawnBit = 0x2000;
constexpr unsigned int kFiringBit = 0x4000;
constexpr unsigned int kAltFiringBit = 0x8000;
constexpr unsigned int kPingBit = 0x10000;
constexpr unsigned int kCameraBit = 0x40000;
constexpr unsigned int kOutsideAreaBit = 0x80000;
constexpr unsigned int kFirstPlaceBit = 0x100000;  // then second and third
constexpr unsigned int kKitBit = 0x800000;
constexpr int kScoreBits = 16;
constexpr int kCountersBeforeScore = 8;

// A time in whole seconds, rounded down: 0 when not above 0, at most the top.
template <class T>
T wholeSeconds(float seconds, T top) {
    if (!(seconds > 0.0f))
        return 0;
    return seconds >= static_cast<float>(top) ? top : static_cast<T>(seconds);
}

using namespace world::rows;
using PB = PlayerBaseline;

// The fields in wire order. A value beyond its range goes as the nearer end (Clamped): refusing it would
// hold back every other field of the player for as long as the value stays out of range. The camera's
// group carries the outside-HUD flag along with the view mode, which alone is watched.
const Rows kPlayerRows{kMaskBits, row(kSpawnGroupBit, &PB::spawnGroup, Clamped{kMaxSpawnGroup}),
    row(kCarriesFlagBit, &PB::carriesFlag, Flag{}),
    repeated(kFirstCounterBit, &PB::round, kCountersBeforeScore, Clamped{255u}),
    row(kScoreBit, &PB::round, GWPlayer::kScore, SignedBits{kScoreBits}),
    row(kCallForMedicBit, &PB::callForMedic, Flag{}), row(kFiringBit, &PB::firing, Flag{}),
    row(kAltFiringBit, &PB::altFiring, Flag{}), row(kPingBit, &PB::ping, Clamped{1023u}),
    row(kRespawnBit, &PB::respawnTime, Clamped{127u}), row(kCameraBit, &PB::viewMode, Clamped{18u}),
    sentOnly(row(kCameraBit, &PB::useOutsideHudOffset, Flag{})),
    row(kOutsideAreaBit, &PB::timeLeftOutsideArea, Clamped{255u}),
    repeated(kFirstPlaceBit, &PB::places, 3, Clamped{255u}), row(kKitBit, &PB::kit, Clamped{255u})};

}  // namespace

bool GWPlayer::initBaselines() {
    mBaselines.reset(new (std::nothrow) PlayerBaseline[kRingSize]);
    if (!mBaselines)
        return false;
    fillBaseline(mBaselines[mCurrent]);
    return true;
}

void GWPlayer::fillBaseline(PlayerBaseline& b) const {
    for (int i = 0; i < 9; ++i)
        b.round[i] = mRound[i];
    b.team = mTeam;
    for (int i = 0; i < 3; ++i)
        b.places[i] = mPlaces[i];
    b.viewMode = mCamera ? mCamera->getViewMode() : 0;
    b.useOutsideHudOffset = mCamera && mCamera->getUseOutsideHudOffset();
    b.spawnGroup = mSpawnGroup;
    b.carriesFlag = mCarriesFlag;
    b.callForMedic = mCallForMedic;
    b.firing = mFiring;
    b.altFiring = mAltFiring;
    b.respawnTime = wholeSeconds<std::uint32_t>(mRespawnTime, 0xFFFFFFFFu);
    b.ping = static_cast<std::uint16_t>(std::clamp(mPing, 0, 0xFFFF));
    b.timeLeftOutsideArea = wholeSeconds<std::uint8_t>(mTimeLeftOutsideArea, 255);
    b.kit = static_cast<std::uint8_t>(mKit);
}

void GWPlayer::updateStateMask(unsigned int* mask) {
    if (!mBaselines)
        return;
    const PlayerBaseline& previous = mBaselines[mCurrent];
    mCurrent = (mCurrent + 1) % kRingSize;
    PlayerBaseline& now = mBaselines[mCurrent];
    fillBaseline(now);
    *mask |= kPlayerRows.changedBits(now, previous);
    // Compared as it is, sent clamped: a group outside the range goes as 0 and shows as changed each time.
    if (now.spawnGroup < 0 || now.spawnGroup > static_cast<std::int32_t>(kMaxSpawnGroup))
        now.spawnGroup = 0;
}

bool GWPlayer::getNetUpdate(io::BitStream& stream, world::BaseLineData*, unsigned int mask, int, bool) {
    if (!mBaselines)
        return false;
    kPlayerRows.write(stream, mBaselines[mCurrent], mask);
    stream.writeBool(mIsConnected);
    if (stream.getError()) {
        stream.resetError();
        return false;
    }
    return true;
}

bool GWPlayer::setNetUpdate(io::BitStream& stream, float time, bool reset, world::BaseLineData*, bool) {
    if (!mBaselines)
        return false;
    const unsigned int start = stream.getBitPosition();
    if (const int from = world::advanceSnapshotRing(reset, mFirstUpdate, mCurrent, mOldest, mCount, kRingSize);
        from >= 0)
        mBaselines[mCurrent] = mBaselines[from];
    PlayerBaseline& current = mBaselines[mCurrent];
    current.time = time;
    bool valid = true;
    const unsigned int mask = kPlayerRows.read(stream, current, valid);
    mIsConnected = stream.readBool();
    const bool read = !stream.getError();
    if (!read) {
        debugError() << "read error";
        stream.resetError();
    }
    m_bitsReadThisFrame += stream.getBitPosition() - start;
    if (mask != 0)
        applyBaseline(current);
    return read;
}

void GWPlayer::applyBaseline(const PlayerBaseline& b) {
    mSpawnGroup = b.spawnGroup;
    mCarriesFlag = b.carriesFlag;
    setCallForMedic(b.callForMedic);
    mFiring = b.firing;
    mAltFiring = b.altFiring;
    for (int i = 0; i < 9; ++i)
        mRound[i] = b.round[i];
    mPing = b.ping;
    mRespawnTime = static_cast<float>(b.respawnTime);
    if (mCamera)
        mCamera->setViewMode(static_cast<world::CameraViewMode>(b.viewMode), nullptr, b.useOutsideHudOffset != 0);
    mTimeLeftOutsideArea = static_cast<float>(b.timeLeftOutsideArea);
    for (int i = 0; i < 3; ++i)
        mPlaces[i] = b.places[i];
    mKit = b.kit;
}

}  // namespace quor::gw
