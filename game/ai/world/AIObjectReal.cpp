/*
 * Creates, files and retires the information records of an AI object, either one for each side or
 * a single one that the sides share. A new record is placed under a handle, given its views and,
 * for a primary, entered in a grid. Removal runs the other way, grid first and then the record,
 * because the grid is addressed by the handle. mInGrid notes whether the ground truth has been
 * entered, and position updates depend on it. A change of side moves an existing ground truth to
 * another handle instead of building it anew.
 */
#include "game/ai/world/AIObjectReal.h"

#include "game/ai/api/AITemplates.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationGrids.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

namespace {

InformationManager* records() { return informationManagerImpl(); }

Information* lookUp(unsigned int handle) { return lookUpInformation(handle); }

// The grid operation is a template argument, so one helper serves adding, removing and moving.
// Without a grid for the side and kind nothing happens.
template <void (IInformationGrid::*Op)(unsigned int)>
void onGrid(int side, bool units, unsigned int handle) {
    if (IInformationGrid* grid = informationGridOf(side, units))
        (grid->*Op)(handle);
}

}  // namespace

unsigned int AIObjectReal::createInformation(double time, int side) {
    if (!isAISide(side))
        return kNoHandle;
    // A reference, so the handle placed below is stored in the object at once.
    unsigned int& handle = mHandles[side];
    // A handle that still resolves is kept, so asking twice makes one record.
    if (lookUp(handle) || !records())
        return handle;
    const float t = static_cast<float>(time);
    const bool real = side == mSide;
    const unsigned int types = mTemplate ? static_cast<unsigned int>(mTemplate->getTypes()) : 0u;
    const float basicTemp = mTemplate ? mTemplate->getBasicTemp() : 0.0f;
    const float allowed = mTemplate ? mTemplate->getAllowedTimeDiff() : 0.0f;
    Information* record = nullptr;
    if (real) {
        record = checkPointer(new InformationReal(this, types, basicTemp, t, allowed));
    } else {
        const float degeneration = mTemplate ? mTemplate->getDegeneration() : 0.0f;
        record = checkPointer(new InformationKnown(this, types, t, degeneration, basicTemp, allowed, side));
    }
    // The handle is looked up again before the record is used any further: if it does not resolve,
    // neither views nor a grid entry are made.
    handle = placeRecord(handle, record, isPrimary());
    if (!lookUp(handle))
        return handle;
    // The flag follows the ground truth alone; a perception's grid entry leaves it as it was.
    if (real)
        mInGrid = isPrimary();
    attachViews(record, handle, side, real);
    if (isPrimary())
        onGrid<&IInformationGrid::addInfo>(side, unitGrid(), handle);
    record->setTime(t);
    return handle;
}

void AIObjectReal::deleteInformation(int side) {
    if (!isAISide(side) || mHandles[side] == kNoHandle)
        return;
    // The grid entry goes while the handle still names the record. A perception is taken out
    // without a check, the ground truth only when mInGrid says it was entered.
    if (isPrimary()) {
        if (side != mSide)
            onGrid<&IInformationGrid::removeInfo>(side, unitGrid(), mHandles[side]);
        else if (mInGrid) {
            onGrid<&IInformationGrid::removeInfo>(side, unitGrid(), mHandles[side]);
            mInGrid = false;
        }
    }
    dropRecord(mHandles[side]);
    mHandles[side] = kNoHandle;
}

void AIObjectReal::deleteAllInformation() {
    for (int side = 0; side < kAISides; ++side) {
        if (mHandles[side] == kNoHandle)
            continue;
        if (isPrimary())
            onGrid<&IInformationGrid::removeInfo>(side, unitGrid(), mHandles[side]);
        dropRecord(mHandles[side]);
        mHandles[side] = kNoHandle;
    }
    mInGrid = false;
}

// The caller passes whether this is a primary; isPrimary() is not asked here. Perceptions leave
// through safeRemoveInfo, the ground truth through removeInfo and only while mInGrid is set.
void AIObjectReal::releaseRecords(bool primary) {
    for (int side = 0; side < kAISides; ++side) {
        if (mHandles[side] == kNoHandle)
            continue;
        if (primary && side != mSide)
            onGrid<&IInformationGrid::safeRemoveInfo>(side, unitGrid(), mHandles[side]);
        else if (primary && mInGrid)
            onGrid<&IInformationGrid::removeInfo>(side, unitGrid(), mHandles[side]);
        dropRecord(mHandles[side]);
        mHandles[side] = kNoHandle;
    }
    mInGrid = false;
}

// Compares what each handle resolves to with the record. The search starts at side 1, so a record
// held under side 0 alone is not found.
unsigned int AIObjectReal::getHandle(const Information* record) const {
    for (int side = 1; side < kAISides; ++side)
        if (record && lookUp(mHandles[side]) == record)
            return mHandles[side];
    return kNoHandle;
}

// Example: when an object goes from side 1 to side 2, its ground truth leaves handle 1 and
// replaces side 2's perception under handle 2; side 1 then gets a new perception under its old
// handle slot.
void AIObjectReal::setSide(int side) {
    if (side == mSide || !isAISide(side))
        return;
    InformationManager* manager = records();
    const int old = mSide;
    Information* truth = lookUp(mHandles[old]);
    const int kind = truth ? truth->getInformationSort() : 3;
    if (kind == ISReal && manager) {
        // The ground truth moves to the new side; the old side keeps its handle for a perception.
        Information* replaced = lookUp(mHandles[side]);
        // The old slot is emptied first, so the two handles never share the record. The replaced
        // perception was fetched above because its handle resolves to the ground truth after the
        // store below.
        manager->store(mHandles[old], nullptr);
        delete replaced;
        // An existing handle of the new side is reused, so its holders now reach the ground truth;
        // otherwise insert gives a new one.
        if (!(mHandles[side] != kNoHandle && manager->store(mHandles[side], truth))) {
            mHandles[side] = manager->insert(truth);
            if (mHandles[side] == 0)
                delete truth;
        }
        if (isPrimary()) {
            onGrid<&IInformationGrid::addInfo>(side, unitGrid(), mHandles[side]);
            mInGrid = true;
        }
        // Must come before createInformation, which compares the side with mSide and would
        // otherwise build a second ground truth for the old side.
        mSide = side;
        createInformation(old);
    } else {
        // Here no ground truth moves: the new side's record is emptied from its slot, deleted and
        // built afresh.
        if (mHandles[side] != kNoHandle) {
            Information* replaced = lookUp(mHandles[side]);
            if (replaced && manager)
                manager->store(mHandles[side], nullptr);
            delete replaced;
        }
        mInGrid = false;
        mSide = side;
        createInformation(side);
    }
    setUnitExitTimeUnset();
}

// Only the own side's entry is moved in the grid; the base class is told in every case.
void AIObjectReal::positionChanged() {
    if (mHandles[mSide] != kNoHandle && mSide != 0 && mInGrid && isPrimary())
        onGrid<&IInformationGrid::updatePosition>(mSide, unitGrid(), mHandles[mSide]);
    AIObject::positionChanged();
}

// The side is ignored: whoever asks first creates the one ground truth, and later callers get the
// same handle while it resolves.
unsigned int AIObjectShared::createInformation(double time, int) {
    if (lookUp(mHandle) || !records())
        return mHandle;
    const unsigned int types = mTemplate ? static_cast<unsigned int>(mTemplate->getTypes()) : 0u;
    Information* record = checkPointer(new InformationReal(this, types, mTemplate ? mTemplate->getBasicTemp() : 0.0f,
        static_cast<float>(time), mTemplate ? mTemplate->getAllowedTimeDiff() : 0.0f));
    mHandle = placeRecord(mHandle, record, false);
    if (!lookUp(mHandle))
        return mHandle;
    attachViews(record, mHandle, 0, true);
    if (isPrimary()) {
        onGrid<&IInformationGrid::addInfo>(0, unitGrid(), mHandle);
        mInGrid = true;
    }
    return mHandle;
}

// The side is ignored here too, so a deletion for one side takes the record from all of them.
void AIObjectShared::deleteInformation(int) {
    if (mHandle == kNoHandle)
        return;
    if (mInGrid && isPrimary())
        onGrid<&IInformationGrid::removeInfo>(0, unitGrid(), mHandle);
    mInGrid = false;
    dropRecord(mHandle);
    mHandle = kNoHandle;
}

void AIObjectShared::releaseRecords(bool) { deleteInformation(0); }

unsigned int AIObjectShared::getHandle(const Information* record) const {
    return record && lookUp(mHandle) == record ? mHandle : kNoHandle;
}

// Record and grid entry stay under side 0, so nothing has to move.
void AIObjectShared::setSide(int side) {
    if (side == mSide || !isAISide(side))
        return;
    mSide = side;
    setUnitExitTimeUnset();
}

void AIObjectShared::positionChanged() {
    if (mHandle != kNoHandle && mInGrid && isPrimary())
        onGrid<&IInformationGrid::updatePosition>(0, unitGrid(), mHandle);
    AIObject::positionChanged();
}

}  // namespace quor::gw::ai
