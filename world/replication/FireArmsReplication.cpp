#include "world/replication/FireArmsNetworkable.h"

#include "world/game/firearms/FireArms.h"
#include "world/game/firearms/FireArmsSettings.h"
#include "world/replication/NetworkableCodecs.h"
#include "world/replication/NetworkableRows.h"

#include <algorithm>
#include <vector>

namespace quor::tal2::world {

namespace {

// A count of the template that says "unlimited" (-1; any negative count is taken so).
bool unlimited(int templateCount) { return templateCount < 0; }

// The largest code of a group whose values run from -1 to the template's count and travel as the value
// + 1; an unlimited count leaves the one code 0 (a single bit).
unsigned int largestCode(int templateCount) {
    return unlimited(templateCount) ? 0u : static_cast<unsigned int>(templateCount) + 1u;
}

// The value as its code, brought into -1..templateCount first.
unsigned int codeOf(int value, int templateCount) {
    if (unlimited(templateCount) || value < -1)
        return 0u;
    return static_cast<unsigned int>(std::min(value, templateCount)) + 1u;
}

int valueOf(unsigned int code) { return static_cast<int>(code) - 1; }

using namespace rows;

// The counts of the weapon the magazines belong to; -1 (unlimited) without one.
struct MagazineLimits {
    bool hasOwner = false;
    int magSize = -1;
    int numOfMag = -1;
};

MagazineLimits magazineLimits(FireArms* owner) {
    if (!owner)
        return {};
    const FireArmsSettings& settings = owner->armsSettings();
    return {true, settings.magSize, settings.numOfMag};
}

// A value from -1 to the template's count as its code; a sender without the weapon writes nothing of it.
struct MagazineCount {
    int MagazineLimits::*count;
    void write(io::BitStream& stream, int value, const MagazineLimits& limits) const {
        if (limits.hasOwner)
            stream.writeUnsigned(codeOf(value, limits.*count), 0u, largestCode(limits.*count));
    }
    int read(io::BitStream& stream, bool& valid, const MagazineLimits& limits) const {
        return valueOf(readUpTo(stream, largestCode(limits.*count), valid));
    }
};

const Rows kFireArmsRows{FireArmsNetworkable::kMaskBits,
    row(FireArmsNetworkable::Ammo, &FireArmsUpdate::ammo, MagazineCount{&MagazineLimits::magSize}),
    row(FireArmsNetworkable::Magazines, &FireArmsUpdate::magazines, MagazineCount{&MagazineLimits::numOfMag})};

// Empty magazines make the weapon eject and reload; loaded ones are ready.
void markMagazine(FireArms& owner) {
    const std::vector<int>& magazines = owner.mMags;
    if ((magazines.empty() ? 0 : magazines.front()) < 1)
        owner.mEjectRequested = true;
    else
        owner.mMagazineReady = true;
}

}  // namespace

bool FireArmsNetworkable::init(IObject* object) {
    if (!NetworkableKind::init(object))
        return false;
    mFireArms = dynamic_cast<FireArms*>(object);
    takeState(slot(0));
    return true;
}

void FireArmsNetworkable::takeState(FireArmsUpdate& update) const {
    if (!mFireArms)
        return;
    const FireArms& owner = *mFireArms->magazineOwner();
    const std::vector<int>& magazines = owner.mMags;
    update.ammo = magazines.empty() ? 0 : magazines.front();
    update.magazines = unlimited(owner.armsSettings().numOfMag) ? -1 : static_cast<int>(magazines.size());
}

void FireArmsNetworkable::updateStateMask(unsigned int* masks) {
    if (!mFireArms || (mFireArms->getFlags() & OFIsDisabled))
        return;
    const FireArmsUpdate& previous = snapshot(mNewest);
    FireArmsUpdate& now = takeSnapshot();
    now = previous;
    takeState(now);
    *masks |= kFireArmsRows.changedBits(now, previous, MagazineLimits{});
}

bool FireArmsNetworkable::getNetUpdate(io::BitStream& stream, BaseLineData*, unsigned int mask, int, bool) {
    startWrite(stream);
    FireArms* owner = mFireArms ? mFireArms->magazineOwner() : nullptr;
    kFireArmsRows.write(stream, newest(), mask, magazineLimits(owner));
    if (owner)
        markMagazine(*owner);
    return finishWrite(stream, m_bitsWrittenThisFrame);
}

bool FireArmsNetworkable::setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData*, bool) {
    RingMark mark;
    FireArmsUpdate& next = receiveSnapshot(stream, time, reset, &mark, false);
    bool valid = true;
    FireArms* owner = mFireArms ? mFireArms->magazineOwner() : nullptr;
    const MagazineLimits limits = magazineLimits(owner);
    const int magSize = limits.magSize;
    const int numOfMag = limits.numOfMag;
    const unsigned int mask = kFireArmsRows.read(stream, next, valid, limits);
    if (!endReceive(stream, valid, mark))
        return false;
    if (!owner || mask == 0)
        return true;
    std::vector<int>& magazines = owner->mMags;
    if ((mask & Magazines) && !unlimited(numOfMag) && next.magazines >= 0 &&
        static_cast<std::size_t>(next.magazines) != magazines.size())
        magazines.resize(static_cast<std::size_t>(next.magazines), magSize);
    if ((mask & Ammo) && !unlimited(magSize) && next.magazines >= 1 && !magazines.empty()) {
        magazines.front() = next.ammo;
        markMagazine(*owner);
    }
    return true;
}

}  // namespace quor::tal2::world
