/*
 * Threads a doubly linked list through the objects' own mPrevious and mNext, while the list itself
 * holds just its two ends. Both functions return whether the list was changed.
 */
#include "world/api/IResponsePhysics.h"

namespace quor::tal2::world {

bool IResponsePhysics::pushBackOnList(ResponsePhysicsList& list) {
    if (!list.mFirst) {
        mPrevious = nullptr;
        mNext = nullptr;
        list.mFirst = this;
        list.mLast = this;
        return true;
    }
    if (list.mLast->mNext) {
        // A damaged list: do not link into it.
        mPrevious = nullptr;
        mNext = nullptr;
        return false;
    }
    list.mLast->mNext = this;
    mPrevious = list.mLast;
    mNext = nullptr;
    list.mLast = this;
    return true;
}

bool IResponsePhysics::removeFromList(ResponsePhysicsList& list) {
    if (list.mFirst == this) {
        // The first object must have no predecessor; one that has is refused with nothing changed.
        if (mPrevious)
            return false;
        if (list.mLast == this) {
            list.mFirst = nullptr;
            list.mLast = nullptr;
        } else {
            if (mNext)
                mNext->mPrevious = nullptr;
            list.mFirst = mNext;
        }
        return true;
    }
    // Unlinking between two neighbours leaves the list's ends as they are.
    if (list.mLast != this && mPrevious && mNext) {
        mPrevious->mNext = mNext;
        mNext->mPrevious = mPrevious;
        return true;
    }
    if (!mPrevious || !list.mFirst)
        return false;
    // Here the predecessor becomes the new last object.
    mPrevious->mNext = nullptr;
    list.mLast = mPrevious;
    return true;
}

}  // namespace quor::tal2::world
