#pragma once
// Walks an id map in ascending id order. The next entry is found after each visit, so objects may
// join or leave the map (or be freed) during a visit.
#include "world/api/IObjectManager.h"

#include <iterator>

namespace quor::tal2::world {

template <class Visit>
void walkById(ObjectMap& objects, Visit visit) {
    auto it = objects.begin();
    while (it != objects.end()) {
        const unsigned int id = it->first;
        visit(it->second);
        it = objects.upper_bound(id);
    }
}

// The same walk for a map walked every frame: one step to the next entry, and a search only when the map's
// owner reports that the entry being visited left the map (noteErased) or that the map was cleared. A walk
// started during a visit searches at every step, and the visit's own walk searches after it.
class ObjectMapWalk {
public:
    template <class Visit>
    void walk(ObjectMap& objects, Visit visit) {
        if (mWalking) {
            mVisitedErased = true;
            walkById(objects, visit);
            return;
        }
        mWalking = true;
        for (auto it = objects.begin(); it != objects.end();) {
            mVisited = it->first;
            mVisitedErased = false;
            visit(it->second);
            it = mVisitedErased ? objects.upper_bound(mVisited) : std::next(it);
        }
        mWalking = false;
    }
    void noteErased(unsigned int id) {
        if (mWalking && id == mVisited)
            mVisitedErased = true;
    }
    void noteCleared() { mVisitedErased = mWalking; }

private:
    bool mWalking = false;
    bool mVisitedErased = false;
    unsigned int mVisited = 0;
};

}  // namespace quor::tal2::world
