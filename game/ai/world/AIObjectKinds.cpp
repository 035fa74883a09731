/*
 * Keeps a primary and its secondaries consistent through side changes, grid moves and destruction.
 * The two ends hold plain pointers to each other, so each destructor tells the other end to drop
 * its link. A side change may start at either end and reaches the whole group.
 */
#include "game/ai/world/AIObjectKinds.h"

#include "game/ai/world/InformationGrids.h"

#include <algorithm>

namespace quor::gw::ai {

template <class Base>
AIObjectPrimary<Base>::~AIObjectPrimary() {
    this->releaseRecords(true);
    // Clears each back pointer, so a secondary destroyed later does not call into this object.
    // forgetPrimary does not call forgetSecondary, so the list stays unchanged during the loop.
    for (AIObject* secondary : mSecondaries)
        secondary->forgetPrimary();
}

// Stores only the link from primary to secondary; the link back is set by setPrimaryObject. Null
// and repeated entries are ignored.
template <class Base>
void AIObjectPrimary<Base>::registrateSecondaryPosition(AIObject* secondary) {
    if (secondary && std::find(mSecondaries.begin(), mSecondaries.end(), secondary) == mSecondaries.end())
        mSecondaries.push_back(secondary);
}

template <class Base>
void AIObjectPrimary<Base>::forgetSecondary(AIObject* secondary) {
    mSecondaries.erase(std::remove(mSecondaries.begin(), mSecondaries.end(), secondary), mSecondaries.end());
}

template <class Base>
AIObject* AIObjectPrimary<Base>::getFirstSecondaryObject(int& it) {
    if (mSecondaries.empty())
        return it = -1, nullptr;
    // The iterator holds the index of the next entry. With two secondaries this call leaves 1,
    // getSecondaryObject returns the second and leaves 2, and the call after that returns null and
    // sets -1.
    it = 1;
    return mSecondaries.front();
}

template <class Base>
AIObject* AIObjectPrimary<Base>::getSecondaryObject(int& it) {
    if (it < 0 || it >= static_cast<int>(mSecondaries.size()))
        return it = -1, nullptr;
    return mSecondaries[static_cast<std::size_t>(it++)];
}

template <class Base>
void AIObjectPrimary<Base>::setSide(int side) {
    // Ends the mutual calls between primary and secondary. This relies on Base::setSide storing
    // the side before the others are told.
    if (side == this->mSide)
        return;
    Base::setSide(side);
    // Walks a copy, so a change to the list during these calls cannot invalidate the loop.
    for (AIObject* secondary : std::vector<AIObject*>(mSecondaries))
        secondary->setSide(side);
}

// The grid is chosen by the side and unit flag at the time of the call, so removal has to come
// before either changes. The flag makes a second removal do nothing.
template <class Base>
void AIObjectPrimary<Base>::removeFromGrid() {
    const unsigned int handle = this->gridHandle();
    if (handle == Base::kNoHandle || !this->mInGrid)
        return;
    if (IInformationGrid* grid = informationGridOf(this->gridSide(), this->unitGrid()))
        grid->removeInfo(handle);
    this->mInGrid = false;
}

template <class Base>
void AIObjectPrimary<Base>::reInsertInGrid() {
    const unsigned int handle = this->gridHandle();
    if (handle == Base::kNoHandle || this->mInGrid)
        return;
    if (IInformationGrid* grid = informationGridOf(this->gridSide(), this->unitGrid()))
        grid->addInfo(handle);
    this->mInGrid = true;
}

template <class Base>
AIObjectSecondary<Base>::~AIObjectSecondary() {
    this->releaseRecords(false);
    if (mPrimary)
        mPrimary->forgetSecondary(this);
}

template <class Base>
void AIObjectSecondary<Base>::setSide(int side) {
    if (side == this->mSide)
        return;
    Base::setSide(side);
    if (mPrimary)
        mPrimary->setSide(side);
}

template <>
MemoryPool AIObjectPrimaryReal::s_pool(sizeof(AIObjectPrimaryReal), 20);
template <>
MemoryPool AIObjectSecondaryReal::s_pool(sizeof(AIObjectSecondaryReal), 20);
template <>
MemoryPool AIObjectPrimaryShared::s_pool(sizeof(AIObjectPrimaryShared), 20);
template <>
MemoryPool AIObjectSecondaryShared::s_pool(sizeof(AIObjectSecondaryShared), 20);

// The member definitions are in a .cpp, so other files can link only the kinds instantiated here.
// A further base needs its lines here and its pools above.
template class AIObjectPrimary<AIObjectReal>;
template class AIObjectSecondary<AIObjectReal>;
template class AIObjectPrimary<AIObjectShared>;
template class AIObjectSecondary<AIObjectShared>;

}  // namespace quor::gw::ai
