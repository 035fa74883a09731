// The game player's replicated state: the server fills a ring of baselines and sends the fields that
// changed; a client reads them into its ring and copies them to the player. The team is never taken from
// the wire.
#include "core/Debug.h"
#include "game/rules/GWPlayer.h"
#include "io/net/BitStream.h"
#include "world/api/ICameraObject.h"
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

unsigned int counterBit(int index) { return kFirstCounterBit << index; }

// A time in whole seconds, rounded down: 0 when not above 0, at most the top.
template <class T>
T wholeSeconds(float seconds, T top) {
    if (!(seconds > 0.0f))
        return 0;
    return seconds >= static_cast<float>(top) ? top : static_cast<T>(seconds);
}
unsigned int placeBit(int index) { return kFirstPlaceBit << index; }

// One pass over the fields in wire order, writing or reading each whose bit is set.
template <class Field>
void forEachField(unsigned int mask, PlayerBaseline& b, Field&& field) {
    if (mask & kSpawnGroupBit)
        field.ranged(b.spawnGroup, kMaxSpawnGroup);
    if (mask & kCarriesFlagBit)
        field.flag(b.carriesFlag);
    for (int i = 0; i < kCountersBeforeScore; ++i)
        if (mask & counterBit(i))
            field.ranged(b.round[i], 255u);
    if (mask & kScoreBit)
        field.signedValue(b.round[GWPlayer::kScore], kScoreBits);
    if (mask & kCallForMedicBit)
        field.flag(b.callForMedic);
    if (mask & kFiringBit)
        field.flag(b.firing);
    if (mask & kAltFiringBit)
        field.flag(b.altFiring);
    if (mask & kPingBit)
        field.ranged(b.ping, 1023u);
    if (mask & kRespawnBit)
        field.ranged(b.respawnTime, 127u);
    if (mask & kCameraBit) {
        field.ranged(b.viewMode, 18u);
        field.flag(b.useOutsideHudOffset);
    }
    if (mask & kOutsideAreaBit)
        field.ranged(b.timeLeftOutsideArea, 255u);
    for (int i = 0; i < 3; ++i)
        if (mask & placeBit(i))
            field.ranged(b.places[i], 255u);
    if (mask & kKitBit)
        field.ranged(b.kit, 255u);
}

struct Writer {
    io::BitStream& s;
    // A value beyond its range goes as the nearer end: refusing it would hold back every other field of
    // the player for as long as the value stays out of range.
    template <class T>
    void ranged(T& v, unsigned int max) {
        const long long value = static_cast<long long>(v);
        s.writeUnsigned(value < 0 ? 0u : value > max ? max : static_cast<unsigned int>(value), 0u, max);
    }
    template <class T>
    void flag(T& v) {
        s.writeBool(v != 0);
    }
    void signedValue(std::int32_t& v, int bits) { s.writeSigned(v, bits); }
};

struct Reader {
    io::BitStream& s;
    template <class T>
    void ranged(T& v, unsigned int max) {
        v = static_cast<T>(s.readUnsigned(0u, max));
    }
    template <class T>
    void flag(T& v) {
        v = static_cast<T>(s.readBool());
    }
    void signedValue(std::int32_t& v, int bits) { v = s.readSigned(bits); }
};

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
    unsigned int changed = 0;
    if (now.spawnGroup != previous.spawnGroup)
        changed |= kSpawnGroupBit;
    // Compared as it is, sent clamped: a group outside the range goes as 0 and shows as changed each time.
    if (now.spawnGroup < 0 || now.spawnGroup > static_cast<std::int32_t>(kMaxSpawnGroup))
        now.spawnGroup = 0;
    auto differs = [&](bool d, unsigned int bit) { changed |= d ? bit : 0u; };
    differs(now.carriesFlag != previous.carriesFlag, kCarriesFlagBit);
    for (int i = 0; i < kCountersBeforeScore; ++i)
        differs(now.round[i] != previous.round[i], counterBit(i));
    differs(now.round[kScore] != previous.round[kScore], kScoreBit);
    differs(now.callForMedic != previous.callForMedic, kCallForMedicBit);
    differs(now.firing != previous.firing, kFiringBit);
    differs(now.altFiring != previous.altFiring, kAltFiringBit);
    differs(now.ping != previous.ping, kPingBit);
    differs(now.respawnTime != previous.respawnTime, kRespawnBit);
    differs(now.viewMode != previous.viewMode, kCameraBit);
    differs(now.timeLeftOutsideArea != previous.timeLeftOutsideArea, kOutsideAreaBit);
    for (int i = 0; i < 3; ++i)
        differs(now.places[i] != previous.places[i], placeBit(i));
    differs(now.kit != previous.kit, kKitBit);
    *mask |= changed;
}

bool GWPlayer::getNetUpdate(io::BitStream& stream, world::BaseLineData*, unsigned int mask, int, bool) {
    if (!mBaselines)
        return false;
    stream.writeUnsigned(mask & 0xFFFFFFu, kMaskBits);
    PlayerBaseline current = mBaselines[mCurrent];
    forEachField(mask, current, Writer{stream});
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
    const unsigned int mask = stream.readUnsigned(kMaskBits);
    forEachField(mask, current, Reader{stream});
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
