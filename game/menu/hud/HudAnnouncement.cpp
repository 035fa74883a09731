/*
 * Goes from the root's sound object through its first performance to the numbered patch and plays
 * it; when the performance has no such patch nothing sounds, yet the answer is still true.
 */
#include "game/menu/hud/HudAnnouncement.h"

#include "game/api/GwMenu.h"
#include "sound/api/IPerformance.h"
#include "world/api/ISoundObject.h"

namespace quor::gw::menu {

bool playAnnouncement(GwMenu* root, int soundKind, int patch) {
    tal2::world::ISoundObject* object = root ? root->getSoundObject(soundKind) : nullptr;
    if (!object || !root->getHudInitialised())
        return false;
    IPerformance* performance = object->getPerformance(0);
    if (!performance)
        return false;
    if (ISoundPatch* found = performance->getSoundPatch(static_cast<unsigned int>(patch)))
        found->play();
    return true;
}

}  // namespace quor::gw::menu
