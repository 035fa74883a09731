// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeObjectManager.h"

#include "world/object/ObjectPredicator.h"

namespace tarvos::test {

FakeObjectManager::FakeObjectManager(CallLog& log) : log(log) {}
FakeObjectManager::~FakeObjectManager() = default;
FakeNearObjectManager::~FakeNearObjectManager() = default;

void FakeNearObjectManager::getObjectsFromGrid(const quor::tal2::Pos3& position, float radius,
    quor::tal2::world::ObjectVector& result, quor::tal2::world::ObjectPredicator* predicator) {
    ++queries;
    queriedAt = position;
    queriedRadius = radius;
    queriedFlags = predicator ? predicator->getFlags() : 0;
    result.clear();
    for (quor::tal2::world::IObject* object : near)
        if (!predicator || predicator->predicate(object))
            result.push_back(object);
}

FakeObjectDrawer::~FakeObjectDrawer() = default;

}  // namespace tarvos::test
