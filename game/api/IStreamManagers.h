#pragma once
// The streams of a connection as the connection and the game server call them: the player actions (stream 0),
// the reliable game events (1), the ghosts (2) and the downloads (3), and the chat stream, which is no packet
// stream but hands its pieces to the game events. A connection gets its streams from the makers in
// streamManagerMakers; an empty maker is a program without that stream.
#include "core/Matrix4.h"
#include "game/api/IStreamManager.h"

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
class GameEvent;
class GWPlayer;
struct GhostObject;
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
