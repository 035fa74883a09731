#pragma once
// ServerScoping: which replicated objects each client is sent and with what priority, and the frame's changed
// state of them: the state masks, the scopable descriptors scoping looks at, and the descriptors with more
// groups than a mask holds, reported once each; the ghost managers' confirmations and registrations.
#include "core/Matrix4.h"
#include "game/net/server/ServerConnectionMap.h"
#include "io/net/NetworkableStateMask.h"

#include <set>
#include <vector>

namespace quor::tal2::fx {
class IFont;
}
namespace quor::tal2::world {
class IObject;
}

namespace quor::gw {

class GWPlayer;
class ServerConnections;
struct InfoBuffer;

class ServerScoping {
public:
    explicit ServerScoping(ServerConnections& connections) : mConnections(connections) {}

    // 0 for the viewer's own objects and beyond the range; otherwise being in view and nearness (together at least
    // 1), speed and being a projectile add up, times the base priority (a tenth of it for a free camera).
    static float calculateObjectPriority(quor::tal2::io::NetworkableDescriptor* descriptor, float viewThreshold,
        GWPlayer* player, const quor::tal2::Mat4& camera, const quor::tal2::Vec3& speed, float range,
        float rangeSquared);
    // The relevant scopables in range of the camera, and team mates' and flag carriers' vehicles (0.03,
    // forced); false without a player or ghost manager.
    bool getRelevantObjects(ClientConnection& connection, const quor::tal2::Mat4& camera, float range) const;
    // The connection's ghosts scoped afresh from its player's camera, within the setup's view distance.
    void updateGhostManager(ClientConnection& connection) const;
    // The connection's player's control object, from the first tick on.
    static void followControlObject(ClientConnection& connection, int tick);
    // A new scopable offered to every joined connection that sees it.
    void addScopableGhost(quor::tal2::io::NetworkableDescriptor* descriptor);
    static void addStaticGhosts(ClientConnection& connection);
    void addStaticGhost(quor::tal2::io::NetworkableDescriptor* descriptor);
    // Every connection forgets it, and so does the frame's state.
    void removeGhost(quor::tal2::io::NetworkableDescriptor* descriptor);
    // A client made the object of that network id (false without the connection or the object), or took a
    // map reset.
    bool confirmGhost(int connectionId, unsigned int networkId);
    void confirmReset(int connectionId);
    // The changed state since the last call collected and handed to every connection. The state changes in
    // the ticks: the frame calls it after the ticks it ran, and a change made between (an event, a frame
    // update) is collected with the next tick's.
    void updateStateMasks();
    // The object and its tree, depth first, become ghostable for the connection, or no longer.
    static void updateGhostable(ClientConnection& connection, quor::tal2::world::IObject* object, bool add);
    // The information buffer of the connection's ghost manager; null without one.
    InfoBuffer* ghostInfo(int connectionId) const;
    // The connection's priorities as the local player's camera sees them.
    void drawPriorities(int connectionId, quor::tal2::fx::IFont* font) const;

    // What the priority reads of a scopable that is the same for every viewer, taken after the ticks.
    struct Scopable {
        quor::tal2::io::NetworkableDescriptor* descriptor = nullptr;  // null: no object, never sent
        int ownerId = 0;
        quor::tal2::Vec3 position;  // of the object's root
        float speedTerm = 0.0f;
        float bonus = 0.0f;
        float basePriority = 0.0f;
    };

    const IGhostManager::ChangedMasks& stateMasks() const { return mStateMasks; }
    const std::vector<Scopable>& relevantScopables() const { return mRelevantScopables; }

private:
    // No player's id: every object is another's.
    static constexpr int kNoViewer = -0x7fffffff;
    static Scopable scopableOf(quor::tal2::io::NetworkableDescriptor* descriptor);
    static float priorityOf(const Scopable& entry, float viewThreshold, int viewerId, const quor::tal2::Mat4& camera,
        float range, float rangeSquared);

    bool collectStateMask(const quor::tal2::io::NetworkableDescriptor* descriptor);
    // The flat copies of the network manager's static and scopable maps, made anew when its version moved.
    void refreshDescriptors();

    ServerConnections& mConnections;
    IGhostManager::ChangedMasks mStateMasks;
    std::vector<Scopable> mRelevantScopables;
    std::vector<quor::tal2::io::NetworkableDescriptor*> mStatics;
    std::vector<quor::tal2::io::NetworkableDescriptor*> mScopables;
    unsigned int mDescriptorsVersion = 0;
    std::set<const quor::tal2::io::NetworkableDescriptor*> mOversizedDescriptors;
};

}  // namespace quor::gw
