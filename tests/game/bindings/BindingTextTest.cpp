// Arguments and results of the game-object bindings, as script lines meet them on a template of a game
// kind: each line against what the console answers.
#include "tests/game/bindings/GameBindingTest.h"

#include "io/api/Input.h"

#include <string>
#include <vector>

namespace tarvos::test {
namespace {

// Feeds the console one line at a time and compares the exact answer: empty text for a stored
// value, the printed value for a read, a message for a refusal. Most tests pass a table of such
// pairs to expectAnswers, which runs it from top to bottom on one new template, so a line sees
// what earlier lines stored. That is why many tables read a value once more after the refused
// lines: the old value must still be there. The float test and the access checks call run
// directly, because they need several templates or another access level.
struct Line {
    std::string line;
    std::string answer;
};

class BindingTextTest : public GameBindingTest {
protected:
    // Runs the lines in order on a new template of the test kind, each against its answer.
    void expectAnswers(const std::vector<Line>& lines) {
        // Starting from a new template keeps a table independent of values stored by others. Its
        // lines still depend on each other, so moving one can change the answers after it.
        run("ObjectTemplate.create TestKind alpha");
        // A mismatch is reported with its line and the table goes on, so one failed store may also
        // show up as wrong reads further down.
        for (const Line& l : lines)
            EXPECT_EQ(run(l.line), l.answer) << l.line;
    }
};

// Begins with the quote that closes the refused text: "Wrong argument 1: \"yes" plus this gives
// the whole message.
const std::string kNotBool = "\" does not read as bool!";

TEST_F(BindingTextTest, NumbersBoolsVectorsAndTextReadWholeAndPrintInTheirConsoleForm) {
    // Vectors take commas or slashes but print with slashes; too few numbers or a trailing letter
    // refuses the whole vector, so 4/5/6 stands. 1500000 has seven digits, one more than is
    // printed, and therefore turns to the exponent form. Quotes keep the double blank inside a
    // text and are not part of the stored value.
    expectAnswers({
        {"objectTemplate.testFlag 1", ""},
        {"objectTemplate.testFlag", "1"},
        {"ObjectTemplate.testFlag", "1"},
        // A bool is 0 or 1 and nothing after it; a refused line stores nothing.
        {"objectTemplate.testFlag 0", ""},
        {"objectTemplate.testFlag yes", "Wrong argument 1: \"yes" + kNotBool},
        {"objectTemplate.testFlag 2", "Wrong argument 1: \"2" + kNotBool},
        {"objectTemplate.testFlag 12abc", "Wrong argument 1: \"12abc" + kNotBool},
        {"objectTemplate.testFlag", "0"},
        {"objectTemplate.testOffset 1,2,3", ""},
        {"objectTemplate.testOffset", "1/2/3"},
        {"objectTemplate.testOffset 4/5/6", ""},
        {"objectTemplate.testOffset", "4/5/6"},
        {"objectTemplate.testOffset 1/2", "Wrong argument 1: \"1/2\" does not read as Math::Vec3!"},
        {"objectTemplate.testOffset 7/8/9x", "Wrong argument 1: \"7/8/9x\" does not read as Math::Vec3!"},
        {"objectTemplate.testOffset", "4/5/6"},
        // Six significant digits, as every console result prints a float.
        {"objectTemplate.testValue 20", ""},
        {"objectTemplate.testValue", "20"},
        {"objectTemplate.testValue 0.1", ""},
        {"objectTemplate.testValue", "0.1"},
        {"objectTemplate.testValue 1500000", ""},
        {"objectTemplate.testValue", "1.5e+06"},
        {"objectTemplate.testValue 1234.5678", ""},
        {"objectTemplate.testValue", "1234.57"},
        {"objectTemplate.testCount 4294967295", ""},
        {"objectTemplate.testCount", "4294967295"},
        {"objectTemplate.testCount -1", "Wrong argument 1: \"-1\" does not read as U32!"},
        {"objectTemplate.testLabel \"two  blanks and more\"", ""},
        {"objectTemplate.testLabel", "two  blanks and more"},
    });
}

TEST_F(BindingTextTest, FloatResultsPrintSixSignificantDigitsWhateverBindsThem) {
    // The text in what only labels a failure; lines prepare the value, read asks for it and
    // printed is the answer.
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const char* read;
        const char* printed;
    };
    // The cases share one engine state and must stay in this order: the large float is set on
    // template a from the case before it, and the distribution on template b from the vector's
    // case. 16777217 is 2^24 + 1, which a float cannot hold; it becomes 16777216 and prints as
    // 1.67772e+07.
    const Case cases[] = {
        {"a game object's float", {"ObjectTemplate.create TestKind a", "objectTemplate.testValue 1234.5678"},
            "objectTemplate.testValue", "1234.57"},
        {"a large one", {"objectTemplate.testValue 16777217"}, "objectTemplate.testValue", "1.67772e+07"},
        {"a vehicle component's float", {"ObjectTemplate.create Engine motor", "ObjectTemplate.torque 1234.5678"},
            "ObjectTemplate.torque", "1234.57"},
        {"a vector", {"ObjectTemplate.create TestKind b", "objectTemplate.testOffset 0.1/1234.5678/0.33333334"},
            "objectTemplate.testOffset", "0.1/1234.57/0.333333"},
        {"a distribution", {"objectTemplate.testSpread CRD_UNIFORM/1234.5678/2/0"}, "objectTemplate.testSpread",
            "CRD_UNIFORM/1234.57/2/0"},
    };
    for (const Case& c : cases) {
        // The console's refusals carry an exclamation mark, so an answer without one means the
        // line was accepted.
        for (const std::string& line : c.lines)
            EXPECT_EQ(run(line).find('!'), std::string::npos) << line;
        EXPECT_EQ(run(c.read), c.printed) << c.what;
    }
}

TEST_F(BindingTextTest, DistributionsReadIntoANewOneAtEveryCallAndRefuseWhatDoesNotRead) {
    const std::string notRead = "\" does not read as RandomDistribution!";
    // CRD_NONE/5 follows 1/2/1 yet reads back as 5/0/0, which shows that the missing numbers do
    // not come from the earlier call. A semicolon separates as well as a slash. A word for a
    // number, a last value of 5 and a fourth number are each refused, and the normal distribution
    // set before them stays.
    expectAnswers({
        {"objectTemplate.testSpread CRD_UNIFORM/3/0/0", ""},
        {"objectTemplate.testSpread", "CRD_UNIFORM/3/0/0"},
        // A short text keeps a new distribution's values, not the previous call's.
        {"objectTemplate.testSpread CRD_UNIFORM/1/2/1", ""},
        {"objectTemplate.testSpread CRD_NONE/5", ""},
        {"objectTemplate.testSpread", "CRD_NONE/5/0/0"},
        {"objectTemplate.testSpread CRD_NORMAL/0.333333343/2;1", ""},
        {"objectTemplate.testSpread", "CRD_NORMAL/0.333333/2/1"},
        {"objectTemplate.testSpread CRD_UNIFORM/x/2/0", "Wrong argument 1: \"CRD_UNIFORM/x/2/0" + notRead},
        {"objectTemplate.testSpread CRD_UNIFORM/1/2/5", "Wrong argument 1: \"CRD_UNIFORM/1/2/5" + notRead},
        {"objectTemplate.testSpread CRD_UNIFORM/1/2/1/0", "Wrong argument 1: \"CRD_UNIFORM/1/2/1/0" + notRead},
        {"objectTemplate.testSpread", "CRD_NORMAL/0.333333/2/1"},
    });
}

TEST_F(BindingTextTest, EnumerationsReadTheirWords) {
    // Unknown words are treated differently by each type. Sniper is accepted and reads back as
    // empty text, Boom and Sitting are refused, Gauge is stored as 7 and PIJump as -1. The shake
    // ignores case and prints its own spelling. In the mask the number 7 counts as a bit's
    // position: 1 << 7 is 128, and with 32 for Crouching that makes 160.
    expectAnswers({
        {"objectTemplate.testKit KTMedic", ""},
        {"objectTemplate.testKit", "KTMedic"},
        {"objectTemplate.testKit Sniper", ""},  // no kit, which has no word
        {"objectTemplate.testKit", ""},
        {"objectTemplate.testShake cstexplosion", ""},
        {"objectTemplate.testShake", "CstExplosion"},
        {"objectTemplate.testShake Boom", "Wrong argument 1: \"Boom\" does not read as CameraShakeTriggers!"},
        {"objectTemplate.testShake", "CstExplosion"},
        {"objectTemplate.addToTestMask Crouching", ""},
        {"objectTemplate.addToTestMask 7", ""},
        {"objectTemplate.addToTestMask Sitting",
            "Wrong argument 1: \"Sitting\" does not read as GWSoldierTemplate::AsmFlags!"},
        {"objectTemplate.testMask", "160"},
        {"objectTemplate.setTestBar ABHeatBarOnly", ""},
        {"objectTemplate.testBar", "4"},
        {"objectTemplate.setTestBar Gauge", ""},
        {"objectTemplate.testBar", "7"},
        {"objectTemplate.setTestInput PIFire", ""},
        {"objectTemplate.testInput", std::to_string(io::PIFire)},
        {"objectTemplate.setTestInput PIJump", ""},
        {"objectTemplate.testInput", "-1"},
    });
}

TEST_F(BindingTextTest, TheConsoleRefusesWhatTheBindingsCannotTake) {
    // The pair command leaves its result in testValue: 12 shows that both arguments arrived and in
    // the right order, where 21 would mean they were exchanged.
    expectAnswers({
        {"objectTemplate.testValue 1 2", "Properties only takes one argument!"},
        {"objectTemplate.setTestPair 1", "Too few arguments, the min no of arguments is 2!"},
        {"objectTemplate.setTestPair 1 2 3", "Too many arguments, the max no of arguments is 2!"},
        {"objectTemplate.setTestPair 1 x", "Wrong argument 2: \"x\" does not read as int!"},
        {"objectTemplate.setTestPair 1 2", ""},
        {"objectTemplate.testValue", "12"},
        {"objectTemplate.noSuchCommand", "Unknown object or method!"},
    });
    // These lines need another access level, which expectAnswers does not pass on, and being
    // class-wide they need no template. Access is decided for each command: of two factors on the
    // same class, the end user may set and read only the second.
    EXPECT_EQ(run("Soldier.testWalkFactor 2", io::EndUserAccess), "Unauthorised method!");
    EXPECT_EQ(run("Soldier.testShakeFactor 2", io::EndUserAccess), "");
    EXPECT_EQ(run("Soldier.testShakeFactor", io::EndUserAccess), "2");
}

}  // namespace
}  // namespace tarvos::test
