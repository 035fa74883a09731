/*
 * Turns the AI's enumerations into text and back through constant tables, one per enumeration,
 * which its reader and its writer share. A read stores the sentinel first and replaces it when a
 * row matches the word; a write prints the first row with the value, so row order decides what is
 * printed and further spellings serve reading alone. Player inputs have no table here and go
 * through the world code's names. The list readers share a helper that decides after each element
 * whether another follows, and a malformed element leaves their stream failed, which a misspelt
 * enumeration word does not.
 */
#include "game/ai/util/AIWords.h"

#include "game/ai/api/MapPos.h"
#include "world/template/PlayerInputNames.h"

#include <cstdio>
#include <istream>
#include <ostream>
#include <string>

namespace quor::gw::ai {

namespace {

// One row: a number and one accepted spelling of it. The number has to equal the enumerator's own,
// because readWord casts it straight to the enumeration and nothing here compares the two. Rows
// can be added freely, as the table's length is deduced from the array.
struct Word {
    int value;
    const char* word;
};

// clang-format off
constexpr Word kInformationTypeWords[] = {
    {0, "ITProduction"}, {1, "ITAmmunition"}, {2, "ITRepair"}, {3, "ITUnit"}, {4, "ITAir"}, {5, "ITGround"},
    {6, "ITNaval"}, {7, "ITControlpoint"}, {8, "ITRadar"}, {9, "ITAirfield"}, {10, "ITTransportation"},
    {11, "ITArtillery"}, {12, "ITFixed"}, {13, "ITCover"}, {14, "ITMobile"}, {15, "ITEditors"},
    {16, "ITTopography"}, {17, "ITUnmanned"}, {18, "ITLowPriority"}, {19, "ITStructure"}, {20, "ITBiological"},
    {21, "ITVegetation"}, {22, "ITSoldier"}, {23, "ITObstructedView"}, {24, "ITNoTemperature"}, {25, "ITNoRender"},
    {26, "ITNoChildRender"}, {27, "ITScaleRender"}, {28, "ITSampling"}, {29, "ITTargetTemperature"},
};
constexpr Word kTemperatureNodeWords[] = {
    {0, "TTNTop"}, {1, "TTNDynamic"}, {2, "TTNStatic"}, {3, "TTNFriendly"}, {4, "TTNHostile"}, {5, "TTNTactical"},
    {6, "TTNStrategic"}, {7, "TTNFriendGroundAndNaval"}, {8, "TTNHostileGroundAndNaval"}, {9, "TTNFriendArtillery"},
    {10, "TTNHostileArtillery"}, {11, "TTNFriendGround"}, {12, "TTNFriendNaval"}, {13, "TTNFriendAir"},
    {14, "TTNHostileGround"}, {15, "TTNHostileAir"}, {16, "TTNHostileNaval"}, {17, "TTNFriendGroundFixed"},
    {18, "TTNFriendGroundMobile"}, {19, "TTNFriendNavalFixed"}, {20, "TTNFriendNavalMobile"},
    {21, "TTNFriendAirFixed"}, {22, "TTNFriendAirMobile"}, {23, "TTNHostileGroundFixed"},
    {24, "TTNHostileGroundMobile"}, {25, "TTNHostileNavalFixed"}, {26, "TTNHostileNavalMobile"},
    {27, "TTNHostileAirFixed"}, {28, "TTNHostileAirMobile"}, {29, "TTNDefensivePos"}, {30, "TTNTopography"},
    {31, "TTNEditors"}, {32, "TTNFixedWeapons"}, {33, "TTNAirfield"}, {34, "TTNProduction"}, {35, "TTNRadar"},
    {36, "TTNTransportation"}, {37, "TTNControlPoint"}, {38, "TTNSupplies"}, {39, "TTNSuppliesRepair"},
    {40, "TTNSuppliesAmmunition"},
};
// Each strength is accepted with its prefix, without it and as a digit, all compared as text: "5"
// gives 5, but "05" matches no row and gives the sentinel. Infantery is understood on reading,
// while 0 is written as CSTInfantry because that row comes first.
constexpr Word kCombatStrengthWords[] = {
    {0, "CSTInfantry"}, {0, "CSTInfantery"}, {0, "Infantry"}, {0, "Infantery"}, {0, "0"},
    {1, "CSTLightArmour"}, {1, "LightArmour"}, {1, "1"}, {2, "CSTHeavyArmour"}, {2, "HeavyArmour"}, {2, "2"},
    {3, "CSTNavalArmour"}, {3, "NavalArmour"}, {3, "3"}, {4, "CSTSubmarine"}, {4, "Submarine"}, {4, "4"},
    {5, "CSTAir"}, {5, "Air"}, {5, "5"},
};
constexpr Word kConditionStrengthWords[] = {
    {0, "Required"}, {1, "RequiredPositive"}, {2, "RequiredNegative"}, {3, "Advisory"}, {4, "AdvisoryPositive"},
    {5, "AdvisoryNegative"},
};
constexpr Word kCompareTypeWords[] = {
    {0, "Crisp"}, {1, "Fuzzy"}, {2, "FuzzySqr"},
};
constexpr Word kConditionSideWords[] = {
    {0, "Friendly"}, {1, "Enemy"}, {2, "Both"},
};
// The name stands before the symbol for each value, so a comparison read as ">=" is written back
// as EqualGreater. A symbol is a word like the others and needs a blank after it: ">=5" is taken
// as one word and matches nothing.
constexpr Word kCompareWords[] = {
    {0, "Equal"}, {0, "="}, {1, "EqualGreater"}, {1, ">="}, {2, "EqualSmaller"}, {2, "<="}, {3, "Quotient"},
    {3, "/"}, {4, "QuotientGreater"}, {4, ">/"}, {5, "QuotientSmaller"}, {5, "</"}, {6, "Difference"}, {6, "-"},
    {7, "DifferenceGreater"}, {7, ">-"}, {8, "DifferenceSmaller"}, {8, "<-"},
};
// The same word can carry another number in another table: Flank is 26 here and 1 among the
// strategic objects, so rows cannot be moved between the two without renumbering.
constexpr Word kConditionalWords[] = {
    {0, "Carrier"}, {1, "HeavyNaval"}, {2, "LCVP"}, {3, "Naval"}, {4, "Bomber"}, {5, "Fighter"}, {6, "AntiAir"},
    {7, "Air"}, {8, "Infantry"}, {8, "Infantery"}, {9, "Artillery"}, {10, "AntiTank"}, {11, "HeavyAttack"},
    {12, "FastAttack"}, {13, "Security"}, {14, "AverageStrategicStrength"}, {15, "AttackStrategicStrength"},
    {16, "DefenceStrategicStrength"}, {17, "Ticket"}, {18, "ControlPoint"}, {19, "Time"}, {20, "StartTime"},
    {21, "Attacks"}, {22, "Defences"}, {23, "NumberOfFriendlyAreas"}, {24, "NumberOfNeutralAreas"},
    {25, "NumberOfHostileAreas"}, {26, "Flank"}, {27, "Base"}, {28, "Close"}, {29, "Centre"}, {30, "Remote"},
    {31, "Route"}, {32, "Bridge"}, {33, "North"}, {34, "West"}, {35, "South"}, {36, "East"}, {37, "FrontFlank"},
    {38, "FrontBase"}, {39, "FrontClose"}, {40, "FrontCentre"}, {41, "FrontRemote"}, {42, "FrontNeutral"},
    {43, "Front"}, {44, "Safe"}, {45, "EnemyObject"}, {46, "UnReachable"}, {47, "UnitConstant"},
};
// The numbers are explicit because the sequence has holes: 21 and 25 have no word, so Front is 22
// although it is the twenty-first row.
constexpr Word kStrategicObjectWords[] = {
    {1, "Flank"}, {2, "Centre"}, {3, "Base"}, {4, "Close"}, {5, "Remote"}, {6, "AirSpawner"}, {7, "LandSpawner"},
    {8, "NavalSpawner"}, {9, "SoldierSpawner"}, {10, "StrongPoint"}, {11, "ChokePoint"}, {12, "Bridge"},
    {13, "AirField"}, {14, "SupplyPoint"}, {15, "Route"}, {16, "ControlPoint"}, {17, "North"}, {18, "West"},
    {19, "South"}, {20, "East"}, {22, "Front"}, {23, "Safe"}, {24, "Enemy"}, {26, "Neutral"},
};
constexpr Word kLodLevelWords[] = {
    {0, "BLLFull"}, {0, "Full"}, {0, "0"}, {1, "BLLMedium"}, {1, "Medium"}, {1, "1"}, {2, "BLLLight"}, {2, "Light"},
    {2, "2"},
};
// The long spelling precedes the short one and is therefore the one printed. For 25 to 27 the long
// form begins with BAPSTIC and the short form drops all of it, so BAPSTICScout and Scout both read
// as 26.
constexpr Word kStatementWords[] = {
    {0, "BAPSTParallel"}, {0, "Parallel"}, {1, "BAPSTSerial"}, {1, "Serial"}, {2, "BAPSTPlanEnd"}, {2, "PlanEnd"},
    {3, "BAPSTIf"}, {3, "If"}, {4, "BAPSTWait"}, {4, "Wait"}, {5, "BAPSTWhile"}, {5, "While"}, {6, "BAPSTAimAt"},
    {6, "AImAt"}, {7, "BAPSTMoveTo"}, {7, "MoveTo"}, {8, "BAPSTMoveToDirection"}, {8, "MoveToDirection"},
    {9, "BAPSTMoveToObject"}, {9, "MoveToObject"}, {10, "BAPSTTrigger"}, {10, "Trigger"},
    {11, "BAPSTTriggerContinously"}, {11, "TriggerContinously"}, {12, "BAPSTIdle"}, {12, "Idle"},
    {13, "BAPSTResetControls"}, {13, "ResetControls"}, {14, "BAPSTInfoWrapper"}, {14, "InfoWrapper"},
    {15, "BAPSTAimingWrapper"}, {15, "AimingWrapper"}, {16, "BAPSTFinishedWrapper"}, {16, "FinishedWrapper"},
    {17, "BAPSTWeaponWrapper"}, {17, "WeaponWrapper"}, {18, "BAPSTSense"}, {18, "Sense"}, {19, "BAPSTLookAt"},
    {19, "LookAt"}, {20, "BAPSTTurn"}, {20, "Turn"}, {21, "BAPSTRoll3d"}, {21, "Roll3d"}, {22, "BAPSTSoldierPose"},
    {22, "SoldierPose"}, {23, "BAPSTUpdateVehicle"}, {23, "UpdateVehicle"}, {24, "BAPSTChangeWeapon"},
    {24, "ChangeWeapon"}, {25, "BAPSTICChangeVehicle"}, {25, "ChangeVehicle"}, {26, "BAPSTICScout"}, {26, "Scout"},
    {27, "BAPSTICTurnLock"}, {27, "TurnLock"}, {28, "BAPSTEvaluate"}, {28, "Evaluate"}, {29, "BAPSTNotifyBot"},
    {29, "NotifyBot"}, {30, "BAPSTPhysicsEnable"}, {30, "PhysicsEnable"},
};
constexpr Word kLandingZoneWords[] = {
    {0, "LZXMin"}, {0, "XMin"}, {0, "0"}, {1, "LZZMin"}, {1, "ZMin"}, {1, "1"}, {2, "LZXMax"}, {2, "XMax"},
    {2, "2"}, {3, "LZZMax"}, {3, "ZMax"}, {3, "3"},
};
// Values 3 to 7, 14, 33 to 35 and 55 to 58 have no row: no word reads as them and writing them
// prints nothing. RMNumberOfRadioMessages is an ordinary row, so text can yield 60 as well.
constexpr Word kRadioMessageWords[] = {
    {1, "RMRoger"}, {2, "RMNegative"}, {8, "RMPickup"}, {9, "RMReinforcement"}, {10, "RMAntitankSupport"},
    {11, "RMNavalSupport"}, {12, "RMAirSupport"}, {13, "RMArtilleryReady"}, {15, "RMArmorSpotted"},
    {16, "RMInfantrySpotted"}, {17, "RMUnitSpotted"}, {18, "RMShipSpotted"}, {19, "RMSubmarineSpotted"},
    {20, "RMAirplaneSpotted"}, {21, "RMScoutSpotted"}, {22, "RMControlPoint1"}, {23, "RMControlPoint2"},
    {24, "RMControlPoint3"}, {25, "RMControlPoint4"}, {26, "RMControlPoint5"}, {27, "RMControlPoint6"},
    {28, "RMControlPoint7"}, {29, "RMLocalDefending"}, {30, "RMLocalAttacking"}, {31, "RMLocalRoger"},
    {32, "RMLocalNegative"}, {36, "RMLocalWait"}, {37, "RMLocalFire"}, {38, "RMLocalHoldFire"},
    {39, "RMLocalFireInHole"}, {40, "RMLocalMedic"}, {41, "RMLocalTakeCover"}, {42, "RMLocalBailOut"},
    {43, "RMLocalCoverMe"}, {44, "RMLocalHoldPosition"}, {45, "RMLocalYouTakePoint"}, {46, "RMLocalFallBack"},
    {47, "RMLocalStickTogether"}, {48, "RMLocalFollowMe"}, {49, "RMLocalGo"}, {50, "RMControlPointAuto"},
    {51, "RMLocalGetIn"}, {52, "RMLocalCheckYourSix"}, {53, "RMLocalAbandonShip"}, {54, "RMLocalNeedRepairs"},
    {59, "RMArtillerySupport"}, {60, "RMNumberOfRadioMessages"},
};
constexpr Word kStatusWords[] = {
    {0, "Owned"}, {1, "Hostile"}, {2, "Neutral"},
};
// clang-format on

// The value of the word's first spelling in the table, or unknown; the stream keeps its state.
template <class T, size_t N>
std::istream& readWord(std::istream& in, T& value, const Word (&table)[N], int unknown) {
    // Stays empty when the stream has already failed or holds no further word. An empty word
    // matches no row, so the value still becomes the sentinel, and the failbit set by the
    // extraction is left for the caller to see.
    std::string word;
    in >> word;
    // Stored before the search so that the value is defined on every path. A misspelt word sets no
    // failbit, so a caller can notice it only by comparing the result with the sentinel.
    value = static_cast<T>(unknown);
    for (const Word& entry : table)
        if (word == entry.word) {
            value = static_cast<T>(entry.value);
            break;
        }
    return in;
}

// The value's first word; nothing for a value without one.
template <size_t N>
std::ostream& writeWord(std::ostream& out, int value, const Word (&table)[N]) {
    for (const Word& entry : table)
        if (entry.value == value)
            return out << entry.word;
    // Reached when no row has the value. Nothing is inserted, not even a placeholder, so in a line
    // of blank-delimited words the field disappears and a reader would take the next word in its
    // place.
    return out;
}

// After one element of a list: true to go on (the separator taken), false at the end or a blank.
bool nextListElement(std::istream& in) {
    // A number that ran up to the end of the text has already set eofbit. Peeking at such a stream
    // returns eof and sets failbit too.
    const int next = in.peek();
    if (next == std::char_traits<char>::eof() || next == ' ' || next == '\t' || next == '\n' || next == '\r') {
        // Drops that failbit so that a complete list counts as read, while eofbit and badbit stay.
        // For "10,20" the read of 20 reaches the end, and without this line the caller would get
        // both numbers together with a failed stream. A blank is left unread for the next
        // extraction to skip.
        in.clear(in.rdstate() & ~std::ios::failbit);
        return false;
    }
    char separator;
    // The separator's value is not compared with anything, so "10;20" reads like "10,20".
    return static_cast<bool>(in >> separator);
}

}  // namespace

// The sentinel -1 lies outside the table's 0 to 29, which keeps an unknown word distinct from
// ITProduction at 0. Writing -1 back prints nothing.
std::istream& operator>>(std::istream& in, InformationType& value) {
    return readWord(in, value, kInformationTypeWords, -1);
}

std::istream& operator>>(std::istream& in, quor::tal2::io::PlayerInputMap& value) {
    // The call is qualified on purpose: a plain in >> value would find this very overload and
    // recurse.
    return quor::tal2::world::operator>>(in, value);
}

std::ostream& operator<<(std::ostream& out, quor::tal2::io::PlayerInputMap value) {
    // An input without a name gives a null pointer, which must not reach the stream because
    // inserting a null character pointer is undefined.
    if (const char* name = quor::tal2::world::getPlayerInputName(value))
        out << name;
    return out;
}

std::istream& operator>>(std::istream& in, TemperatureTreeNode& value) {
    return readWord(in, value, kTemperatureNodeWords, TTNNone);
}

std::istream& operator>>(std::istream& in, CombatStrengthType& value) {
    return readWord(in, value, kCombatStrengthWords, CSTNumberOfTypes);
}

std::istream& operator>>(std::istream& in, StrategyCondition::ConditionStrength& value) {
    return readWord(in, value, kConditionStrengthWords, StrategyCondition::CSNone);
}

std::ostream& operator<<(std::ostream& out, StrategyCondition::ConditionStrength value) {
    return writeWord(out, value, kConditionStrengthWords);
}

std::istream& operator>>(std::istream& in, StrategyCondition::CompareType& value) {
    return readWord(in, value, kCompareTypeWords, StrategyCondition::CTNone);
}

std::istream& operator>>(std::istream& in, StrategyCondition::ConditionSide& value) {
    return readWord(in, value, kConditionSideWords, StrategyCondition::SideNone);
}

std::istream& operator>>(std::istream& in, StrategyCondition::Compare& value) {
    return readWord(in, value, kCompareWords, StrategyCondition::CompareNone);
}

std::istream& operator>>(std::istream& in, StrategyCondition::Conditional& value) {
    return readWord(in, value, kConditionalWords, StrategyCondition::SCNone);
}

std::istream& operator>>(std::istream& in, AIStrategicObject::StrategicObjectType& value) {
    return readWord(in, value, kStrategicObjectWords, AIStrategicObject::SOTNone);
}

std::ostream& operator<<(std::ostream& out, AIStrategicObject::StrategicObjectType value) {
    return writeWord(out, value, kStrategicObjectWords);
}

std::istream& operator>>(std::istream& in, BotLodLevel& value) { return readWord(in, value, kLodLevelWords, BLLNone); }

std::istream& operator>>(std::istream& in, BAPStatementType& value) {
    return readWord(in, value, kStatementWords, BAPSTNone);
}

std::ostream& operator<<(std::ostream& out, BAPStatementType value) { return writeWord(out, value, kStatementWords); }

std::istream& operator>>(std::istream& in, LandingZoneDirection& value) {
    return readWord(in, value, kLandingZoneWords, LZUndefined);
}

std::ostream& operator<<(std::ostream& out, LandingZoneDirection value) {
    // The sentinel has no row in the table, so its word is written here. Reading "LZUndefined"
    // finds no match and thereby gives LZUndefined again, which closes the round trip.
    if (value == LZUndefined)
        return out << "LZUndefined";
    return writeWord(out, value, kLandingZoneWords);
}

std::istream& operator>>(std::istream& in, quor::gw::menu::RadioMessage& value) {
    // A misspelt message and an exhausted stream both give RMNone; they differ in the failbit,
    // which only the exhausted stream has set.
    return readWord(in, value, kRadioMessageWords, quor::gw::menu::RMNone);
}

std::istream& operator>>(std::istream& in, StatusMap::Status& value) {
    return readWord(in, value, kStatusWords, StatusMap::Unknown);
}

std::ostream& operator<<(std::ostream& out, StatusMap::Status value) {
    // Values outside the table's range are caught first and get a word instead of nothing.
    // "Unknown" has no row, so reading it falls back to StatusMap::Unknown. A row added to
    // kStatusWords beyond Neutral would need this upper bound moved, or it would never be printed.
    if (value < StatusMap::Owned || value > StatusMap::Neutral)
        return out << "Unknown";
    return writeWord(out, value, kStatusWords);
}

std::ostream& operator<<(std::ostream& out, InformationType value) {
    return writeWord(out, value, kInformationTypeWords);
}

std::ostream& operator<<(std::ostream& out, TemperatureTreeNode value) {
    return writeWord(out, value, kTemperatureNodeWords);
}

std::ostream& operator<<(std::ostream& out, CombatStrengthType value) {
    return writeWord(out, value, kCombatStrengthWords);
}

std::ostream& operator<<(std::ostream& out, StrategyCondition::CompareType value) {
    return writeWord(out, value, kCompareTypeWords);
}

std::ostream& operator<<(std::ostream& out, StrategyCondition::ConditionSide value) {
    return writeWord(out, value, kConditionSideWords);
}

std::ostream& operator<<(std::ostream& out, StrategyCondition::Compare value) {
    return writeWord(out, value, kCompareWords);
}

std::ostream& operator<<(std::ostream& out, StrategyCondition::Conditional value) {
    return writeWord(out, value, kConditionalWords);
}

std::ostream& operator<<(std::ostream& out, BotLodLevel value) { return writeWord(out, value, kLodLevelWords); }

// RMNone is 0 and has no row, so it is written as nothing, unlike LZUndefined, which gets its own
// word.
std::ostream& operator<<(std::ostream& out, quor::gw::menu::RadioMessage value) {
    return writeWord(out, value, kRadioMessageWords);
}

// The list is refilled from scratch, and when no number can be read it ends empty with the stream
// failed. The stream and the vector are both std types, so argument-dependent lookup does not find
// this overload; callers outside quor::gw::ai have to name it or bring it in with a
// using-declaration.
std::istream& operator>>(std::istream& in, std::vector<unsigned int>& values) {
    values.clear();
    unsigned int value;
    // A separator commits the list to another number: "10,20," stores 10 and 20, then this
    // extraction fails and the stream reports failure although both numbers are kept.
    while (in >> value) {
        values.push_back(value);
        if (!nextListElement(in))
            break;
    }
    return in;
}

std::istream& operator>>(std::istream& in, std::list<quor::tal2::Vec2>& points) {
    points.clear();
    float x, y;
    char separator;
    // Both coordinates must be read before a point is added. "1/2,3" adds (1, 2), then finds no
    // separator after the 3 and ends with the stream failed and the half point dropped.
    while (in >> x >> separator >> y) {
        points.emplace_back(x, y);
        if (!nextListElement(in))
            break;
    }
    return in;
}

// The word is taken off the stream first and parsed apart from it, so a malformed number sets no
// failbit and the words that follow stay in step.
std::istream& operator>>(std::istream& in, MapPos& position) {
    std::string word;
    in >> word;
    // These zeros are the result for each field the scan does not reach: "5/7" leaves z at 0, and
    // a word that starts with no number leaves all three.
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::sscanf(word.c_str(), "%f/%f/%f", &x, &y, &z);
    position.setX(MapPos::toCell(x));
    position.setY(MapPos::toCell(y));
    position.setZ(MapPos::toCell(z));
    return in;
}

}  // namespace quor::gw::ai
