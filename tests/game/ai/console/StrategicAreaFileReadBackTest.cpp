// The strategic-area script of the real strategic-object manager and landing zones: the text in its layout,
// names with blanks quoted and a double quote lost with one warning, and every line read back whole by the
// operation of its name to give the same script again.
#include "core/Debug.h"
#include "game/ai/console/StrategicAreaFile.h"
#include "game/ai/settings/AISettings.h"
#include "game/ai/strategic/AILandingZoneManager.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/util/AIWords.h"
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/fakes/FakeStrategicAreas.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarvos::test::strategic_area_read_back {
namespace {

using namespace quor::gw::ai;
using quor::gw::ai::strategic::AILandingZoneManager;
using quor::gw::ai::strategic::AIStrategicArea;
using quor::gw::ai::strategic::AIStrategicObjectManager;
using quor::tal2::Pos2;
using SOT = quor::gw::ai::AIStrategicObject;

// A line's arguments as the console splits them: at blanks, a double-quoted part whole.
std::vector<std::string> arguments(const std::string& line) {
    // For create "Hill top" 10/10 the first word ends at index 6. The quote at 7 makes the next
    // word start at 8 and end at the closing quote at 16, and the scan goes on at 17.
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        // A quote counts only at the start of a word. Inside an unquoted word it is an ordinary
        // character.
        const bool quoted = line[i] == '"';
        const std::size_t start = quoted ? i + 1 : i;
        const std::size_t end = line.find(quoted ? '"' : ' ', start);
        // Without a closing quote or a further blank the word runs to the end of the line.
        words.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // Steps over the closing quote or the blank that ended the word, so neither becomes part
        // of the next one.
        i = end == std::string::npos ? line.size() : end + 1;
    }
    return words;
}

// Reads the script's form of a position, so "10/5" becomes (10, 5). The text must hold a slash
// with a number on both sides; std::stof throws if a part does not start with one.
Pos2 pairOf(const std::string& text) {
    const std::size_t slash = text.find('/');
    return Pos2(std::stof(text.substr(0, slash)), std::stof(text.substr(slash + 1)));
}

// Turns a script word such as LZXMax or Centre back into its enum value through the type's own
// stream operator.
template <class T>
T wordOf(const std::string& text) {
    std::istringstream in(text);
    T value{};
    in >> value;
    return value;
}

// The settings hold two vehicle types and the group 'land' with both in it. They are filled once
// and never reset, which is why the read-back can skip the settings lines of the script.
class StrategicAreaFileReadBack : public ::testing::Test {
protected:
    StrategicAreaFileReadBack() {
        settings->setNVehiclesTypes(2);
        settings->setVehicle(0, "tank");
        settings->setVehicle(1, "landing craft");
        settings->createVehicleGroup("land");
        settings->addVehicleToVehicleGroup(0, "land");
        settings->addVehicleToVehicleGroup(1, "land");
    }
    // The landing zone manager is not a member but is reached through a reference and outlives the
    // fixture, so its zones would leak into the next test. The body runs before the members are
    // destroyed, while the slots are still set.
    ~StrategicAreaFileReadBack() override { zones.reset(); }

    // Each line ends in the operation of its name; settings lines are left to the settings.
    void run(const std::string& script) {
        // Returns void because the ASSERT macros need it. A failed ASSERT leaves only this
        // function, so the calling test goes on to its own checks. A missing argument makes at()
        // throw, which fails the test as well.
        std::istringstream lines(script);
        std::string line;
        while (std::getline(lines, line)) {
            const std::vector<std::string> a = arguments(line);
            // Blank lines give no words at all. The call to rfind with position 0 tests whether
            // the word starts with the prefix.
            if (a.empty() || a[0] == "rem" || a[0].rfind("aiSettings.", 0) == 0)
                continue;
            // The script spells the object both aiStrategicArea and AIStrategicArea, so apart from
            // landing zones only the part after the dot decides.
            const std::size_t dot = a[0].find('.');
            const std::string object = a[0].substr(0, dot), command = a[0].substr(dot + 1);
            SCOPED_TRACE(line);
            // Fetched anew for each line, because a setActive or create line may have changed the
            // active area since the last one.
            AIStrategicArea* area = manager.getActiveStrategicArea();
            // Operations of the managers come first. Those that write straight to an area stand
            // behind the check for an active one, so a new branch that uses the area belongs below
            // it. The last branch makes the test fail on a script line that nothing here can read.
            if (object == "AILandingZone" && command == "createLandingZone")
                ASSERT_TRUE(zones.createLandingZone(a.at(1), pairOf(a.at(2)), pairOf(a.at(3)),
                    wordOf<LandingZoneDirection>(a.at(4))));
            else if (command == "createNewCategory")
                manager.createNewCategory(a.at(1));
            else if (command == "create")
                ASSERT_TRUE(manager.create(a.at(1), pairOf(a.at(2)), pairOf(a.at(3)), std::stof(a.at(4)),
                    a.size() > 5 ? a[5] : std::string()));
            else if (command == "setActive")
                ASSERT_TRUE(manager.setActive(a.at(1)));
            else if (command == "setAreaObjectiveRelation")  // relations outlive reset: false then
                manager.setAreaObjectiveRelation(a.at(1), std::stof(a.at(2)), a.at(3));
            else if (command == "addNeighbour")
                ASSERT_TRUE(manager.addNeighbour(a.at(1)));
            else if (command == "addObjectTypeFlag")
                ASSERT_NE(manager.addObjectTypeFlag(wordOf<SOT::StrategicObjectType>(a.at(1))), -1);
            else if (command == "setOrderPosition")
                ASSERT_TRUE(manager.setOrderPosition(a.at(1), pairOf(a.at(2))));
            else if (!area)
                FAIL() << "no active area";
            else if (command == "addAllowedVehicleGroup")
                area->addAllowedVehicleGroup(a.at(1));
            else if (command == "addExpelledUnit")
                area->addExpelledUnit(settings->getVehicle(a.at(1)));
            else if (command == "addLandingZoneUnit")
                area->addToLandingZoneUsers(settings->getVehicle(a.at(1)));
            else if (command == "attachLandingZone")
                ASSERT_EQ(area->attachLandingZone(a.at(1)), a.at(1));
            else if (command == "setSide")
                area->setSide(std::stoi(a.at(1)));
            else if (command == "vehicleSearchRadius")
                area->setVehicleSearchRadius(std::stof(a.at(1)));
            else if (command == "setTakeable")
                area->setTakeable(std::stoi(a.at(1)), a.at(2) != "0");
            else
                FAIL() << "no operation reads it";
        }
    }

    quor::tal2::SmartPtr<AISettings> settings{new AISettings()};
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, settings.get()};
    TwoPathVehicles paths;  // "wheels" is used and takes every position; "keel" is not used
    ScopedSlot<IAIPathfinding*> pathSlot{aiPathfinding, &paths};
    FakeAreaEnvironment environment;
    ScopedSlot<IAIEnvironment*> environmentSlot{aiEnvironment, &environment};
    AIStrategicObjectManager manager;
    ScopedSlot<IAIStrategicObjectManager*> managerSlot{aiStrategicObjectManager, &manager};
    // A reference to the shared manager, not a copy, so zones made here are the ones the script
    // writer sees through the slot.
    AILandingZoneManager& zones = *aiLandingZoneManagerImpl();
    ScopedSlot<IAILandingZoneManager*> zoneSlot{aiLandingZoneManager, &zones};
};

TEST_F(StrategicAreaFileReadBack, RealAreasZonesAndCategoriesReadBackWhole) {
    // The order of creation gives the index: "front line" is 0 and "rear" is 1. The last check of
    // the test depends on it.
    manager.createNewCategory("front line");
    manager.createNewCategory("rear");
    // The corners are given larger one first, and the script writes them sorted, as 0/0 10/5.
    zones.createLandingZone("Blue beach", Pos2(10.0f, 5.0f), Pos2(0.0f, 0.0f), LZXMax);
    ASSERT_TRUE(manager.create("North Hill", Pos2(0.0f, 0.0f), Pos2(3.0f, 4.0f), 12.0f, "front line"));
    ASSERT_TRUE(manager.create("Hill top", Pos2(10.0f, 10.0f), Pos2(16.0f, 18.0f), 0.25f, "rear"));
    // The manager calls below, such as addNeighbour and setOrderPosition, work on the active area,
    // so North Hill has to be chosen first.
    manager.setActive("North Hill");
    AIStrategicArea& hill = *manager.getActiveStrategicArea();
    hill.attachLandingZone("Blue beach");
    // Vehicle types are given by index here but written by name: 1 becomes "landing craft" and 0
    // becomes tank.
    hill.addToLandingZoneUsers(1);
    hill.addExpelledUnit(0);
    manager.addNeighbour("Hill top");
    manager.addObjectTypeFlag(SOT::SOTCentre);
    // Hill top gets no order position of its own, and its script line shows its second position,
    // 16/18, instead. "keel" gets no line in either area.
    manager.setOrderPosition("wheels", Pos2(1.0f, 2.0f));
    hill.setSide(1);
    // Only North Hill changes its search radius and takeable flag, and only its block has lines
    // for them.
    hill.setVehicleSearchRadius(7.5f);
    hill.setTakeable(2, false);
    // Looked up by name, which leaves North Hill active.
    AIStrategicArea& top = *manager.getStrategicArea("Hill top");
    top.setSide(2);
    top.addAllowedVehicleGroup("land");
    manager.setAreaObjectiveRelation("flag A", 2.5f, "North Hill");

    const std::string script = strategicAreaScript();
    // The order of the sections is what makes the script readable from top to bottom: all areas
    // and zones are created before any area is filled in, so attachLandingZone and addNeighbour
    // find their targets. Hill top is listed first although it was created second.
    EXPECT_EQ(script,
        "rem *** Create vehicle groups ***\n\n"
        "aiSettings.createVehicleGroup land\n"
        "\n"
        "rem * add vehicles to the groups *\n\n"
        "aiSettings.addVehicleToVehicleGroup 0 land\n"
        "aiSettings.addVehicleToVehicleGroup 1 land\n"
        "\n\n"
        "rem *** Create categories ***\n\n"
        "aiStrategicArea.createNewCategory \"front line\"\n"
        "aiStrategicArea.createNewCategory rear\n"
        "\n"
        "rem *** Create strategic areas ***\n"
        "aiStrategicArea.create \"Hill top\" 10/10 16/18 0.25 rear\n\n"
        "aiStrategicArea.create \"North Hill\" 0/0 3/4 12 \"front line\"\n\n"
        "AILandingZone.createLandingZone \"Blue beach\" 0/0 10/5 LZXMax\n\n"
        "aiStrategicArea.setActive \"Hill top\"\n"
        "AIStrategicArea.addAllowedVehicleGroup land\n"
        "AIStrategicArea.setOrderPosition wheels 16/18\n"
        "aiStrategicArea.setSide 2\n"
        "\n"
        "aiStrategicArea.setActive \"North Hill\"\n"
        "AIStrategicArea.addExpelledUnit tank\n"
        "AIStrategicArea.addLandingZoneUnit \"landing craft\"\n"
        "AIStrategicArea.attachLandingZone \"Blue beach\"\n"
        "AIStrategicArea.addNeighbour \"Hill top\"\n"
        "aiStrategicArea.addObjectTypeFlag Centre\n"
        "AIStrategicArea.setOrderPosition wheels 1/2\n"
        "aiStrategicArea.setSide 1\n"
        "aiStrategicArea.vehicleSearchRadius 7.5\n"
        "aiStrategicArea.setTakeable 2 0\n"
        "\n"
        "aiStrategicArea.setAreaObjectiveRelation \"flag A\" 2.5 \"North Hill\"\n");

    // Areas and zones are emptied so that the script alone has to bring them back.
    manager.reset();
    zones.reset();
    run(script);
    // Writing the script again compares everything it can express in one step. The checks after it
    // look at the objects themselves.
    EXPECT_EQ(strategicAreaScript(), script);
    AIStrategicArea* read = manager.getStrategicArea("North Hill");
    // ASSERT rather than EXPECT, because the pointer is used right after.
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getLandingZones().at(0)->getName(), "Blue beach");
    EXPECT_EQ(read->getCategory(), 0);
}

TEST_F(StrategicAreaFileReadBack, ADoubleQuoteInANameIsWrittenAsAnUnderscoreWithOneWarning) {
    // A quote inside a quoted name would end it early: arguments() would split "the "cove"" into
    // two words, the first being the text up to the inner quote. Hence the underscores.
    zones.createLandingZone("the \"cove\"", Pos2(0.0f, 0.0f), Pos2(1.0f, 1.0f), LZZMin);
    // Created after the zone, so what is counted belongs to writing the script.
    DebugCapture capture;
    const std::string script = strategicAreaScript();
    // Only the zone's line is looked for, so changes elsewhere in the script do not break this
    // test.
    EXPECT_NE(script.find("AILandingZone.createLandingZone \"the _cove_\" 0/0 1/1 LZZMin\n"), std::string::npos);
    std::size_t warnings = 0;
    for (const DebugCapture::Record& record : capture.records())
        warnings += record.type == quor::tal2::DebugType::Warning ? 1 : 0;
    // The name holds two quotes, yet one warning is expected: it is given per name, not per
    // character.
    EXPECT_EQ(warnings, 1u);
}

}  // namespace
}  // namespace tarvos::test::strategic_area_read_back
