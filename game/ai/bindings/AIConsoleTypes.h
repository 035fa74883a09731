#pragma once
// How the AI commands' arguments and results appear on the console: the type names they register and the
// text forms behind them. Numbers, bools and vectors read as core/ConsoleValue.h and core/VectorConsole.h
// read them: the whole argument, or the command is refused. The AI's enumerations read one word through
// their readers (game/ai/util/AIWords.h) and never refuse: a word the reader does not know gives its
// fallback (BotLodLevel "Off" is BLLNone), as scripts rely on. A map position, a point list and a number
// list read their whole text strictly: what does not read refuses the command.
//
// A C++ type has one default name; where a row shows another of the same type ("tal2::uint" for an
// unsigned, "tal2::Vec3" for Vec3), the row names it with argType/returnType and the names below.
#include "core/ConsoleValue.h"
#include "core/VectorConsole.h"
#include "game/ai/api/AIEnums.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/api/MapPos.h"
#include "game/ai/util/AIWords.h"
#include "menu/api/RadioMessage.h"
#include "tools/admin/OptionalArgument.h"

#include <list>
#include <ostream>
#include <string>
#include <vector>

namespace quor::gw::ai::console_names {

// The shown names of types whose default name differs.
inline constexpr const char* kUnsigned = "unsigned int";
inline constexpr const char* kUint = "tal2::uint";
inline constexpr const char* kVec3 = "tal2::Vec3";
inline constexpr const char* kPos3 = "tal2::Pos3";
inline constexpr const char* kPos2 = "tal2::Pos2";
inline constexpr const char* kPlayerInput = "tal2::io::PlayerInputMap";

}  // namespace quor::gw::ai::console_names

namespace quor::gw::ai {

// An enumeration of the game objects (kit types, player inputs) as the AI's commands take and give it: as
// the AI's own enumerations, one word that never refuses, where the game objects' console form refuses an
// empty or a longer text.
template <class E>
struct AIWord {
    AIWord() = default;
    AIWord(E word) : value(word) {}
    operator E() const { return value; }
    E value{};
};
using AIKitType = AIWord<quor::gw::KitType>;
using AIPlayerInput = AIWord<quor::tal2::io::PlayerInputMap>;

// "12.9/3/-4.5": one to three numbers separated by "/", the missing ones 0, each truncated toward zero.
// False for text that starts with no number or goes on after them.
bool readMapPosition(const std::string& text, MapPos& position);
void writeMapPosition(std::ostream& out, const MapPos& position);
// "0/0,100/50": points x, one separator, y; one separator between points; a blank or the end closes the
// list. False for an empty list and for a coordinate that does not read.
bool readPointList(const std::string& text, std::list<quor::tal2::Vec2>& points);
void writePointList(std::ostream& out, const std::list<quor::tal2::Vec2>& points);
// "1,4,9": unsigned numbers with one separator between them, closed the same way. False for an empty list,
// a sign and a number that does not read.
bool readNumberList(const std::string& text, std::vector<unsigned int>& numbers);
void writeNumberList(std::ostream& out, const std::vector<unsigned int>& numbers);

}  // namespace quor::gw::ai

namespace quor::tal2::console {

// An enumeration of the AI read as one word (the rest of the text is not looked at) and written as its word.
template <class E>
struct AIWordText {
    static bool read(const std::string& text, E& value) {
        InputText input(text);
        gw::ai::operator>>(input.stream(), value);
        return true;
    }
    static void write(std::ostream& out, E value) { gw::ai::operator<<(out, value); }
};

#define TARVOS_AI_WORD_TYPE(Type, Name)            \
    template <>                                    \
    struct TypeName<Type> {                        \
        static constexpr const char* value = Name; \
    };                                             \
    template <>                                    \
    struct Text<Type> : AIWordText<Type> {}

TARVOS_AI_WORD_TYPE(gw::ai::LandingZoneDirection, "LandingZoneDirection");
TARVOS_AI_WORD_TYPE(gw::menu::RadioMessage, "RadioMessage");
TARVOS_AI_WORD_TYPE(gw::ai::StatusMap::Status, "StatusMap::Status");
TARVOS_AI_WORD_TYPE(gw::ai::StrategyCondition::Compare, "StrategyCondition::Compare");
TARVOS_AI_WORD_TYPE(gw::ai::StrategyCondition::CompareType, "StrategyCondition::CompareType");
TARVOS_AI_WORD_TYPE(gw::ai::StrategyCondition::ConditionSide, "StrategyCondition::ConditionSide");
TARVOS_AI_WORD_TYPE(gw::ai::StrategyCondition::ConditionStrength, "StrategyCondition::ConditionStrength");
TARVOS_AI_WORD_TYPE(gw::ai::StrategyCondition::Conditional, "StrategyCondition::Conditional");
TARVOS_AI_WORD_TYPE(gw::ai::TemperatureTreeNode, "TemperatureTreeNode");
TARVOS_AI_WORD_TYPE(gw::ai::CombatStrengthType, "CombatStrengthType");
TARVOS_AI_WORD_TYPE(gw::ai::BotLodLevel, "BotLodLevel");
TARVOS_AI_WORD_TYPE(gw::ai::BAPStatementType, "BAPStatementType");
TARVOS_AI_WORD_TYPE(gw::ai::AIStrategicObject::StrategicObjectType, "AIStrategicObject::StrategicObjectType");
TARVOS_AI_WORD_TYPE(gw::ai::InformationType, "ai::InformationType");

#undef TARVOS_AI_WORD_TYPE

template <>
struct TypeName<gw::ai::AIKitType> {
    static constexpr const char* value = "KitType";
};
template <>
struct TypeName<gw::ai::AIPlayerInput> {
    static constexpr const char* value = "io::PlayerInputMap";
};
template <class E>
struct Text<gw::ai::AIWord<E>> {
    static bool read(const std::string& text, gw::ai::AIWord<E>& word) { return AIWordText<E>::read(text, word.value); }
    static void write(std::ostream& out, const gw::ai::AIWord<E>& word) { AIWordText<E>::write(out, word.value); }
};

template <>
struct TypeName<gw::ai::MapPos> {
    static constexpr const char* value = "ai::MapPos";
};
template <>
struct Text<gw::ai::MapPos> {
    static bool read(const std::string& text, gw::ai::MapPos& value) { return gw::ai::readMapPosition(text, value); }
    static void write(std::ostream& out, const gw::ai::MapPos& value) { gw::ai::writeMapPosition(out, value); }
};

template <>
struct TypeName<std::list<Vec2>> {
    static constexpr const char* value = "std::list<Vec2>";
};
template <>
struct Text<std::list<Vec2>> {
    static bool read(const std::string& text, std::list<Vec2>& value) { return gw::ai::readPointList(text, value); }
    static void write(std::ostream& out, const std::list<Vec2>& value) { gw::ai::writePointList(out, value); }
};

template <>
struct TypeName<std::vector<unsigned int>> {
    static constexpr const char* value = "std::vector<tal2::uint>";
};
template <>
struct Text<std::vector<unsigned int>> {
    static bool read(const std::string& text, std::vector<unsigned int>& value) {
        return gw::ai::readNumberList(text, value);
    }
    static void write(std::ostream& out, const std::vector<unsigned int>& value) {
        gw::ai::writeNumberList(out, value);
    }
};

}  // namespace quor::tal2::console
