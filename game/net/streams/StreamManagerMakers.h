#pragma once
// Puts the makers of the player-action, game-event, chat and download streams into streamManagerMakers, so
// that every connection made from then on gets them; the ghost stream's maker is left as it is.
namespace quor::gw {

struct StreamManagerMakers;

void installStreamManagers(StreamManagerMakers& makers);

}  // namespace quor::gw
