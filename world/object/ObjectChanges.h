#pragma once
// The count of changes to the placement or size of any object: while it stands still, every copy of an
// object's position and bounding radius taken since it last moved is still true, without asking. Only
// objects of the classes declared placed by the core (below) are copied; any other class may compute its
// place or size in ways the count does not see.
#include "world/api/IObject.h"

#include <atomic>
#include <cstdint>
#include <typeinfo>

namespace quor::tal2::world {

// Starts at 1 and only grows; the world runs on one thread, the atomic only keeps other readers defined.
extern std::atomic<std::uint64_t> objectChanges;

inline std::uint64_t currentObjectChanges() { return objectChanges.load(std::memory_order_relaxed); }

// The object's position, bounding radius, or a flag or link they depend on, changes (or may).
inline void countChange(IObject& object) {
    ++object.mChangeCount;
    objectChanges.store(currentObjectChanges() + 1, std::memory_order_relaxed);
}

// Whether the object's own class (not a base of it) was declared placed by the core.
bool isPlacedByCore(const IObject* object);
void addPlacedByCore(const std::type_info& type);

}  // namespace quor::tal2::world
