#pragma once
// The object manager for tests of the application's frame: the engine's own, but its frame updates write
// "objects.handleFrameUpdates <time>" to the call log instead of updating objects.
#include "tests/fakes/CallLog.h"
#include "world/object/ObjectManager.h"

#include <string>

namespace tarvos::test {

class FakeObjectManager : public quor::tal2::world::ObjectManager {
public:
    explicit FakeObjectManager(CallLog& log) : log(log) {}
    void handleFrameUpdates(float frameTime) override {
        log.push_back("objects.handleFrameUpdates " + std::to_string(frameTime));
    }
    CallLog& log;
};

}  // namespace tarvos::test
