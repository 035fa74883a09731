// The game server's parts wired to each other. A part may be given one declared after it: each only keeps
// the reference until the server runs.
#include "game/net/server/GameServerParts.h"

namespace quor::gw {

// Builds the parts in one pass and ties them into a graph of references, which may run in circles:
// deaths is given objects, and objects is given deaths. Members are built in the order the struct
// declares them, whatever the order written here, so deaths receives status and score finished but
// triggers, vehicles, combat, players and kicks not yet built. A part's constructor must therefore
// not call into a part declared later. Destruction runs the other way, from authority back to
// settings, so a destructor must not use a later part either. A new part needs its place in the
// struct chosen with both in mind.
GameServerParts::GameServerParts(GameState& game, const TeamNames& names, ScoutView& scoutView,
    ServerPlayerTicks::InputQueues& localInputs, unsigned char* mapVotes)
    : connections(network, settings), scoping(connections), chat(connections, display, game), status(game, connections),
      serverRound(game, settings, round), score(status, connections, game, round),
      ruleSettings(game, settings, round, network, connections),
      deaths({game, settings, round, serverRound, status, score, triggers, objects, vehicles, combat, players, kicks}),
      objects(connections, deaths), kicks(connections, network, chat, deaths, players),
      services(connections, kicks, objects, triggers, display, scoutView, game, settings),
      vehicles(connections, display, game, objects, services), triggers(connections, vehicles, game, settings),
      combat(status, settings, connections, score, services, deaths, vehicles), explosions(combat, settings),
      contacts(combat, explosions, status, settings, debugLines),
      spawns({game, settings, status, connections, kicks, objects, vehicles, triggers}),
      ticks(localInputs, status, connections, triggers), votes(connections, chat, display, kicks, settings, mapVotes),
      players({game, settings, round, serverRound, connections, network, display, chat, objects, deaths, vehicles,
          votes, ticks}),
      restart({game, settings, round, serverRound, status, connections, network, ruleSettings, display, deaths,
          vehicles, triggers, objects}),
      rules({game, names, settings, round, serverRound, status, connections, restart, players, spawns, combat,
          explosions, deaths, kicks}),
      relays({game, network, connections, players, display, chat, votes}),
      join({game, settings, round, session, status, connections, players, relays}),
      dispatch({game, network, connections, join, players, relays, services, deaths}),
      packets({game, network, connections, scoping, join, players, dispatch, ticks}),
      authority(combat, services, objects, settings) {}

}  // namespace quor::gw
