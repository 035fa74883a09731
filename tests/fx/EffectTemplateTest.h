#pragma once
// The world of the base template classes with the effect module's template classes and kind names, and the
// effect commands registered for the test.
#include "tests/fakes/FakeEffectObjects.h"
#include "tests/world/template/BaseTemplateTest.h"

namespace tarvos::test {

class EffectTemplateTest : public BaseTemplateTest {
protected:
    EffectTemplateTest();

    ScopedEmitterMaker mEmitterMaker;

private:
    ScopedBindings mEffectCommands;
};

}  // namespace tarvos::test
