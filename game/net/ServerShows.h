#pragma once
// What a listen server shows its host directly (the game's forms in client/, the server program's in server/,
// where there is no local player and nothing is shown).
namespace quor::tal2::world {
class IPlayer;
}

namespace quor::gw {

// The local player's hit indicator: sector 0 to 7, ratio 0 to 0.75.
void showLocalHit(int sector, float ratio);
// A capture-the-flag message of the game-play display about the player.
void showFlagMessage(int message, quor::tal2::world::IPlayer* player);

}  // namespace quor::gw
