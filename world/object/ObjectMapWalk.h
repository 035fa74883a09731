#pragma once
// Walks an id map in ascending id order. The next entry is found after each visit, so objects may
// join or leave the map (or be freed) during a visit.
#include "world/api/IObjectManager.h"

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

}  // namespace quor::tal2::world
