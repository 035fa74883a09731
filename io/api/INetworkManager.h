#pragma once
// The network manager: the registry of everything replicated between server and clients. Each replicated
// unit (an object tree's player-control object, or a networkable registered alone) gets a 16-bit network
// id, the same on every machine, and a descriptor: its networkables grouped so that networkables with
// equal properties share one transmitted state. Descriptors are static (sent to every client) or scopable
// (sent where they matter); the game server hears of each. The manager writes and reads a descriptor's
// updates by calling its networkables in group order, and holds the replication settings networkables
// read. Level objects get their ids by creation order after clear; players 2 x player id + 1; objects
// made later the id of the server's creation event.
#include "core/IBase.h"
#include "io/api/INetworkableInfoManager.h"

#include <cstddef>
#include <map>
#include <set>
#include <vector>

namespace quor::tal2::world {
class INetworkable;
class IObject;
class IPlayer;
class IPlayerObject;
struct BaseLineData;
}  // namespace quor::tal2::world

namespace quor::tal2::io {

class BitStream;
struct NetworkableStateMask;  // io/net/NetworkableStateMask.h

inline constexpr unsigned int IID_INetworkManager = 0x6E65746D;

// Networkables that share one transmitted state: only the first is written, every one reads the same bits.
struct UniqueNetProperty {
    std::vector<world::INetworkable*> mNetworkables;
};

// One replicated unit. Its first group's first networkable carries the id; the manager owns it.
struct NetworkableDescriptor {
    // At most this many groups: the state masks hold one word per group.
    static constexpr std::size_t kMaxGroups = 12;

    world::INetworkable* getRootNetworkable() const {
        return mGroups.empty() || mGroups.front().mNetworkables.empty() ? nullptr
                                                                        : mGroups.front().mNetworkables.front();
    }

    // The player-control object's id when the unit is one, else -1.
    int mPcoId = -1;
    unsigned short mNetworkId = 0;
    std::vector<UniqueNetProperty> mGroups;
    // The root of a registered tree, or a networkable registered alone: a joining client is told to create it.
    bool mRoot = false;
    // The sum of the minimum bit sizes of each group's first networkable.
    int mMinimumBitSize = 0;
};

class INetworkManager : public IBase {
public:
    static constexpr unsigned int IID = IID_INetworkManager;

    using ObjectMap = std::map<unsigned short, world::IObject*>;
    using DescriptorMap = std::map<unsigned short, NetworkableDescriptor*>;

    // Forgets every registration, so new ones get ids from the start (513); the pre-cache set stays.
    virtual void clear() = 0;
    // New ids follow the highest in use (never below 512); that highest id, -1 when none is.
    virtual int regressNetworkableIds() = 0;
    // The player's networkable under 2 x player id + 1; 0 when it has none or it cannot be registered.
    virtual unsigned short addPlayerNetworkable(world::IPlayer* player) = 0;
    // Registers the object's tree: the id of the object's own networkable, 0 when none was registered. A
    // wanted id of 0 takes the next free one.
    virtual unsigned short addObject(world::IObject* object) = 0;
    virtual unsigned short addObject(world::IObject* object, unsigned short wanted) = 0;
    // Registers the networkable (its object's tree when it has an object): its id, or 0.
    virtual unsigned short addNetworkable(world::INetworkable* networkable) = 0;
    virtual unsigned short addNetworkable(world::INetworkable* networkable, unsigned short wanted) = 0;
    // Drops the unit of that id (with the units of its object's tree); nothing for an unknown id.
    virtual void removeObject(unsigned short id) = 0;
    virtual world::IObject* getObject(unsigned short id) = 0;
    virtual NetworkableDescriptor* getDescriptor(unsigned short id) = 0;

    // Server: writes the descriptor's update, one call per group; masks (or none) and ghost choose what each
    // group carries. False for an unknown descriptor, too few bits left for its minimum size (nothing
    // written) or a group that failed (the caller cancels its block).
    virtual bool getNetUpdate(BitStream& stream, unsigned short id, NetworkableStateMask* masks, int level,
        bool ghost) = 0;
    virtual bool getNetUpdate(BitStream& stream, NetworkableDescriptor* descriptor, NetworkableStateMask* masks,
        int level, bool ghost) = 0;
    // Client: reads an update into every networkable of every group, each member of a group from the same
    // bits. False only for an unknown descriptor.
    virtual bool setNetUpdate(BitStream& stream, NetworkableDescriptor* descriptor, float time, bool reset,
        bool fullPrecision) = 0;
    virtual bool setNetUpdate(BitStream& stream, unsigned short id, float time, bool reset, bool fullPrecision) = 0;
    // The descriptor's baseline, record after record in group order; false when one does not fit.
    virtual bool getBaseLine(world::BaseLineData& baseline, unsigned short id) = 0;
    virtual bool getBaseLine(world::BaseLineData& baseline, NetworkableDescriptor* descriptor) = 0;
    // As getNetUpdate and setNetUpdate, against the baseline.
    virtual bool getNetUpdateDelta(BitStream& stream, NetworkableDescriptor* descriptor, world::BaseLineData& baseline,
        NetworkableStateMask* masks, int level, bool ghost) = 0;
    virtual bool getNetUpdateDelta(BitStream& stream, unsigned short id, world::BaseLineData& baseline,
        NetworkableStateMask* masks, int level, bool ghost) = 0;
    virtual bool setNetUpdateDelta(BitStream& stream, NetworkableDescriptor* descriptor, world::BaseLineData& baseline,
        float time, bool reset, bool fullPrecision) = 0;
    virtual bool setNetUpdateDelta(BitStream& stream, unsigned short id, world::BaseLineData& baseline, float time,
        bool reset, bool fullPrecision) = 0;
    // Server, once per frame: ORs each group's changes into its mask word.
    virtual bool updateStateMask(const NetworkableDescriptor* descriptor, NetworkableStateMask* masks) = 0;

    virtual const ObjectMap& getObjectMap() = 0;
    virtual const DescriptorMap& getDescriptorMap() = 0;
    virtual const DescriptorMap& getScopableDescriptors() = 0;
    virtual const DescriptorMap& getStaticDescriptors() = 0;
    // A number that changes whenever a descriptor comes into or leaves the three maps, so that a caller may keep
    // flat copies of them; 0 for a manager that keeps none, whose maps are to be read anew each time.
    virtual unsigned int getDescriptorsVersion() const { return 0; }
    // The template ids of every object ever registered (the level's pre-cache set).
    virtual const std::set<unsigned int>& getPreCacheMap() = 0;
    // Registers an object tree (addObject without the pre-cache set).
    virtual unsigned short analyseObject(world::IPlayerObject* root, unsigned short wanted) = 0;
    // Files the descriptor under the id; false (nothing filed, the caller keeps it) for 0 or an id in use.
    virtual bool addDescriptor(NetworkableDescriptor* descriptor, unsigned short id) = 0;

    // The replication settings networkables read: the global prediction mode (PMLinear at start), how far
    // in the past remote objects show (100 ms) and how far they are extrapolated at most (1200 ms).
    virtual void setGlobalPredictionMode(PredictionMode mode) = 0;
    virtual PredictionMode getGlobalPredictionMode() = 0;
    virtual void setInterpolationTime(unsigned int milliseconds) = 0;
    virtual unsigned int getInterpolationTime() = 0;
    virtual void setExtrapolationTime(unsigned int milliseconds) = 0;
    virtual unsigned int getExtrapolationTime() = 0;
    // While set, networkables record receive times for diagnostics.
    virtual void setDumpNetworkDebugStats(bool on) = 0;
    virtual bool getDumpNetworkDebugStats() = 0;
    // The on-object bit of the last soldier update that carried one.
    virtual void setSpecialPredict(bool on) = 0;
    virtual bool getSpecialPredict() = 0;

protected:
    ~INetworkManager() = default;
};

// Null while no network manager runs; the application makes it when it prepares multiplayer play and
// releases it when the engine closes.
extern INetworkManager* networkManager;
// Makes the network manager the application puts into networkManager; the network module fills it when
// it starts (null: a program without the network transport).
extern INetworkManager* (*makeNetworkManager)();

}  // namespace quor::tal2::io
