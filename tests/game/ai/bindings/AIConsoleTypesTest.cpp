// The text forms of the AI commands' types: what an argument text reads as and how the value is written
// back, and which texts refuse the command.
#include "tests/game/ai/bindings/AIConsoleTextTypes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::console::Text;

std::optional<std::string> readWrittenAs(const char* typeName, const std::string& text) {
    for (const AIConsoleTextType& type : aiConsoleTextTypes())
        if (std::strcmp(type.name, typeName) == 0)
            return type.readWritten(text);
    ADD_FAILURE() << "no text form for " << typeName;
    return std::nullopt;
}

constexpr const char* kRefused = "(refused)";

TEST(AIConsoleTypes, TextsReadAsTheirTypeAndWriteBack) {
    const struct {
        const char* type;
        const char* text;
        const char* written;
    } cases[] = {
        // Results with six significant digits.
        {"float", "0.1", "0.1"},
        {"float", "1234567", "1.23457e+06"},
        {"float", "1000000000", "1e+09"},
        {"double", "0.125", "0.125"},
        {"double", "1e3", "1000"},
        {"float", "abc", kRefused},
        {"float", "12abc", kRefused},
        {"int", "-12", "-12"},
        {"int", "12abc", kRefused},
        {"int", "abc", kRefused},
        {"tal2::uint", "7", "7"},
        {"unsigned int", "-1", kRefused},
        {"bool", "1", "1"},
        {"bool", "0", "0"},
        {"bool", "true", kRefused},
        {"bool", "2", kRefused},
        {"std::string", " two words ", " two words "},
        // Vectors: any one character separates, "/" is written.
        {"tal2::Vec3", "10/20/30", "10/20/30"},
        {"tal2::Vec3", "10,20,30", "10/20/30"},
        {"tal2::Pos3", "0.5/-1/1234567", "0.5/-1/1.23457e+06"},
        {"tal2::Vec3", "1/2", kRefused},
        {"Vec3", "1/2/3/", kRefused},
        {"tal2::Pos2", "1.5,2", "1.5/2"},
        {"Vec2", "1.5", kRefused},
        // Lists: one separator between elements, a blank or the end closes them.
        {"std::list<Vec2>", "0/0,100/50,200/80", "0/0,100/50,200/80"},
        {"std::list<Vec2>", "1/2 3/4", kRefused},
        {"std::list<Vec2>", "0/0,1", kRefused},
        {"std::list<Vec2>", "0/0,1/x", kRefused},
        {"std::list<Vec2>", "", kRefused},
        {"std::vector<tal2::uint>", "1,4,9", "1,4,9"},
        {"std::vector<tal2::uint>", " 1;4 ", "1,4"},
        {"std::vector<tal2::uint>", "1,x", kRefused},
        {"std::vector<tal2::uint>", "1,", kRefused},
        {"std::vector<tal2::uint>", "1,-4", kRefused},
        {"std::vector<tal2::uint>", "-1", kRefused},
        // A map position: one to three numbers, truncated toward zero, the missing ones 0.
        {"ai::MapPos", "12.9/3/-4.5", "12/3/-4"},
        {"ai::MapPos", "7", "7/0/0"},
        {"ai::MapPos", "-0.5/2", "0/2/0"},
        {"ai::MapPos", "abc", kRefused},
        {"ai::MapPos", "7/x", kRefused},
        {"ai::MapPos", "7/", kRefused},
        {"ai::MapPos", "1/2/3/4", kRefused},
        {"ai::MapPos", "1 2", kRefused},
        // Enumerations read one word through their readers and never refuse: an unknown word gives the
        // fallback, which has no word of its own but for the statuses and landing-zone directions.
        {"BotLodLevel", "Medium", "BLLMedium"},
        {"BotLodLevel", "Off", ""},
        {"BAPStatementType", "MoveTo", "BAPSTMoveTo"},
        {"StatusMap::Status", "Hostile", "Hostile"},
        {"StatusMap::Status", "hostile", "Unknown"},
        {"LandingZoneDirection", "2", "LZXMax"},
        {"LandingZoneDirection", "", "LZUndefined"},
        {"CombatStrengthType", "Air", "CSTAir"},
        {"CombatStrengthType", "All", ""},
        {"StrategyCondition::Compare", ">=", "EqualGreater"},
        {"StrategyCondition::Conditional", "Infantery", "Infantry"},
        {"RadioMessage", "RMLocalMedic", "RMLocalMedic"},
        {"TemperatureTreeNode", "TTNRadar", "TTNRadar"},
        {"ai::InformationType", "ITCover extra", "ITCover"},
        {"KitType", "Medic", "KTMedic"},
        {"KitType", "", ""},
        {"tal2::io::PlayerInputMap", "PIFire", "PIFire"},
        {"io::PlayerInputMap", "PIFire now", "PIFire"},
        {"io::PlayerInputMap", "fire", ""},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> written = readWrittenAs(c.type, c.text);
        EXPECT_EQ(written.value_or(kRefused), c.written) << c.type << " \"" << c.text << "\"";
    }
}

TEST(AIConsoleTypes, ListsAndUnknownWordsGiveTheirValues) {
    std::list<quor::tal2::Vec2> points;
    ASSERT_TRUE(Text<std::list<quor::tal2::Vec2>>::read("0/0,100/50,200/80", points));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points.back().x, 200.0f);
    EXPECT_EQ(points.back().y, 80.0f);
    std::vector<unsigned int> numbers{5};
    ASSERT_TRUE(Text<std::vector<unsigned int>>::read("1,4,9", numbers));
    EXPECT_EQ(numbers, (std::vector<unsigned int>{1, 4, 9}));

    BotLodLevel level = BLLFull;
    EXPECT_TRUE(Text<BotLodLevel>::read("Off", level));
    EXPECT_EQ(level, BLLNone);
    BAPStatementType statement = BAPSTIf;
    EXPECT_TRUE(Text<BAPStatementType>::read("Jump", statement));
    EXPECT_EQ(statement, BAPSTNone);
    quor::gw::menu::RadioMessage message = quor::gw::menu::RMRoger;
    EXPECT_TRUE(Text<quor::gw::menu::RadioMessage>::read("", message));
    EXPECT_EQ(message, quor::gw::menu::RMNone);
}

}  // namespace
}  // namespace tarvos::test
