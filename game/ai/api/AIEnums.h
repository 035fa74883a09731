#pragma once
// The AI's enumerations that scripts and the strategic-area file write as words (AIWords.h reads and writes
// them). Each belongs to its part of the AI; the values are fixed by the words' tables.
#include "game/ai/api/AISettingsTypes.h"

namespace quor::gw::ai {

// A bot's level of detail.
enum BotLodLevel : int {
    BLLFull = 0,
    BLLMedium = 1,
    BLLLight = 2,
    BLLNone = 3,
};

// The pose a bot asks of its soldier.
enum SoldierPose : int {
    SPNone = 0,
    SPStanding = 1,
    SPCrouching = 2,
    SPLying = 3,
};

// The plan statement types; BAPSTNone is none.
enum BAPStatementType : int {
    BAPSTParallel = 0,
    BAPSTSerial = 1,
    BAPSTPlanEnd = 2,
    BAPSTIf = 3,
    BAPSTWait = 4,
    BAPSTWhile = 5,
    BAPSTAimAt = 6,
    BAPSTMoveTo = 7,
    BAPSTMoveToDirection = 8,
    BAPSTMoveToObject = 9,
    BAPSTTrigger = 10,
    BAPSTTriggerContinously = 11,
    BAPSTIdle = 12,
    BAPSTResetControls = 13,
    BAPSTInfoWrapper = 14,
    BAPSTAimingWrapper = 15,
    BAPSTFinishedWrapper = 16,
    BAPSTWeaponWrapper = 17,
    BAPSTSense = 18,
    BAPSTLookAt = 19,
    BAPSTTurn = 20,
    BAPSTRoll3d = 21,
    BAPSTSoldierPose = 22,
    BAPSTUpdateVehicle = 23,
    BAPSTChangeWeapon = 24,
    BAPSTICChangeVehicle = 25,
    BAPSTICScout = 26,
    BAPSTICTurnLock = 27,
    BAPSTEvaluate = 28,
    BAPSTNotifyBot = 29,
    BAPSTPhysicsEnable = 30,
    BAPSTNone = 31,
};

// The nodes of the strategic temperature tree; TTNNone for an unknown word.
enum TemperatureTreeNode : int {
    TTNTop = 0,
    TTNDynamic = 1,
    TTNStatic = 2,
    TTNFriendly = 3,
    TTNHostile = 4,
    TTNTactical = 5,
    TTNStrategic = 6,
    TTNFriendGroundAndNaval = 7,
    TTNHostileGroundAndNaval = 8,
    TTNFriendArtillery = 9,
    TTNHostileArtillery = 10,
    TTNFriendGround = 11,
    TTNFriendNaval = 12,
    TTNFriendAir = 13,
    TTNHostileGround = 14,
    TTNHostileAir = 15,
    TTNHostileNaval = 16,
    TTNFriendGroundFixed = 17,
    TTNFriendGroundMobile = 18,
    TTNFriendNavalFixed = 19,
    TTNFriendNavalMobile = 20,
    TTNFriendAirFixed = 21,
    TTNFriendAirMobile = 22,
    TTNHostileGroundFixed = 23,
    TTNHostileGroundMobile = 24,
    TTNHostileNavalFixed = 25,
    TTNHostileNavalMobile = 26,
    TTNHostileAirFixed = 27,
    TTNHostileAirMobile = 28,
    TTNDefensivePos = 29,
    TTNTopography = 30,
    TTNEditors = 31,
    TTNFixedWeapons = 32,
    TTNAirfield = 33,
    TTNProduction = 34,
    TTNRadar = 35,
    TTNTransportation = 36,
    TTNControlPoint = 37,
    TTNSupplies = 38,
    TTNSuppliesRepair = 39,
    TTNSuppliesAmmunition = 40,
    TTNNone = -1,
};

// The combat strength classes of kits and weapons; the number of types means all.
enum CombatStrengthType : int {
    CSTInfantry = 0,
    CSTLightArmour = 1,
    CSTHeavyArmour = 2,
    CSTNavalArmour = 3,
    CSTSubmarine = 4,
    CSTAir = 5,
    CSTNumberOfTypes = 6,
};

// Where landing craft beach on a landing zone.
enum LandingZoneDirection : int {
    LZXMin = 0,
    LZZMin = 1,
    LZXMax = 2,
    LZZMax = 3,
    LZUndefined = 4,
};

// The kinds of a strategy condition.
struct StrategyCondition {
    enum ConditionStrength : int {
        Required = 0,
        RequiredPositive = 1,
        RequiredNegative = 2,
        Advisory = 3,
        AdvisoryPositive = 4,
        AdvisoryNegative = 5,
        CSNone = 6,
    };
    enum CompareType : int {
        Crisp = 0,
        Fuzzy = 1,
        FuzzySqr = 2,
        CTNone = 3,
    };
    enum ConditionSide : int {
        Friendly = 0,
        Enemy = 1,
        Both = 2,
        SideNone = 3,
    };
    enum Compare : int {
        Equal = 0,
        EqualGreater = 1,
        EqualSmaller = 2,
        Quotient = 3,
        QuotientGreater = 4,
        QuotientSmaller = 5,
        Difference = 6,
        DifferenceGreater = 7,
        DifferenceSmaller = 8,
        CompareNone = 9,
    };
    enum Conditional : int {
        SCCarrier = 0,
        SCHeavyNaval = 1,
        SCLCVP = 2,
        SCNaval = 3,
        SCBomber = 4,
        SCFighter = 5,
        SCAntiAir = 6,
        SCAir = 7,
        SCInfantry = 8,
        SCArtillery = 9,
        SCAntiTank = 10,
        SCHeavyAttack = 11,
        SCFastAttack = 12,
        SCSecurity = 13,
        SCAverageStrategicStrength = 14,
        SCAttackStrategicStrength = 15,
        SCDefenceStrategicStrength = 16,
        SCTicket = 17,
        SCControlPoint = 18,
        SCTime = 19,
        SCStartTime = 20,
        SCAttacks = 21,
        SCDefences = 22,
        SCNumberOfFriendlyAreas = 23,
        SCNumberOfNeutralAreas = 24,
        SCNumberOfHostileAreas = 25,
        SCFlank = 26,
        SCBase = 27,
        SCClose = 28,
        SCCentre = 29,
        SCRemote = 30,
        SCRoute = 31,
        SCBridge = 32,
        SCNorth = 33,
        SCWest = 34,
        SCSouth = 35,
        SCEast = 36,
        SCFrontFlank = 37,
        SCFrontBase = 38,
        SCFrontClose = 39,
        SCFrontCentre = 40,
        SCFrontRemote = 41,
        SCFrontNeutral = 42,
        SCFront = 43,
        SCSafe = 44,
        SCEnemyObject = 45,
        SCUnReachable = 46,
        SCUnitConstant = 47,
        SCNone = 48,
    };
};

// The kinds of a strategic object: bit numbers of its type flags.
struct AIStrategicObject {
    enum StrategicObjectType : int {
        SOTFlank = 1,
        SOTCentre = 2,
        SOTBase = 3,
        SOTClose = 4,
        SOTRemote = 5,
        SOTAirSpawner = 6,
        SOTLandSpawner = 7,
        SOTNavalSpawner = 8,
        SOTSoldierSpawner = 9,
        SOTStrongPoint = 10,
        SOTChokePoint = 11,
        SOTBridge = 12,
        SOTAirField = 13,
        SOTSupplyPoint = 14,
        SOTRoute = 15,
        SOTControlPoint = 16,
        SOTNorth = 17,
        SOTWest = 18,
        SOTSouth = 19,
        SOTEast = 20,
        SOTFront = 22,
        SOTSafe = 23,
        SOTEnemy = 24,
        SOTNeutral = 26,
        SOTNone = 27,
    };
};

// An area's status as a side sees it.
struct StatusMap {
    enum Status : int {
        Owned = 0,
        Hostile = 1,
        Neutral = 2,
        Unknown = 3,
    };
};

}  // namespace quor::gw::ai
