// The menu module's console properties: the key repeat of the engine menu system, read and set from the
// console, refusing what does not read as a float.
#include "io/api/Console.h"
#include "menu/engine/MenuCommands.h"
#include "menu/api/MenuModules.h"
#include "tests/menu/engine/Tal2SystemFixture.h"
#include "tests/support/ScopedBindings.h"

namespace tarvos::test {
namespace {

using quor::tal2::menu::Tal2System;
using Buttons = std::vector<std::string>;

class MenuModuleTest : public Tal2SystemTest {
protected:
    // The line's result text; refused lines answer with their reason.
    static std::string run(const std::string& line) {
        std::string result;
        quor::tal2::io::mainConsole->executeLine(line + "\n", result, false, false, false, true, true);
        return result;
    }
    static bool refused(const std::string& line) {
        const long before = quor::tal2::io::mainConsole->getFailedLineCount();
        run(line);
        return quor::tal2::io::mainConsole->getFailedLineCount() != before;
    }
    // The presses of Up held in slot 0 for that many frames of 1/100 s.
    Buttons holdUp(int frames) {
        Tal2System& system = start();
        ButtonPointer& pointer = recordButtons(system);
        system.setGameInput(holding(quor::tal2::io::GIUp), 0);
        for (int i = 0; i < frames; ++i)
            system.update(0.01f);
        return pointer.buttons;
    }

    ScopedBindings mCommands{quor::tal2::menu::menuCommands().objects()};
};

TEST_F(MenuModuleTest, RepeatStartAnswersThreeAndAtFiveTheFirstRepeatComesHalfASecondAfterThePress) {
    EXPECT_EQ(run("Menu.repeatStart"), "3");
    EXPECT_EQ(run("Menu.repeatRate"), "10");
    EXPECT_FALSE(refused("Menu.repeatStart 5"));
    EXPECT_EQ(run("Menu.repeatStart"), "5");
    // The timer reaches 6 half a second after the press; adding 0.1 fifty times in floats falls just short, so
    // the repeat comes one frame later.
    EXPECT_EQ(holdUp(50), (Buttons{"press 6 1 1"}));
    EXPECT_EQ(holdUp(52), (Buttons{"press 6 1 1", "press 6 1 2"}));
}

TEST_F(MenuModuleTest, ARepeatRateOfZeroLeavesOnlyTheFirstPress) {
    EXPECT_FALSE(refused("Menu.repeatRate 0"));
    EXPECT_EQ(holdUp(500), (Buttons{"press 6 1 1"}));
}

TEST_F(MenuModuleTest, AnArgumentThatIsNotWhollyAFloatIsRefusedAndChangesNothing) {
    for (const char* line : {"Menu.repeatStart 2x", "Menu.repeatRate x", "Menu.repeatRate 1.5.2"}) {
        EXPECT_TRUE(refused(line)) << line;
    }
    EXPECT_FLOAT_EQ(Tal2System::m_repeatStart, 3.0f);
    EXPECT_FLOAT_EQ(Tal2System::m_repeatRate, 10.0f);
    // Six significant digits in the answer.
    EXPECT_FALSE(refused("Menu.repeatRate 12.3456789"));
    EXPECT_EQ(run("Menu.repeatRate"), "12.3457");
}

TEST(MenuModule, AnswersItsThreeInterfacesAndRegistersItsPropertiesAtInit) {
    quor::tal2::SmartPtr<quor::tal2::IModule> module(quor::tal2::menu::newMenuModule());
    for (unsigned int iid : {1u, 40000u, 40003u})
        EXPECT_NE(module->queryInterface(iid), nullptr) << iid;
    EXPECT_EQ(module->queryInterface(40001u), nullptr);
    ASSERT_TRUE(module->init());
    EXPECT_NE(quor::tal2::mainConsoleObjects.getConsoleObject("Menu", "repeatStart"), nullptr);
    EXPECT_TRUE(module->close());
}

}  // namespace
}  // namespace tarvos::test
