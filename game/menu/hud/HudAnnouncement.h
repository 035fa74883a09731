#pragma once
// Plays a patch of one of the given root menu's sound objects as the HUD's announcements do: once the HUD has been
// initialised, through the object's first performance. False when there is no performance to play it with (or no
// root).
namespace quor::gw {

class GwMenu;

namespace menu {

bool playAnnouncement(GwMenu* root, int soundKind, int patch);

}  // namespace menu

}  // namespace quor::gw
