#pragma once
// The enumerations of the game objects that scripts write as words, and their text forms: HUD
// ammunition displays, crosshairs, vehicle categories and types, tool tips, kit types, soldier
// animation-state flags and camera-shake triggers.
//
// Each reader takes one blank-delimited word; a prefixed word and the bare word both read ("VCSea",
// "Sea"), compared with letter case (camera-shake triggers alone without). An unknown word gives the
// type's value for none and leaves the stream good: those readers never fail. The animation flags and
// the camera-shake triggers have no such value: an unknown word leaves the destination as it was and
// fails the stream, so a console command refuses it. The writers write the prefixed word ("TT" and the
// model word for tool tips); a value without a word writes "Unknown" for the ammunition types and bars,
// crosshairs, vehicle categories and tool tips (which their readers map back to the same value), and
// nothing for the others.
#include <iosfwd>

namespace quor::gw {

enum KitType : int {
    KTScout = 0,
    KTAssault = 1,
    KTAT = 2,
    KTMedic = 3,
    KTEngineer = 4,
    KTRocketPack = 5,
    KTNoKit = 6,
};

// Also reads the digits "0" to "5".
std::istream& operator>>(std::istream& in, KitType& type);
std::ostream& operator<<(std::ostream& out, KitType type);

}  // namespace quor::gw

namespace quor::tal2::world {

enum AmmoType : int {
    ATNone = 0,
    ATAmmoBar = 1,
    ATIcon = 2,
    ATIconAndStrengthBar = 3,
    ATIconAndReloadBar = 4,
    ATIconNoText = 5,
    ATIconAndHeatBar = 6,
    ATUnknown = 7,
};

enum AmmoBar : int {
    ABNone = 0,
    ABAmmoBarOnly = 1,
    ABAmmoBarHeatBar = 2,
    ABAmmoBarReloadBar = 3,
    ABHeatBarOnly = 4,
    ABReloadBarOnly = 5,
    ABIconOnly = 6,
    ABUnknown = 7,
};

enum CrossHairType : int {
    CHTNone = 0,
    CHTIcon = 1,
    CHTCrossHair = 2,
    CHTUnknown = 3,
};

enum VehicleCategory : int {
    VCLand = 0,
    VCSea = 1,
    VCAir = 2,
    VCUnknown = 3,
};

enum VehicleType : int {
    VTHeavyTank = 0,
    VTLightTank = 1,
    VTArtillery = 2,
    VTApc = 3,
    VTScoutCar = 4,
    VTFighter = 5,
    VTDiveBomber = 6,
    VTBomber = 7,
    VTAAGun = 8,
    VTStationaryMG = 9,
    VTDestroyer = 10,
    VTBattleship = 11,
    VTCarrier = 12,
    VTSubmarine = 13,
    VTLcvp = 14,
    VTDefGun = 15,
    VTLevelBomber = 16,
    VTArmoredCar = 17,
    VTTankHunter = 18,
    VTATGun = 19,
    VTNoType = 20,
};

// One value per vehicle model that shows a tool tip (0 to 46), read as "TT" and the model word or the
// bare model word; 47 for none.
enum ToolTipType : int {
    TTNoToolTip = 47,
};

// The flag bits of a soldier's animation states.
enum AsmFlags : int {
    AsmHideWeapon = 0x02,
    AsmLockFreeLook = 0x04,
    AsmIsSwimming = 0x08,
    AsmIsClimbing = 0x10,
    AsmIsCrouching = 0x20,
    AsmIsLying = 0x40,
    AsmIsJumping = 0x80,
};

enum CameraShakeTriggers : int {
    CstNoShake = -1,
    CstExplosion = 0,
    CstMachinegun = 1,
    CstHitShake = 2,
    CstDieShake = 3,
};

std::istream& operator>>(std::istream& in, AmmoType& type);
std::istream& operator>>(std::istream& in, AmmoBar& bar);
std::istream& operator>>(std::istream& in, CrossHairType& type);
std::istream& operator>>(std::istream& in, VehicleCategory& category);
std::istream& operator>>(std::istream& in, VehicleType& type);
std::istream& operator>>(std::istream& in, ToolTipType& type);
// Also reads the digits "1" to "7" (bits 0x02 to 0x80).
std::istream& operator>>(std::istream& in, AsmFlags& flag);
std::istream& operator>>(std::istream& in, CameraShakeTriggers& trigger);

std::ostream& operator<<(std::ostream& out, AmmoType type);
std::ostream& operator<<(std::ostream& out, AmmoBar bar);
std::ostream& operator<<(std::ostream& out, CrossHairType type);
std::ostream& operator<<(std::ostream& out, VehicleCategory category);
std::ostream& operator<<(std::ostream& out, ToolTipType type);
// The reader's word for every type, VTDefGun (15) included, so a template of that type reads back.
std::ostream& operator<<(std::ostream& out, VehicleType type);
std::ostream& operator<<(std::ostream& out, CameraShakeTriggers trigger);
// The flag's first word ("IsCrouching"); nothing for a value that is not one flag.
std::ostream& operator<<(std::ostream& out, AsmFlags flag);

}  // namespace quor::tal2::world
