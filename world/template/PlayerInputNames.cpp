/*
 * Maps player-input ids to their names and back through one table, searched row by row on each
 * call. Both writers rest on getPlayerInputName() and add the "c_" themselves; the reader compares
 * with the bare names.
 */
#include "world/template/PlayerInputNames.h"

#include <istream>
#include <ostream>
#include <string>

namespace quor::tal2::world {

namespace {

using namespace io;

struct NamedInput {
    PlayerInputMap id;
    const char* name;
};

// An id missing here has no name: the script text falls back to its number, the stream writer puts
// out nothing and the reader cannot produce it.
constexpr NamedInput kNames[] = {
    {PIYaw, "PIYaw"},
    {PIPitch, "PIPitch"},
    {PIRoll, "PIRoll"},
    {PIThrottle, "PIThrottle"},
    {PIMouseLookX, "PIMouseLookX"},
    {PIMouseLookY, "PIMouseLookY"},
    {PICameraX, "PICameraX"},
    {PICameraY, "PICameraY"},
    {PIFire, "PIFire"},
    {PIAction, "PIAction"},
    {PIUse, "PIUse"},
    {PIMouseLook, "PIMouseLook"},
    {PIWalk, "PIWalk"},
    {PIRun, "PIRun"},
    {PIMenuSelect1, "PIMenuSelect1"},
    {PIMenuSelect2, "PIMenuSelect2"},
    {PIMenuSelect3, "PIMenuSelect3"},
    {PIMenuSelect4, "PIMenuSelect4"},
    {PIMenuSelect5, "PIMenuSelect5"},
    {PIMenuSelect6, "PIMenuSelect6"},
    {PIMenuSelect7, "PIMenuSelect7"},
    {PIMenuSelect8, "PIMenuSelect8"},
    {PIMenuSelect9, "PIMenuSelect9"},
    {PIAltFire, "PIAltFire"},
    {PIReload, "PIReload"},
    {PIDrop, "PIDrop"},
    {PIToggleCameraMode, "PIToggleCameraMode"},
    {PIToggleCamera, "PIToggleCamera"},
    {PILie, "PILie"},
    {PICrouch, "PICrouch"},
    {PISayAll, "PISayAll"},
    {PISayTeam, "PISayTeam"},
    {PINextItem, "PINextItem"},
    {PIPrevItem, "PIPrevItem"},
    {PICommunication, "PICommunication"},
    {PIMap, "PIMap"},
    {PIZoomMap, "PIZoomMap"},
    {PINone, "PINone"},
};

}  // namespace

// Takes a plain int, so a number that is no PlayerInputMap value can be asked for too and gives
// null.
const char* getPlayerInputName(int id) {
    for (const NamedInput& entry : kNames)
        if (entry.id == id)
            return entry.name;
    return nullptr;
}

// Id 4, for example, gives "c_PIMouseLookX".
std::string playerInputScriptText(PlayerInputMap id) {
    if (const char* name = getPlayerInputName(id))
        return std::string("c_") + name;
    return std::to_string(static_cast<int>(id));
}

std::ostream& operator<<(std::ostream& out, PlayerInputMap id) {
    if (const char* name = getPlayerInputName(id))
        out << "c_" << name;
    return out;
}

std::istream& operator>>(std::istream& in, PlayerInputMap& id) {
    std::string word;
    in >> word;
    // Set before the search, so an unknown or empty word leaves -1. An unknown word does not make
    // the stream fail; callers have to look at the id.
    id = static_cast<PlayerInputMap>(-1);
    for (const NamedInput& entry : kNames)
        if (word == entry.name)
            id = entry.id;
    return in;
}

}  // namespace quor::tal2::world
