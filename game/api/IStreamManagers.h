#pragma once
// The streams of a connection as the connection and the game server call them: the player actions (stream 0),
// the reliable game events (1), the ghosts (2) and the downloads (3), and the chat stream, which is no packet
// stream but hands its pieces to the game events. A connection gets its streams from the makers in
// streamManagerMakers; an empty maker is a program without that stream.
#include "game/api/IStreamManager.h"

namespace quor::gw {

class ChatFragmentEvent;
class GameEvent;
class GWPlayer;
class StreamableEvent;
struct InfoBuffer;

class IPlayerActionManager : public IStreamManager {
public:
    using BaseInterface = IStreamManager;
    static constexpr unsigned int IID = IID_IStreamManager;

    // The connection's player, whose action buffer received actions join; not owned.
    virtual void setPlayer(GWPlayer* player) = 0;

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
    // The next event received, which the caller then owns and deletes; null when none waits.
    virtual GameEvent* getNextRcvdEvent() = 0;

protected:
    ~IGameEventManager() = default;
};

class IGhostManager : public IStreamManager {
public:
    using BaseInterface = IStreamManager;
    static constexpr unsigned int IID = IID_IStreamManager;

    virtual void setPlayer(GWPlayer* player) = 0;
    // Prepares the ghosts of the next packet for the server's tick number.
    virtual void update(unsigned int tick) = 0;
    virtual InfoBuffer* getInfoBuffer() = 0;

protected:
    ~IGhostManager() = default;
};

class IDownloadManager : public IStreamManager {
public:
    using BaseInterface = IStreamManager;
    static constexpr unsigned int IID = IID_IStreamManager;

protected:
    ~IDownloadManager() = default;
};

// The chat stream of a connection, which owns it.
class IStringManager {
public:
    virtual ~IStringManager() = default;

    // The next piece of the oldest queued chat message, which the caller queues and deletes; null when
    // nothing is due.
    virtual ChatFragmentEvent* updateSendStream() = 0;
};

// How a connection makes its streams; each maker gives the caller the one reference (the chat stream itself),
// or null. The ghost
// stream's pools are made once, when a game server or client is created.
struct StreamManagerMakers {
    IPlayerActionManager* (*playerActions)() = nullptr;
    IGameEventManager* (*gameEvents)() = nullptr;
    IGhostManager* (*ghosts)() = nullptr;
    IStringManager* (*strings)() = nullptr;
    IDownloadManager* (*downloads)() = nullptr;
    void (*initGhostMemoryPools)() = nullptr;
};

// Filled by the streams' code as the program starts; tests put fakes in it.
extern StreamManagerMakers streamManagerMakers;

}  // namespace quor::gw
