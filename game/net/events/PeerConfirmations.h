#pragma once
// What a reliable event does once the peer has it: the game's connection to that peer may ghost the networkable
// the event told of, or knows the peer has reset.

namespace quor::gw {

class IGameNetworked;

// The networked game (server or client); null without one.
IGameNetworked* networkedGame();
// The event manager's context: the peer connection's id; -1 without one.
int connectionOf(void* context);
// The game's confirmGhost for the peer; nothing without a networked game.
void confirmGhostTo(void* connectionContext, unsigned short networkId);

}  // namespace quor::gw
