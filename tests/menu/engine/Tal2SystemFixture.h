#pragma once
// Engine menu systems over the menu engine's fakes: the renderer's own view class in the registry, systems made
// at 800 x 600 and started (each exited and deleted with the fixture), and a pointer that records the buttons a
// system sends ("press <button> <input index> <count>", "release <button> <input index>").
#include "menu/Pointer.h"
#include "menu/engine/Tal2System.h"
#include "rend/view/RenderView.h"
#include "tests/fakes/FakeClasses.h"
#include "tests/menu/engine/MenuEngineFixture.h"

#include <string>
#include <vector>

namespace tarvos::test {

class ButtonPointer : public quor::vyne::Pointer {
    VYNE_CLASS(ButtonPointer)

public:
    bool onButtonPress(quor::vyne::System&, int button, int inputIndex, int repeatCount) override {
        buttons.push_back(
            "press " + std::to_string(button) + " " + std::to_string(inputIndex) + " " + std::to_string(repeatCount));
        return true;
    }
    bool onButtonRelease(quor::vyne::System&, int button, int inputIndex) override {
        buttons.push_back("release " + std::to_string(button) + " " + std::to_string(inputIndex));
        return true;
    }
    std::vector<std::string> buttons;
};

class Tal2SystemTest : public MenuEngineTest {
protected:
    ~Tal2SystemTest() override {
        for (quor::tal2::menu::Tal2System* system : mSystems) {
            system->exit();
            system->kill();
        }
        quor::tal2::menu::Tal2System::m_repeatStart = 3.0f;
        quor::tal2::menu::Tal2System::m_repeatRate = 10.0f;
    }

    quor::tal2::menu::Tal2System& start() {
        auto* system = new quor::tal2::menu::Tal2System(800, 600);
        mSystems.push_back(system);
        system->init();
        return *system;
    }
    // The system's pointer from now on records its buttons.
    static ButtonPointer& recordButtons(quor::tal2::menu::Tal2System& system) {
        auto* recording = new ButtonPointer();
        quor::vyne::Object* old = system.pointer();
        system.pointer() = recording;
        quor::vyne::Object::clear(system, old);
        return *recording;
    }
    // A record with the input mapped and at the value.
    static quor::tal2::io::GameInput holding(int input, float value = 1.0f) {
        quor::tal2::io::GameInput record;
        record.setInputIsMapped(input, true);
        record.setInput(input, value);
        return record;
    }

private:
    quor::tal2::SmartPtr<FakeClasses> mViews{new FakeClasses({{quor::tal2::rend::CID_RenderView,
        "quor.tal2.rend.RenderView.Standard", &quor::tal2::standardFactory<quor::tal2::rend::RenderView>}})};
    std::vector<quor::tal2::menu::Tal2System*> mSystems;
};

}  // namespace tarvos::test
