// The game objects' script words: every reader's prefixed, bare and digit words, what an unknown word
// gives (a value, or the previous one and a failed stream), letter case, and the writers.
#include "world/game/GameObjectTypes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace quor::tal2::world {
namespace {

// What a read left behind: the destination's value and whether the stream had not failed.
struct WordRead {
    int value;
    bool good;
};

// Reads the text into a destination that held before.
template <class E>
WordRead readAs(const std::string& text, int before) {
    // The destination starts with a known value, so a reader that leaves it alone gives that value
    // back.
    E value = static_cast<E>(before);
    std::istringstream in(text);
    in >> value;
    // fail() is asked instead of good(), because reading the last word of the text may set the
    // end-of-file bit, which is no error here.
    return {static_cast<int>(value), !in.fail()};
}

// The value is cast without a check, so the tests can also write values that have no word, such as
// -1.
template <class E>
std::string writeAs(int value) {
    std::ostringstream out;
    out << static_cast<E>(value);
    return out.str();
}

// The function pointer hides the enum type: each row names its own readAs instance, and one table
// can hold all the types.
struct ReadCase {
    const char* type;
    WordRead (*read)(const std::string&, int);
    std::string text;
    int expected;
    bool good;
};

// Differs from each value that a successful row expects, so a kept value cannot be mistaken for
// one that was read.
constexpr int kBefore = 64;

// The rows fix where the readers differ. VehicleCategory minds the letter case and takes no
// digits: "Sea" gives 1, but "sea" and "1" both give 3, its value for unknown words. KitType does
// take digits: "5" gives 5, while "7" gives 6, its unknown value. For AsmFlags the digit is a bit
// number: "1" gives 1 << 1 = 2 and "5" gives 1 << 5 = 32, the same as "Crouching".
// CameraShakeTriggers ignores the letter case but needs the prefix, so "Explosion" fails.
const ReadCase kReadCases[] = {
    {"AmmoType", readAs<AmmoType>, "ATIconAndHeatBar", 6, true},
    {"AmmoType", readAs<AmmoType>, "IconNoText", 5, true},
    {"AmmoType", readAs<AmmoType>, "ATBar", 7, true},
    {"AmmoBar", readAs<AmmoBar>, "ABIconOnly", 6, true},
    {"AmmoBar", readAs<AmmoBar>, "AmmoBarReloadBar", 3, true},
    {"AmmoBar", readAs<AmmoBar>, "abIconOnly", 7, true},
    {"CrossHairType", readAs<CrossHairType>, "CHTCrossHair", 2, true},
    {"CrossHairType", readAs<CrossHairType>, "Icon", 1, true},
    {"CrossHairType", readAs<CrossHairType>, "Dot", 3, true},
    {"VehicleCategory", readAs<VehicleCategory>, "VCSea", 1, true},
    {"VehicleCategory", readAs<VehicleCategory>, "Sea", 1, true},
    {"VehicleCategory", readAs<VehicleCategory>, "sea", 3, true},
    {"VehicleCategory", readAs<VehicleCategory>, "1", 3, true},
    {"VehicleType", readAs<VehicleType>, "VTDefGun", 15, true},
    {"VehicleType", readAs<VehicleType>, "ATGun", 19, true},
    {"VehicleType", readAs<VehicleType>, "VTHeavyTank", 0, true},
    {"VehicleType", readAs<VehicleType>, "Tank", 20, true},
    {"KitType", readAs<gw::KitType>, "KTMedic", 3, true},
    {"KitType", readAs<gw::KitType>, "Engineer", 4, true},
    {"KitType", readAs<gw::KitType>, "5", 5, true},
    {"KitType", readAs<gw::KitType>, "0", 0, true},
    {"KitType", readAs<gw::KitType>, "7", 6, true},
    {"KitType", readAs<gw::KitType>, "medic", 6, true},
    {"ToolTipType", readAs<ToolTipType>, "TTGoblin", 28, true},
    {"ToolTipType", readAs<ToolTipType>, "0", 47, true},
    {"ToolTipType", readAs<ToolTipType>, "TTheavyTank", 47, true},
    // The animation flags and camera-shake triggers keep the previous value and fail the stream.
    {"AsmFlags", readAs<AsmFlags>, "Crouching", 32, true},
    {"AsmFlags", readAs<AsmFlags>, "5", 32, true},
    {"AsmFlags", readAs<AsmFlags>, "IsJumping", 128, true},
    {"AsmFlags", readAs<AsmFlags>, "1", 2, true},
    {"AsmFlags", readAs<AsmFlags>, "8", kBefore, false},
    {"AsmFlags", readAs<AsmFlags>, "crouching", kBefore, false},
    {"CameraShakeTriggers", readAs<CameraShakeTriggers>, "cstexplosion", 0, true},
    {"CameraShakeTriggers", readAs<CameraShakeTriggers>, "CSTDIESHAKE", 3, true},
    {"CameraShakeTriggers", readAs<CameraShakeTriggers>, "CstNoShake", -1, true},
    {"CameraShakeTriggers", readAs<CameraShakeTriggers>, "Explosion", kBefore, false},
};

// Value and stream state are checked separately, because most types answer an unknown word with a
// value and a good stream.
TEST(GameObjectWords, ReadersTakePrefixedBareAndDigitWordsAndKnowWhatAnUnknownWordGives) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.text);
        const WordRead read = c.read(c.text, kBefore);
        EXPECT_EQ(read.value, c.expected);
        EXPECT_EQ(read.good, c.good);
    }
}

// The tool-tip models in value order; each reads with and without "TT".
const char* const kToolTipModels[] = {"HeavyTank", "LightTank", "Artillery", "Apc", "ScoutCar", "Fighter", "DiveBomber",
    "Bomber", "AAGun", "StationaryMG", "Destroyer", "Battleship", "Carrier", "Submarine", "Lcvp", "DefGun", "BF110",
    "Mosquito", "ATGun", "ArmoredCar", "SturmGeschutz", "M3GMC", "AW52", "HO229", "T95", "SturmTiger", "FlakPanzer",
    "T34Calliope", "Goblin", "CommandoRaft", "C47", "LVT4", "HD42", "R75", "Schwimmwagen", "Natter", "Wasserfall",
    "RocketPack", "RadarTower", "PTBoat", "PTRaft", "Helicopter", "RocketPlatform", "Kettenkrad", "MunitionsPanzer",
    "M4A1", "SasWilly"};

// A model's place in the array is its expected value: "BF110" stands at index 16, so "BF110" and
// "TTBF110" must both read as 16. Inserting a name in the middle shifts all the later ones.
TEST(GameObjectWords, EveryToolTipModelReadsAsItsValue) {
    // An assertion, not an expectation: with fewer names the loop would run past the end of the
    // array.
    ASSERT_EQ(std::size(kToolTipModels), 47u);
    for (int value = 0; value < 47; ++value) {
        const std::string model = kToolTipModels[value];
        EXPECT_EQ(readAs<ToolTipType>(model, 0).value, value) << model;
        EXPECT_EQ(readAs<ToolTipType>("TT" + model, 0).value, value) << model;
    }
}

// The counterpart of ReadCase: a value in, the exact text out, with the enum type again hidden
// behind the function pointer.
struct WriteCase {
    const char* type;
    std::string (*write)(int);
    int value;
    const char* text;
};

// Each type has a row for a value without a word. VehicleType 20, KitType 6 and
// CameraShakeTriggers 4 and -2 leave the stream empty; the other types write "Unknown".
const WriteCase kWriteCases[] = {
    {"VehicleCategory", writeAs<VehicleCategory>, 0, "VCLand"},
    {"VehicleCategory", writeAs<VehicleCategory>, 2, "VCAir"},
    {"VehicleCategory", writeAs<VehicleCategory>, 3, "Unknown"},
    {"VehicleCategory", writeAs<VehicleCategory>, -1, "Unknown"},
    {"AmmoType", writeAs<AmmoType>, 6, "ATIconAndHeatBar"},
    {"AmmoType", writeAs<AmmoType>, 7, "Unknown"},
    {"AmmoBar", writeAs<AmmoBar>, 0, "ABNone"},
    {"AmmoBar", writeAs<AmmoBar>, 7, "Unknown"},
    {"CrossHairType", writeAs<CrossHairType>, 1, "CHTIcon"},
    {"CrossHairType", writeAs<CrossHairType>, 3, "Unknown"},
    {"ToolTipType", writeAs<ToolTipType>, 16, "TTBF110"},
    {"ToolTipType", writeAs<ToolTipType>, 46, "TTSasWilly"},
    {"ToolTipType", writeAs<ToolTipType>, 47, "Unknown"},
    {"VehicleType", writeAs<VehicleType>, 14, "VTLcvp"},
    {"VehicleType", writeAs<VehicleType>, 15, "VTDefGun"},  // the word its reader maps to 15
    {"VehicleType", writeAs<VehicleType>, 16, "VTLevelBomber"},
    {"VehicleType", writeAs<VehicleType>, 20, ""},
    {"KitType", writeAs<gw::KitType>, 2, "KTAT"},
    {"KitType", writeAs<gw::KitType>, 5, "KTRocketPack"},
    {"KitType", writeAs<gw::KitType>, 6, ""},
    {"CameraShakeTriggers", writeAs<CameraShakeTriggers>, -1, "CstNoShake"},
    {"CameraShakeTriggers", writeAs<CameraShakeTriggers>, 1, "CstMachinegun"},
    {"CameraShakeTriggers", writeAs<CameraShakeTriggers>, 4, ""},
    {"CameraShakeTriggers", writeAs<CameraShakeTriggers>, -2, ""},
};

// A value without a word writes "Unknown" where the reader maps an unknown word to that value, else nothing.
TEST(GameObjectWords, WritersWriteThePrefixedWordAndForAValueWithoutOneUnknownOrNothing) {
    for (const WriteCase& c : kWriteCases)
        EXPECT_EQ(c.write(c.value), c.text) << c.type << " " << c.value;
}

// Writes every value from first to last, both included, and reads the word again. The destination
// starts at 99, outside all the ranges used below, so a reader that rejects the word and keeps the
// old value cannot pass. An empty word is reported separately, as it means the writer has no word
// for the value.
template <class E>
void expectEveryWrittenWordReadsBack(int first, int last) {
    for (int value = first; value <= last; ++value) {
        const std::string word = writeAs<E>(value);
        EXPECT_FALSE(word.empty()) << value;
        EXPECT_EQ(readAs<E>(word, 99).value, value) << word;
    }
}

TEST(GameObjectWords, EveryWrittenWordReadsBackAsItsValue) {
    // Up to the unknown value, whose word "Unknown" reads back as that value.
    expectEveryWrittenWordReadsBack<AmmoType>(0, 7);
    // AmmoBar 7 shows the round trip at the upper end: it is written as "Unknown", which the
    // reader does not know and so turns into 7 again.
    expectEveryWrittenWordReadsBack<AmmoBar>(0, 7);
    expectEveryWrittenWordReadsBack<CrossHairType>(0, 3);
    expectEveryWrittenWordReadsBack<VehicleCategory>(0, 3);
    expectEveryWrittenWordReadsBack<ToolTipType>(0, 47);
    // VehicleType stops at 19 and KitType at 5, because their next values, 20 and 6, write an
    // empty text that could not be read back.
    expectEveryWrittenWordReadsBack<VehicleType>(0, 19);
    expectEveryWrittenWordReadsBack<gw::KitType>(0, 5);
    // The range starts at -1, the value of "CstNoShake", and ends before 4, which has no word.
    expectEveryWrittenWordReadsBack<CameraShakeTriggers>(-1, 3);
}

}  // namespace
}  // namespace quor::tal2::world
