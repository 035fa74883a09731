// The AI's words: every spelling of every enumeration reads to its value and the writers print the first
// word; unknown words give the sentinels and leave the stream good; the compound readers stop at a blank.
#include "game/ai/api/MapPos.h"
#include "game/ai/util/AIWords.h"

#include <gtest/gtest.h>

#include <list>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test::ai_words {
namespace {

using namespace quor::gw::ai;

// Pushes the text through the enumeration's stream reader and hands the result back as an int, so
// one helper serves all the enumerations. Besides returning the value it checks that the stream
// has not failed, which every table below relies on for its unknown words too.
template <class T>
int read(const std::string& text) {
    std::istringstream in(text);
    // Starts at zero so that the returned number is defined even if a reader were to leave the
    // value alone.
    T value{};
    in >> value;
    // Reading the last word of a text may set the end-of-file bit, which fail() does not count; a
    // rejected word that set the fail bit would show up here.
    EXPECT_FALSE(in.fail()) << text;
    return static_cast<int>(value);
}

template <class T>
std::string written(int value) {
    std::ostringstream out;
    // The cast selects the enumeration's own writer; a plain int would print digits. A writer that
    // prints nothing gives an empty string.
    out << static_cast<T>(value);
    return out.str();
}

struct Spelling {
    const char* word;
    int value;
};

TEST(AIWords, EverySpellingReadsToItsValue) {
    // Matching is by exact case: "AImAt" gives 6, while "AimAt" gives 31, a number above the 30
    // where the round trip of the writer test ends.
    const Spelling statements[] = {{"BAPSTAimAt", 6}, {"AImAt", 6}, {"AimAt", 31}, {"Scout", 26},
        {"BAPSTICChangeVehicle", 25}, {"ChangeVehicle", 25}, {"PhysicsEnable", 30}, {"Parallel", 0}};
    for (const Spelling& s : statements)
        EXPECT_EQ(read<BAPStatementType>(s.word), s.value) << s.word;
    // Names work with or without their prefix, and a digit reads as its own number. "Ful" shows
    // that the beginning of a word is not enough: it gives 3, the same value as "BLLNone".
    const Spelling lods[] = {{"BLLFull", 0}, {"Medium", 1}, {"2", 2}, {"BLLNone", 3}, {"Ful", 3}};
    for (const Spelling& s : lods)
        EXPECT_EQ(read<BotLodLevel>(s.word), s.value) << s.word;
    // Here the text "-1" does not become the number -1; it gives 4, as "Undefined" does.
    const Spelling zones[] = {{"LZXMin", 0}, {"ZMin", 1}, {"2", 2}, {"LZZMax", 3}, {"-1", 4}, {"Undefined", 4}};
    for (const Spelling& s : zones)
        EXPECT_EQ(read<LandingZoneDirection>(s.word), s.value) << s.word;
    const Spelling strengths[] = {{"Infantery", 0}, {"CSTInfantery", 0}, {"5", 5}, {"HeavyArmour", 2}, {"All", 6}};
    for (const Spelling& s : strengths)
        EXPECT_EQ(read<CombatStrengthType>(s.word), s.value) << s.word;
    // "RMShip" begins a real word but gives 0, so for this type a result of 0 can also mean a word
    // that was not found.
    const Spelling radio[] = {{"RMShipSpotted", 18}, {"RMUnitSpotted", 17}, {"RMArtillerySupport", 59},
        {"RMNumberOfRadioMessages", 60}, {"RMShip", 0}};
    for (const Spelling& s : radio)
        EXPECT_EQ(read<quor::gw::menu::RadioMessage>(s.word), s.value) << s.word;
    const Spelling kits[] = {{"KTAT", 2}, {"RocketPack", 5}, {"3", 3}, {"scout", 6}};
    for (const Spelling& s : kits)
        EXPECT_EQ(read<quor::gw::KitType>(s.word), s.value) << s.word;

    // The two information types and the tree nodes use -1 for a word they do not know, again after
    // a match by exact case.
    EXPECT_EQ(read<InformationType>("ITTargetTemperature"), 29);
    EXPECT_EQ(read<InformationType>("ITair"), -1);
    EXPECT_EQ(read<TemperatureTreeNode>("TTNHostileAir"), 15);
    EXPECT_EQ(read<TemperatureTreeNode>("TTNFriendAir"), 13);
    EXPECT_EQ(read<TemperatureTreeNode>("TTNSuppliesAmmunition"), 40);
    EXPECT_EQ(read<TemperatureTreeNode>("Top"), -1);
    EXPECT_EQ(read<StrategyCondition::Compare>("</"), 5);
    EXPECT_EQ(read<StrategyCondition::Compare>(">-"), 7);
    EXPECT_EQ(read<StrategyCondition::Compare>("=="), 9);
    EXPECT_EQ(read<StrategyCondition::Conditional>("Infantery"), 8);
    EXPECT_EQ(read<StrategyCondition::Conditional>("Artillery"), 9);
    EXPECT_EQ(read<StrategyCondition::Conditional>("UnitConstant"), 47);
    // "Unit" is the beginning of "UnitConstant" yet gives 48 and not 47.
    EXPECT_EQ(read<StrategyCondition::Conditional>("Unit"), 48);
    EXPECT_EQ(read<StrategyCondition::ConditionStrength>("AdvisoryNegative"), 5);
    EXPECT_EQ(read<StrategyCondition::ConditionStrength>("Advice"), 6);
    EXPECT_EQ(read<StrategyCondition::CompareType>("FuzzySqr"), 2);
    EXPECT_EQ(read<StrategyCondition::CompareType>("fuzzy"), 3);
    EXPECT_EQ(read<StrategyCondition::ConditionSide>("Both"), 2);
    EXPECT_EQ(read<StrategyCondition::ConditionSide>("All"), 3);
    EXPECT_EQ(read<AIStrategicObject::StrategicObjectType>("Neutral"), 26);
    EXPECT_EQ(read<AIStrategicObject::StrategicObjectType>("Enemy"), 24);
    EXPECT_EQ(read<AIStrategicObject::StrategicObjectType>("Nowhere"), 27);
    EXPECT_EQ(read<StatusMap::Status>("Hostile"), 1);
    EXPECT_EQ(read<StatusMap::Status>("Unknown"), 3);
    EXPECT_EQ(read<quor::tal2::io::PlayerInputMap>("PIZoomMap"), 51);
    EXPECT_EQ(read<quor::tal2::io::PlayerInputMap>("c_PIFire"), -1);
}

TEST(AIWords, WritersPrintTheFirstWordOrNothing) {
    EXPECT_EQ(written<BAPStatementType>(6), "BAPSTAimAt");
    EXPECT_EQ(written<BAPStatementType>(26), "BAPSTICScout");
    // 31 is what "AimAt" reads to in the test above, and it has no word to print.
    EXPECT_EQ(written<BAPStatementType>(31), "");
    // Numbers without a word can lie between ones that have one: 25 prints nothing although
    // "Enemy" reads to 24 and "Neutral" to 26.
    EXPECT_EQ(written<AIStrategicObject::StrategicObjectType>(21), "");
    EXPECT_EQ(written<AIStrategicObject::StrategicObjectType>(25), "");
    EXPECT_EQ(written<AIStrategicObject::StrategicObjectType>(13), "AirField");
    // For this type the value for unknown words has a word of its own, while 9, which is out of
    // range, prints nothing.
    EXPECT_EQ(written<LandingZoneDirection>(4), "LZUndefined");
    EXPECT_EQ(written<LandingZoneDirection>(1), "LZZMin");
    EXPECT_EQ(written<LandingZoneDirection>(9), "");
    EXPECT_EQ(written<StrategyCondition::ConditionStrength>(1), "RequiredPositive");
    EXPECT_EQ(written<StrategyCondition::ConditionStrength>(6), "");
    EXPECT_EQ(written<StatusMap::Status>(2), "Neutral");
    // An out-of-range status prints a word instead of nothing.
    EXPECT_EQ(written<StatusMap::Status>(7), "Unknown");
    EXPECT_EQ(written<quor::gw::KitType>(5), "KTRocketPack");
    EXPECT_EQ(written<quor::tal2::io::PlayerInputMap>(4), "PIMouseLookX");
    EXPECT_EQ(written<quor::tal2::io::PlayerInputMap>(30), "");
    // Every statement type's word reads back to it.
    for (int type = 0; type <= 30; ++type)
        EXPECT_EQ(read<BAPStatementType>(written<BAPStatementType>(type)), type);
}

TEST(AIWords, CompoundReadersStopAtABlank) {
    std::istringstream numbers("1,2 3");
    // The 9 is there to show that the reader replaces the old contents and does not append to
    // them.
    std::vector<unsigned int> values{9};
    numbers >> values;
    EXPECT_EQ(values, (std::vector<unsigned int>{1, 2}));
    std::string rest;
    // The reader leaves the blank in the stream and the stream usable, so the rest of the line
    // starts with that blank.
    std::getline(numbers, rest);
    EXPECT_EQ(rest, " 3");

    std::istringstream list("10,20,30");
    list >> values;
    EXPECT_EQ(values, (std::vector<unsigned int>{10, 20, 30}));

    // A comma and a slash part two points equally well: both texts give (1, 2) and (3, 4).
    for (const char* text : {"1/2,3/4", "1/2/3/4"}) {
        std::istringstream in(text);
        std::list<quor::tal2::Vec2> points;
        in >> points;
        // Stops the test on a wrong count, since front() and back() on an empty list are
        // undefined.
        ASSERT_EQ(points.size(), 2u) << text;
        EXPECT_EQ(points.front().x, 1.0f);
        EXPECT_EQ(points.front().y, 2.0f);
        EXPECT_EQ(points.back().x, 3.0f);
        EXPECT_EQ(points.back().y, 4.0f);
    }

    struct Case {
        const char* text;
        int x, y, z;
    };
    // Fractions are cut towards zero, so 12.9 gives 12 and -4.5 gives -4, not -5. Missing or
    // unreadable parts become 0.
    const Case positions[] = {{"12.9/3/-4.5", 12, 3, -4}, {"7", 7, 0, 0}, {"nothing", 0, 0, 0}};
    for (const Case& c : positions) {
        std::istringstream in(c.text);
        // Starting from 5 proves that the zeros expected above are written by the reader and are
        // not left over.
        MapPos position(5, 5, 5);
        in >> position;
        EXPECT_EQ(position.getX(), c.x) << c.text;
        EXPECT_EQ(position.getY(), c.y) << c.text;
        EXPECT_EQ(position.getZ(), c.z) << c.text;
    }
}

}  // namespace
}  // namespace tarvos::test::ai_words
