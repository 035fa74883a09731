/*
 * Ties registered type names to functions that push a text through the console converter of the
 * matching C++ type and back. A caller walks the span from aiConsoleTextTypes, compares names and
 * calls the entry's function, so one plain signature serves numbers, vectors, lists and
 * enumerations alike. The 33 names together with "void", which has no text to read, must equal the
 * set of types in the command rows. A command with a new type name therefore needs an entry here
 * too.
 */
#pragma once
// Every type name the AI's console commands register, with the text form behind it: a text read as the
// type and written again, or nothing when the type refuses the text. The tests and the fuzz target share
// the one list.
#include "core/VectorConsole.h"
#include "game/ai/bindings/AIConsoleTypes.h"

#include <list>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

struct AIConsoleTextType {
    const char* name;
    // An empty optional means the text was refused. An empty string is a valid answer: an
    // enumeration's fallback may have no word of its own.
    std::optional<std::string> (*readWritten)(const std::string& text);
};

template <class T>
std::optional<std::string> readWritten(const std::string& text) {
    // Value-initialised, so numbers and enumerations start at zero before the converter runs.
    T value{};
    if (!quor::tal2::console::Text<T>::read(text, value))
        return std::nullopt;
    // A new stream has the default precision of six digits, so the float text "1234567" comes back
    // as "1.23457e+06".
    std::ostringstream out;
    quor::tal2::console::Text<T>::write(out, value);
    return out.str();
}

// Texts pass unchanged: they are never read.
inline std::optional<std::string> passedText(const std::string& text) { return text; }

inline std::span<const AIConsoleTextType> aiConsoleTextTypes() {
    using namespace quor::gw::ai;
    using namespace quor::tal2;
    // Static because the returned span only points at the array. Names are spelled as the commands
    // register them, so several spellings may share one converter, as "Pos2" and "tal2::Pos2" do.
    static const AIConsoleTextType types[] = {
        {"std::string", passedText},
        {"int", readWritten<int>},
        {"unsigned int", readWritten<unsigned int>},
        {"tal2::uint", readWritten<unsigned int>},
        {"float", readWritten<float>},
        {"double", readWritten<double>},
        {"bool", readWritten<bool>},
        {"Vec2", readWritten<Vec2>},
        {"Pos2", readWritten<Pos2>},
        {"tal2::Pos2", readWritten<Pos2>},
        {"Vec3", readWritten<Vec3>},
        {"tal2::Vec3", readWritten<Vec3>},
        {"tal2::Pos3", readWritten<Pos3>},
        {"ai::MapPos", readWritten<MapPos>},
        {"std::list<Vec2>", readWritten<std::list<Vec2>>},
        {"std::vector<tal2::uint>", readWritten<std::vector<unsigned int>>},
        {"KitType", readWritten<AIKitType>},
        {"LandingZoneDirection", readWritten<LandingZoneDirection>},
        {"RadioMessage", readWritten<quor::gw::menu::RadioMessage>},
        {"StatusMap::Status", readWritten<StatusMap::Status>},
        {"StrategyCondition::Compare", readWritten<StrategyCondition::Compare>},
        {"StrategyCondition::CompareType", readWritten<StrategyCondition::CompareType>},
        {"StrategyCondition::ConditionSide", readWritten<StrategyCondition::ConditionSide>},
        {"StrategyCondition::ConditionStrength", readWritten<StrategyCondition::ConditionStrength>},
        {"StrategyCondition::Conditional", readWritten<StrategyCondition::Conditional>},
        {"TemperatureTreeNode", readWritten<TemperatureTreeNode>},
        {"CombatStrengthType", readWritten<CombatStrengthType>},
        {"BotLodLevel", readWritten<BotLodLevel>},
        {"BAPStatementType", readWritten<BAPStatementType>},
        {"AIStrategicObject::StrategicObjectType", readWritten<AIStrategicObject::StrategicObjectType>},
        {"ai::InformationType", readWritten<InformationType>},
        {"io::PlayerInputMap", readWritten<AIPlayerInput>},
        {"tal2::io::PlayerInputMap", readWritten<AIPlayerInput>},
    };
    return types;
}

}  // namespace tarvos::test
