// The AITemplate commands as the AI scripts run them in the running engine: templates made by name and
// selected, the active one's values and information types, plug-ins handed over by name (a replaced one
// living on while the plug-in registry names it, one shared by two templates), and the AI's kill and reset.
#include "tests/support/DebugCapture.h"
#include "tests/support/RefCount.h"
#include "tests/support/RunningEngine.h"

#include "game/ai/bindings/AICommandTables.h"
#include "game/ai/templates/AITemplateCover.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/templates/AITemplateRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test::template_commands {
namespace {

using namespace quor::gw::ai;

// Drives the console line by line and checks the replies, then looks at the registry's own objects
// where a reply can't tell enough. The steps of a test build on each other through two separate
// selections, the active template and the active plug-in: a create that succeeds moves its
// selection to the new object, and one refused for a taken name clears it. Reordering steps
// therefore changes which object a later line reaches. This reply means the command is not found
// in the present state; an empty reply comes from a command that did run.
constexpr const char* kUnknown = "Unknown object or method!";

// GoogleTest builds a new fixture for every TEST_F, and the engine with it, so several tests can
// each create a 'Tank' without meeting a taken name.
class AITemplateCommandsTest : public ::testing::Test {
protected:
    // Both lookups ask the manager afresh and dereference it unchecked, so they must not be called
    // after AI.kill, when the manager pointers are null. They go by name and ignore which object
    // is active.
    AITemplateImpl* aiTemplate(const std::string& name) { return aiTemplateManagerImpl()->getTemplate(name); }
    AITemplatePlugIn* plugIn(const std::string& name) { return aiTemplatePlugInManagerImpl()->getTemplatePlugIn(name); }

    RunningEngine engine;
};

// With no template active the value commands are not found at all, while addPlugIn is found and
// answers with its own error, and active answers with an empty name. The steps pass through that
// state three times: at the start, after the refused create, and after selecting a name that isn't
// there.
TEST_F(AITemplateCommandsTest, ATemplateIsMadeByNameAndConfiguredWhileActive) {
    // An ASSERT, since the lookup at the end would dereference a null manager.
    ASSERT_NE(aiTemplateManagerImpl(), nullptr);
    // Made before the steps, so that it is listening when the second create of Tank fails.
    DebugCapture debug;
    // basicTemp reads back as 1.23457e+06 because the reply carries six significant digits. The
    // line in another case, aitemplate.CommonKnowledge, shows that command names ignore case,
    // unlike the template names further down.
    engine.expectSteps({
        {"AITemplate.types", kUnknown},
        {"AITemplate.addType ITUnit", kUnknown},
        {"AITemplate.addPlugIn wall", "Error: No active template"},
        {"AITemplate.active", ""},
        {"AITemplate.create Tank", "AITemplate 'Tank' successfully created"},
        {"AITemplate.active", "Tank"},
        {"AITemplate.types", "0"},
        {"AITemplate.degeneration", "0"},
        {"AITemplate.allowedTimeDiff", "0"},
        {"AITemplate.basicTemp", "0"},
        {"AITemplate.commonKnowledge", "0"},
        {"AITemplate.secondary", "0"},
        {"AITemplate.degeneration 0.25", ""},
        {"AITemplate.allowedTimeDiff 3", ""},
        {"AITemplate.basicTemp 1234567", ""},
        {"AITemplate.commonKnowledge 1", ""},
        {"AITemplate.secondary 1", ""},
        {"AITemplate.degeneration", "0.25"},
        {"AITemplate.allowedTimeDiff", "3"},
        {"AITemplate.basicTemp", "1.23457e+06"},
        {"aitemplate.CommonKnowledge", "1"},
        {"AITemplate.secondary", "1"},
        // A taken name leaves none active, and the first Tank as it was.
        {"AITemplate.create Tank", "Error: Template 'Tank' already exists"},
        {"AITemplate.active", ""},
        {"AITemplate.types", kUnknown},
        {"AITemplate.addPlugIn wall", "Error: No active template"},
        {"AITemplate.active Tank", ""},
        {"AITemplate.degeneration", "0.25"},
        {"AITemplate.create Jeep", "AITemplate 'Jeep' successfully created"},
        {"AITemplate.degeneration", "0"},
        // Names compare with their case; an unknown one leaves none active.
        {"AITemplate.active tank", ""},
        {"AITemplate.active", ""},
        {"AITemplate.secondary", kUnknown},
    });
    // The list is compared whole: the two "No active template" answers go to the script alone, and
    // only the taken name is also reported as a debug error, there without the "Error: " prefix.
    EXPECT_EQ(debug.errors(), (std::vector<std::string>{"Template 'Tank' already exists"}));
    // Read from the object because the reply was rounded; 1234567 lies below 2^24, so a float
    // holds it exactly and equality is fair.
    EXPECT_EQ(aiTemplate("Tank")->getBasicTemp(), 1234567.0f);
}

// ITUnit and ITAir together give 24, that is 8 + 16. Adding ITUnit again leaves 24, so the bits
// are or-ed in and not summed. ITTargetTemperature adds 2^29: 24 + 536870912 = 536870936. Unlike
// addType, writing types replaces the whole set, as the 0 shows.
TEST_F(AITemplateCommandsTest, InformationTypesSetBitsAndArgumentsThatDoNotReadAreRefused) {
    // A word that names no information type, by its case or altogether, gets the same empty reply
    // as a good one, so only the unchanged 24 tells them apart. An argument must read as a whole,
    // hence 7up is refused, and the values 5, 0.5 and 0 read afterwards show that refused lines
    // wrote nothing.
    engine.expectSteps({
        {"AITemplate.create Tank", "AITemplate 'Tank' successfully created"},
        {"AITemplate.addType ITUnit", ""},
        {"AITemplate.addType ITAir", ""},
        {"AITemplate.types", "24"},
        {"AITemplate.addType ITUnit", ""},
        {"AITemplate.addType itunit", ""},
        {"AITemplate.addType Tank", ""},
        {"AITemplate.types", "24"},
        {"AITemplate.addType ITTargetTemperature", ""},
        {"AITemplate.types", "536870936"},
        {"AITemplate.types 0", ""},
        {"AITemplate.types", "0"},
        {"AITemplate.types 5", ""},
        {"AITemplate.types x", "Wrong argument 1: \"x\" does not read as int!"},
        {"AITemplate.types 7up", "Wrong argument 1: \"7up\" does not read as int!"},
        {"AITemplate.degeneration 0.5", ""},
        {"AITemplate.degeneration half", "Wrong argument 1: \"half\" does not read as float!"},
        {"AITemplate.commonKnowledge true", "Wrong argument 1: \"true\" does not read as bool!"},
        {"AITemplate.types", "5"},
        {"AITemplate.degeneration", "0.5"},
        {"AITemplate.commonKnowledge", "0"},
        {"AITemplate.types 1 2", "Properties only takes one argument!"},
        {"AITemplate.addType", "Too few arguments, the min no of arguments is 1!"},
        {"AITemplate.create", "Too few arguments, the min no of arguments is 1!"},
    });
}

// A template has numbered places for its plug-ins, and adding one to a taken place drops the
// template's reference to the former holder. The registry keeps its own reference, so the name
// still leads to the same object with its values.
TEST_F(AITemplateCommandsTest, APlugInIsHandedByNameAndOneItReplacesLivesOnWhileNamed) {
    engine.expectSteps({
        {"AITemplatePlugIn.create ControlInfo ground", "AITemplatePlugIn 'ground' successfully created"},
        {"AITemplatePlugIn.throttleSensitivity 0.5", ""},
        {"AITemplatePlugIn.create ControlInfo3d air", "AITemplatePlugIn 'air' successfully created"},
        {"AITemplate.create Heli", "AITemplate 'Heli' successfully created"},
        {"AITemplate.addPlugIn nobody", "AITemplatePlugIn 'nobody' doesn't exist"},
    });
    // A plain pointer that holds no reference; it stays good here because nothing in this test
    // resets or kills the AI.
    AITemplateImpl* heli = aiTemplate("Heli");
    // The mask has one bit for each filled place, so 0 shows that the unknown name put nothing in.
    EXPECT_EQ(heli->getPlugInMask(), 0u);
    // Whichever plug-in is active (none here), the named one goes in.
    engine.expectSteps({
        {"AITemplatePlugIn.active none", ""},
        {"AITemplate.addPlugIn ground", "Successfully added plugin ground"},
    });
    EXPECT_EQ(heli->getPlugIn(5), plugIn("ground"));
    // Place 5 alone is filled: 1 << 5 = 32.
    EXPECT_EQ(heli->getPlugInMask(), 1u << 5);
    engine.expectSteps({{"AITemplate.addPlugIn air", "Successfully added plugin air"}});
    EXPECT_EQ(heli->getPlugIn(5), plugIn("air")) << "the 3d kind takes the control-info place";
    // While ground sat in the template the count was 2, one for the registry and one for Heli; a
    // template that failed to let go would leave it there.
    EXPECT_EQ(refCount(plugIn("ground")), 1) << "only the registry holds the replaced one";
    // The 0.5 written before the replacement is still there, so this is the same object and not a
    // new one under the old name, and it still takes writes.
    engine.expectSteps({
        {"AITemplatePlugIn.active ground", ""},
        {"AITemplatePlugIn.throttleSensitivity", "0.5"},
        {"AITemplatePlugIn.throttleSensitivity 0.75", ""},
        {"AITemplatePlugIn.throttleSensitivity", "0.75"},
        {"AITemplate.addPlugIn ground", "Successfully added plugin ground"},
    });
    EXPECT_EQ(heli->getPlugIn(5), plugIn("ground")) << "and can be handed on again";
    // Names with blanks, quoted, are read whole.
    engine.expectSteps({
        {"AITemplatePlugIn.create Cover \"low wall\"", "AITemplatePlugIn 'low wall' successfully created"},
        {"AITemplate.create \"jeep AI\"", "AITemplate 'jeep AI' successfully created"},
        {"AITemplate.addPlugIn \"low wall\"", "Successfully added plugin low wall"},
        {"AITemplate.active", "jeep AI"},
        {"AITemplatePlugIn.active", "low wall"},
    });
    // A Cover plug-in goes to place 0. Creating it did not disturb the template selection, nor did
    // creating the template disturb the plug-in's, as the two active lines show.
    EXPECT_EQ(aiTemplate("jeep AI")->getPlugIn(0), plugIn("low wall"));
}

TEST_F(AITemplateCommandsTest, APlugInSharedByTwoTemplatesOutlivesAResetWhileHeld) {
    engine.expectSteps({
        {"AITemplatePlugIn.create Cover wall", "AITemplatePlugIn 'wall' successfully created"},
        {"AITemplatePlugIn.coverValue 0.25", ""},
        {"AITemplate.create House", "AITemplate 'House' successfully created"},
        {"AITemplate.addPlugIn wall", "Successfully added plugin wall"},
        {"AITemplate.create Barn", "AITemplate 'Barn' successfully created"},
        {"AITemplate.addPlugIn wall", "Successfully added plugin wall"},
    });
    // The cast yields null if the name is missing or of another kind, and the ASSERT then stops
    // the test before the pointer is used.
    auto* wall = dynamic_cast<AITemplateCover*>(plugIn("wall"));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(aiTemplate("House")->getPlugIn(0), wall);
    EXPECT_EQ(aiTemplate("Barn")->getPlugIn(0), wall);
    // One reference for the registry, one for House and one for Barn; the plain pointer adds none.
    EXPECT_EQ(refCount(wall), 3);
    // Has to be taken before the reset, which drops the other three references; without this
    // fourth one the plug-in would be gone and the checks below would read freed memory.
    const quor::tal2::SmartPtr<AITemplateCover> held = quor::tal2::addRefed(wall);
    // Selecting the old names after the reset finds nothing, so the value commands stay not found:
    // the reset empties both registries and does not merely clear the selections.
    engine.expectSteps({
        {"AI.reset", "AI reseted."},
        {"AITemplate.active", ""},
        {"AITemplate.active House", ""},
        {"AITemplate.types", kUnknown},
        {"AITemplatePlugIn.active wall", ""},
        {"AITemplatePlugIn.coverValue", kUnknown},
    });
    // 4 - 3 = 1. A template or registry that kept its reference would leave a higher count.
    EXPECT_EQ(refCount(held.get()), 1) << "both templates and the registry let go, each once";
    EXPECT_EQ(held->getCoverValue(), 0.25f);
}

// Commands that need no active object, such as create and active, disappear too, because here the
// managers themselves are gone. AI.reset is still found and brings back empty registries, which is
// why Tank can be made a second time.
TEST_F(AITemplateCommandsTest, AfterAKillNoCommandIsFoundUntilAReset) {
    engine.expectSteps({
        {"AITemplate.create Tank", "AITemplate 'Tank' successfully created"},
        {"AI.kill", "AI shut down."},
        {"AITemplate.create Tank", kUnknown},
        {"AITemplate.active", kUnknown},
        {"AITemplate.addPlugIn wall", kUnknown},
        {"AITemplatePlugIn.create Cover wall", kUnknown},
        {"AITemplatePlugIn.active", kUnknown},
        {"AI.reset", "AI reseted."},
        {"AITemplate.active", ""},
        {"AITemplate.create Tank", "AITemplate 'Tank' successfully created"},
        {"AITemplatePlugIn.create Cover wall", "AITemplatePlugIn 'wall' successfully created"},
        {"AITemplate.addPlugIn wall", "Successfully added plugin wall"},
    });
}

// The console runs a command only while it is found; run directly while its instance or active element is
// missing (under the sanitizers), each command of both objects touches nothing.
TEST_F(AITemplateCommandsTest, CommandsRunWhileNotFoundTouchNothing) {
    // Runs just the commands that are inactive at the time of the call, so what it covers depends
    // on the state set up before it. Those still found are skipped; otherwise create would run and
    // change the registry.
    const auto runEveryInactiveCommand = [] {
        for (const quor::tal2::ConsoleTable* table : {&aiTemplateCommands(), &aiTemplatePlugInCommands()})
            for (quor::tal2::ConsoleObject* command : table->objects())
                if (!command->isActive()) {
                    // As many arguments as the command can take, each "1", which reads as int,
                    // float and bool alike. A write that got through would thus leave a 1 behind
                    // for the checks to see.
                    const std::vector<std::string> args(static_cast<std::size_t>(command->getMaxNoArgs()), "1");
                    command->execute(args.data(), command->getMaxNoArgs());
                }
    };
    // Both objects exist but neither is selected, since no object is called none.
    engine.expectSteps({
        {"AITemplatePlugIn.create Unit squad", "AITemplatePlugIn 'squad' successfully created"},
        {"AITemplate.create Tank", "AITemplate 'Tank' successfully created"},
        {"AITemplate.active none", ""},
        {"AITemplatePlugIn.active none", ""},
    });
    // First state: the managers are there and the active element is missing.
    runEveryInactiveCommand();
    const auto* squad = dynamic_cast<AITemplateUnit*>(plugIn("squad"));
    // Index 1 is the one to look at, as setBattleStrength would have been run with 1 1.
    EXPECT_EQ(squad->getBattleStrength(1), 0);
    EXPECT_EQ(squad->getEquipmentType(), 777);
    EXPECT_EQ(squad->getSelectKey(), 14);
    EXPECT_EQ(aiTemplate("Tank")->getTypes(), 0);
    // Second state: the managers are missing as well, so create and active now count among the
    // inactive commands. The squad pointer is not used from here on.
    EXPECT_EQ(engine.run("AI.kill"), "AI shut down.");
    runEveryInactiveCommand();
    // Still null, so no command made a manager in order to do its work.
    EXPECT_EQ(aiTemplateManagerImpl(), nullptr);
    EXPECT_EQ(aiTemplatePlugInManagerImpl(), nullptr);
}

}  // namespace
}  // namespace tarvos::test::template_commands
