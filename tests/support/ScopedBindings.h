#pragma once
// Console bindings a test registers with the main registry for as long as the holder lives, taken out again
// after: the test programs run all their cases in one process, and a test's own bindings must not shadow the
// modules' bindings of the tests that follow.
#include "core/ConsoleObjects.h"

namespace tarvos::test {

class ScopedBindings {
public:
    explicit ScopedBindings(const quor::tal2::ConsoleObjectList& objects) : mObjects(objects) {
        quor::tal2::mainConsoleObjects.registerConsoleObjects(mObjects);
    }
    ~ScopedBindings() { quor::tal2::mainConsoleObjects.unregisterConsoleObjects(mObjects); }
    ScopedBindings(const ScopedBindings&) = delete;
    ScopedBindings& operator=(const ScopedBindings&) = delete;

private:
    quor::tal2::ConsoleObjectList mObjects;
};

}  // namespace tarvos::test
