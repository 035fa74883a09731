#pragma once
// The streams of a connection as the connection and the game server call them: the player actions (stream 0),
// the reliable game events (1), the ghosts (2) and the downloads (3), and the chat stream, which is no packet
// stream but hands its pieces to the game events. A connection gets its streams from the makers in
// streamManagerMakers; an empty maker is a program without that stream.
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "game/api/ChatMessage.h"
#include "game/api/GamePlayMode.h"
#include "game/api/IStreamManager.h"

#include <string>
#include <utility>
#include <vector>
namespace quor::tal2::io {
struct NetworkableDescriptor;
struct NetworkableStateMask;
}  // namespace quor::tal2::io
namespace quor::tal2::fx {
class IFont;
}

namespace quor::gw {

class ChatFragmentEvent;
class DownloadManagerEvent;
class GameEvent;
class GWPlayer;
class PlayerAction;
struct GhostObject;
class StreamableEvent;
struct InfoBuffer;

class IPlayerActionManager : public IStreamManager {
public:
    using BaseInterface = IStreamManager;
    static constexpr unsigned int IID = IID_IStreamManager;

    // The connection's player, whose action buffer received actions join; not owned.
    virtual void setPlayer(GWPlayer* player) = 0;
    // The client's action of the tick; every packet carries the three newest.
    virtual void add(PlayerAction& action) = 0;

protected:
    ~IPlayerActionManager() = default;
};

class IGameEventManager : public IStreamManager {
public:
    using BaseInterface = IStreamManager;
    static constexpr unsigned int IID = IID_IStreamManager;

    // Queues a copy made by the maker of the event's type; false (logged) for a type without one. The caller
    // keeps its event.
    virtual bool addEvent(const StreamableEvent& event) = 0;
    // Queues the event itself, which the stream then owns; false for null.
    virtual bool addEventToSendQueue(StreamableEvent* event) = 0;
    // The next event received, which the caller then owns and deletes; null when none waits.
    virtual GameEvent* getNextRcvdEvent() = 0;

    // Builders: each fills one event from the event pool and queues it; false when nothing was queued. Texts
    // are cut to what their events hold.
    bool destroyPlayer(unsigned char playerId);
    bool destroyObject(unsigned short networkId);
    bool createObject(unsigned int templateId, unsigned short networkId, bool placed, const quor::tal2::Vec3& position,
        quor::tal2::Vec3 rotation);
    // Count objects of the template under consecutive ids; a count outside 0 to 15 cannot travel (false).
    bool createMultipleObjects(unsigned int templateId, unsigned short firstNetworkId, int count);
    // The player as a client learns it; remote is clear only in the copy for the player's own client.
    bool createPlayer(GWPlayer* player, bool remote);
    // The level to load and its settings, then the session text; true only when both events were queued.
    bool sendLevelPath(const std::string& levelPath, const std::string& startupScript, const std::string& session,
        unsigned char timeAllowedOutsideWorld, unsigned char nameTagDistance, unsigned short nameTagDistanceScope,
        unsigned char scriptCheck, unsigned short ticketsTeam1, unsigned short ticketsTeam2,
        unsigned char minNrOfPlayers, GamePlayMode mode, unsigned int timeLimit);
    // The game application's only: a client's join request, and a remote-console command (at most 63
    // characters, else false) with the remote-admin password (cut to 8).
    bool createPlayerRequest(const std::string& name, int team);
    bool execRemoteCommand(const std::string& password, const std::string& command);

protected:
    ~IGameEventManager() = default;
};

class IGhostManager : public IStreamManager {
public:
    using BaseInterface = IStreamManager;
    static constexpr unsigned int IID = IID_IStreamManager;
    using ChangedMasks = std::vector<std::pair<const quor::tal2::io::NetworkableDescriptor*,
        quor::tal2::io::NetworkableStateMask>>;

    virtual void setPlayer(GWPlayer* player) = 0;
    // Prepares the ghosts of the next packet for the server's tick number.
    virtual void update(unsigned int tick) = 0;
    virtual InfoBuffer* getInfoBuffer() = 0;

    // The server's side. A descriptor's ghost, made or refreshed (a pending removal is cancelled): a new one
    // goes out first and whole; a negative priority makes a new ghost static. keepHigher keeps an existing
    // priority above the new one. Null when no ghost id is free.
    virtual GhostObject* ghostObject(quor::tal2::io::NetworkableDescriptor* descriptor, float priority,
        bool keepHigher) = 0;
    // The client drops the descriptor's ghost, when it has one.
    virtual void removeGhostObject(quor::tal2::io::NetworkableDescriptor* descriptor) = 0;
    // Every ghost but the static ones is to be removed; the scoping that follows keeps the relevant ones.
    virtual void resetGhostStates() = 0;
    // The frame's changed state of the descriptors, for their ghosts.
    virtual void updateStateMasks(const ChangedMasks& changes) = 0;
    // Objects the client has confirmed it made: their ghosts may go out although their info forces no id.
    virtual void addGhostable(unsigned short networkId) = 0;
    virtual void removeGhostable(unsigned short networkId) = 0;
    // Before each packet while the client is in the game: the player's control object and newest action.
    virtual bool updatePlayerControlObject(GWPlayer* player, int tick) = 0;
    // A map restart: every ghost goes.
    virtual void reset() = 0;
    // Each scoped ghost's priority as text at its object, for objects in front of the camera (the server
    // program draws nothing).
    virtual void renderPriorities(quor::tal2::fx::IFont* font, quor::tal2::Mat4& camera, float minCosine) = 0;
    // The special-event bit of the control-object record: the server sets it, the client reads and clears
    // it after each block.
    virtual void setSpecialEventFlag(bool on) = 0;
    virtual bool getSpecialEventFlag() const = 0;

protected:
    ~IGhostManager() = default;
};

class IDownloadManager : public IStreamManager {
public:
    using BaseInterface = IStreamManager;
    static constexpr unsigned int IID = IID_IStreamManager;

    // The next item received whole, which the caller then owns and deletes; null when none waits.
    virtual DownloadManagerEvent* getNextRcvdEvent() = 0;

protected:
    ~IDownloadManager() = default;
};

// The chat stream of a connection, which owns it.
class IStringManager {
public:
    virtual ~IStringManager() = default;

    // Queues a message (its text cut to 63 characters); false when 4 wait already (16 for messages without a
    // speaker). In the game application a refusal starts the choke notice.
    virtual bool addStringMsg(const std::string& text, SayTarget target, int playerId, bool noSpeaker,
        bool serverMessage) = 0;
    // The next piece of the oldest queued chat message, which the caller queues and deletes; null when
    // nothing is due.
    virtual ChatFragmentEvent* updateSendStream() = 0;
    // A received piece; a message made whole goes to the current game's handleChatMessage, with the player id
    // given (the sending connection's on the server) unless that is -1. False for a refused piece.
    virtual bool processReceivedEvent(ChatFragmentEvent* piece, int playerId) = 0;
    // The local player's message.
    virtual bool say(const std::string& text, SayTarget target) = 0;
    // Whether the choke notice shows: for 10 seconds after a refusal, never on a server.
    virtual bool shouldDisplayChokeMessage() = 0;
};

// The end of a connection a stream is made for: only the server's end reads the client's input.
enum class ConnectionEnd { Client, Server };

// How a connection makes its streams; each maker gives the caller the one reference (the chat stream itself),
// or null. The ghost
// stream's pools are made once, when a game server or client is created.
struct StreamManagerMakers {
    IPlayerActionManager* (*playerActions)(ConnectionEnd) = nullptr;
    IGameEventManager* (*gameEvents)() = nullptr;
    IGhostManager* (*ghosts)() = nullptr;
    IStringManager* (*strings)() = nullptr;
    IDownloadManager* (*downloads)() = nullptr;
    void (*initGhostMemoryPools)() = nullptr;
};

// Filled by the streams' code as the program starts; tests put fakes in it.
extern StreamManagerMakers streamManagerMakers;

}  // namespace quor::gw
