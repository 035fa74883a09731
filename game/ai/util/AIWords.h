#pragma once
// The AI's enumerations as console and file words. Each reader takes one blank-delimited word and compares it
// exactly (letter case included, no abbreviations) with the accepted spellings; an unknown word gives the
// enumeration's sentinel and leaves the stream good, so these readers never fail. Each writer prints the
// value's first word, nothing for a value without one. Kit types read and write as the game objects do.
// Three compound readers take lists of numbers and points and a map position. The writers below the
// readers print the words of the enumerations that only arguments take, as the console's round trip needs.
#include "core/Vector.h"
#include "game/ai/api/AIEnums.h"
#include "game/ai/api/InformationType.h"
#include "io/api/Input.h"
#include "menu/api/RadioMessage.h"
#include "world/game/GameObjectTypes.h"

#include <iosfwd>
#include <list>
#include <vector>

namespace quor::gw::ai {

class MapPos;

// Unknown words give -1.
std::istream& operator>>(std::istream& in, InformationType& value);
std::istream& operator>>(std::istream& in, quor::tal2::io::PlayerInputMap& value);
std::ostream& operator<<(std::ostream& out, quor::tal2::io::PlayerInputMap value);
std::istream& operator>>(std::istream& in, TemperatureTreeNode& value);
// Unknown words (also "All") give CSTNumberOfTypes, meaning all.
std::istream& operator>>(std::istream& in, CombatStrengthType& value);
std::istream& operator>>(std::istream& in, StrategyCondition::ConditionStrength& value);
std::ostream& operator<<(std::ostream& out, StrategyCondition::ConditionStrength value);
std::istream& operator>>(std::istream& in, StrategyCondition::CompareType& value);
std::istream& operator>>(std::istream& in, StrategyCondition::ConditionSide& value);
std::istream& operator>>(std::istream& in, StrategyCondition::Compare& value);
std::istream& operator>>(std::istream& in, StrategyCondition::Conditional& value);
// The writer prints nothing for 0, 21, 25 and above 26.
std::istream& operator>>(std::istream& in, AIStrategicObject::StrategicObjectType& value);
std::ostream& operator<<(std::ostream& out, AIStrategicObject::StrategicObjectType value);
using quor::gw::operator>>;
using quor::gw::operator<<;
std::istream& operator>>(std::istream& in, BotLodLevel& value);
std::istream& operator>>(std::istream& in, BAPStatementType& value);
std::ostream& operator<<(std::ostream& out, BAPStatementType value);
std::istream& operator>>(std::istream& in, LandingZoneDirection& value);
std::ostream& operator<<(std::ostream& out, LandingZoneDirection value);
// Unknown words give RMNone (0).
std::istream& operator>>(std::istream& in, quor::gw::menu::RadioMessage& value);
// "Unknown" for every value but 0 to 2.
std::istream& operator>>(std::istream& in, StatusMap::Status& value);
std::ostream& operator<<(std::ostream& out, StatusMap::Status value);

std::ostream& operator<<(std::ostream& out, InformationType value);
std::ostream& operator<<(std::ostream& out, TemperatureTreeNode value);
std::ostream& operator<<(std::ostream& out, CombatStrengthType value);
std::ostream& operator<<(std::ostream& out, StrategyCondition::CompareType value);
std::ostream& operator<<(std::ostream& out, StrategyCondition::ConditionSide value);
std::ostream& operator<<(std::ostream& out, StrategyCondition::Compare value);
std::ostream& operator<<(std::ostream& out, StrategyCondition::Conditional value);
std::ostream& operator<<(std::ostream& out, BotLodLevel value);
std::ostream& operator<<(std::ostream& out, quor::gw::menu::RadioMessage value);

// Unsigned numbers each followed by one separator character ("10,20,30"), up to the end or a blank.
std::istream& operator>>(std::istream& in, std::vector<unsigned int>& values);
// Points x, separator, y, each followed by one separator ("1/2,3/4"), up to the end or a blank.
std::istream& operator>>(std::istream& in, std::list<quor::tal2::Vec2>& points);
// One word "x/y/z" of numbers truncated toward zero, missing ones 0.
std::istream& operator>>(std::istream& in, MapPos& position);

}  // namespace quor::gw::ai
