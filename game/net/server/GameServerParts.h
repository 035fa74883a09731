#pragma once
// GameServerParts: the game server's parts, owned by value and given each other as constructor arguments: the
// settings, the network with its connections, sessions, scoping and datagrams, the join and the events a
// client sends, the community (chat, votes, kicks, display), the round with its status, rules and restarts,
// and the battle (players, spawns, vehicles, triggers, objects, damage, contacts, explosions, deaths). The
// authority that the world asks comes last, so it goes first.
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerAuthority.h"
#include "game/net/server/ServerChat.h"
#include "game/net/server/ServerCombat.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerContacts.h"
#include "game/net/server/ServerDeaths.h"
#include "game/net/server/ServerDebugLines.h"
#include "game/net/server/ServerDispatch.h"
#include "game/net/server/ServerDisplay.h"
#include "game/net/server/ServerExplosions.h"
#include "game/net/server/ServerJoin.h"
#include "game/net/server/ServerKicks.h"
#include "game/net/server/ServerNetwork.h"
#include "game/net/server/ServerObjects.h"
#include "game/net/server/ServerPackets.h"
#include "game/net/server/ServerPlayerServices.h"
#include "game/net/server/ServerPlayerSpawns.h"
#include "game/net/server/ServerPlayerTicks.h"
#include "game/net/server/ServerPlayers.h"
#include "game/net/server/ServerRelays.h"
#include "game/net/server/ServerRestart.h"
#include "game/net/server/ServerRound.h"
#include "game/net/server/ServerRuleSettings.h"
#include "game/net/server/ServerRules.h"
#include "game/net/server/ServerScoping.h"
#include "game/net/server/ServerScore.h"
#include "game/net/server/ServerSession.h"
#include "game/net/server/ServerStatus.h"
#include "game/net/server/ServerTriggers.h"
#include "game/net/server/ServerVehicles.h"
#include "game/net/server/ServerVotes.h"

namespace quor::gw {

class ScoutView;
class TeamNames;

struct GameServerParts {
    // The game's shared state, soldier names, scout view, local input queues and map tally, which the game
    // base holds.
    GameServerParts(GameState& game, const TeamNames& names, ScoutView& scoutView,
        ServerPlayerTicks::InputQueues& localInputs, unsigned char* mapVotes);
    GameServerParts(const GameServerParts&) = delete;
    GameServerParts& operator=(const GameServerParts&) = delete;

    GameServerSettings settings;
    // Set again by every init.
    GameServerRoundSettings round;

    ServerNetwork network;
    ServerSession session;
    ServerConnections connections;
    ServerScoping scoping;
    ServerDisplay display;
    ServerDebugLines debugLines;
    ServerChat chat;
    ServerStatus status;
    ServerRound serverRound;
    ServerScore score;
    ServerRuleSettings ruleSettings;

    ServerDeaths deaths;
    ServerObjects objects;
    ServerKicks kicks;
    ServerPlayerServices services;
    ServerVehicles vehicles;
    ServerTriggers triggers;
    ServerCombat combat;
    ServerExplosions explosions;
    ServerContacts contacts;
    ServerPlayerSpawns spawns;
    ServerPlayerTicks ticks;
    ServerVotes votes;
    ServerPlayers players;

    ServerRestart restart;
    ServerRules rules;
    ServerRelays relays;
    ServerJoin join;
    ServerDispatch dispatch;
    ServerPackets packets;
    ServerAuthority authority;
};

}  // namespace quor::gw
