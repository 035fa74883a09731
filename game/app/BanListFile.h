#pragma once
// The game server's address bans across restarts: "Settings/banlist.con" holds one
// `admin.addAddressToBanList` line per permanent or timed ban, in the server's order, and hosting runs it
// to add them again. The game server asks for it after every change of its bans.
namespace quor::gw {

class SetupPartsInUse;

// Rewrites the file, at the settings folders in use, from the running game server's bans (an empty list leaves
// an empty file). False, leaving the file as it is, without a game server, while it has no network server, or
// when the file cannot be made. A ban entry whose words a script line cannot carry (ScriptSafeText.h) is left
// out, with an error record.
bool storeBanList(const SetupPartsInUse& parts);

}  // namespace quor::gw
