#pragma once
// The local player's requests to the server. The client decides nothing: each request goes to the server as a
// game event (chat lines through the connection's chat stream), only while connected, and the player's team,
// spawn, kit, name and the votes change when the server's own events come back.
#include <string>

namespace quor::gw {

class ClientConnection;
class GWPlayer;
class InfoBuffer;
class StreamableEvent;

class ClientRequests {
public:
    // The event queued on the connection; false unconnected or refused.
    bool send(ClientConnection* connection, const StreamableEvent& event) const;

    bool suicide(ClientConnection* connection) const;
    // Only for the local player, and only for a team (-1: none) or a spawn group (0: none).
    void setTeam(ClientConnection* connection, GWPlayer* local, GWPlayer* player, int team) const;
    void setSpawnGroup(ClientConnection* connection, GWPlayer* local, GWPlayer* player, int group) const;
    // The server changes the kit of the connection's player.
    void changeKit(ClientConnection* connection, unsigned char kit) const;
    void teamKillForgive(ClientConnection* connection) const;
    void teamKillPunish(ClientConnection* connection) const;
    // A ballot of state 3 of the vote kind; by name, false for a name no player has.
    bool vote(ClientConnection* connection, int kind, int choice) const;
    bool vote(ClientConnection* connection, int kind, const std::string& playerName) const;
    void radio(ClientConnection* connection, GWPlayer* local, int messageId, bool team) const;
    // False when the local player has the name already or the client is unconnected.
    bool changeName(ClientConnection* connection, GWPlayer* local, bool online, const std::string& name) const;
    // The local player's chat line, echoed in the info buffer once the chat stream takes it.
    void sayTeam(ClientConnection* connection, GWPlayer* local, InfoBuffer& info, const std::string& text) const;
    void sayAll(ClientConnection* connection, GWPlayer* local, InfoBuffer& info, const std::string& text) const;
};

}  // namespace quor::gw
