#pragma once
// Plays a patch of one of the root menu's sound objects as the HUD's announcements do: once the HUD has been
// initialised, through the object's first performance. False when there is no performance to play it with.
namespace quor::gw::menu {

bool playAnnouncement(int soundKind, int patch);

}  // namespace quor::gw::menu
