// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeStreamManagers.h"

namespace tarvos::test {

FakePlayerActionManager::~FakePlayerActionManager() = default;

FakeGameEventManager::~FakeGameEventManager() {
    for (quor::gw::GameEvent* event : received)
        delete event;
}

FakeGhostManager::~FakeGhostManager() = default;

FakeDownloadManager::~FakeDownloadManager() = default;

FakeStringManager::~FakeStringManager() {
    for (quor::gw::ChatFragmentEvent* piece : pieces)
        delete piece;
}

}  // namespace tarvos::test
