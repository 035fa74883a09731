#pragma once
// The network manager (io/api/INetworkManager.h): network ids, descriptors and the replication settings.
//
// Ids: players 2 x player id + 1 (1 to 511); automatic ids from 513, going on at 512 after 65535 and
// skipping ids in use, so an id names one descriptor at a time. A wanted id in use, or no free id, registers
// nothing (0). Every map holds descriptors under their own non-zero id only; filing never replaces one.
//
// Registering an object tree: each player-control object of the tree (depth first; the root when the tree
// has none) is a unit with the networkables of its subtree, not entering other units. A unit's networkables
// are grouped (computed once per root template and kept): a projectile with a parent and an object with a
// forced id (other than the root) are left out, an object of a non-unique info joins the first group whose
// first object has equal properties, the rest start groups. A unit of more than 12 groups is refused.
//
// Descriptors that clear forgets stay owned until the manager goes, so pointers the game still holds stay
// valid; removal deletes them at once.
#include "core/RefCounted.h"
#include "io/api/INetworkManager.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace quor::gw {
class IGameServer;
}

namespace quor::tal2::world {
class IObjectTemplate;
class IPlayerControlObject;
}  // namespace quor::tal2::world

namespace quor::tal2::io {

class NetworkManager : public RefCounted<INetworkManager> {
public:
    static constexpr unsigned short kFirstAutomaticId = 513;
    static constexpr unsigned short kLowestAutomaticId = 512;

    // An object of the tree with its template's class id.
    struct OBJECTINFO {
        unsigned int mTemplateClassId = 0;
        world::IPlayerObject* mObject = nullptr;
    };
    // The groups of one unit: each a list of positions in the unit's list of OBJECTINFO.
    struct DescDescriptor {
        std::vector<std::vector<int>> mGroups;
    };
    // The groups of every unit of a tree, in unit order.
    struct ObjectDescriptor {
        std::vector<DescDescriptor> mUnits;
    };

    // The manager the application makes (io::makeNetworkManager).
    static INetworkManager* make();

    NetworkManager() = default;
    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

    void clear() override;
    int regressNetworkableIds() override;
    unsigned short addPlayerNetworkable(world::IPlayer* player) override;
    unsigned short addObject(world::IObject* object) override { return addObject(object, 0); }
    unsigned short addObject(world::IObject* object, unsigned short wanted) override;
    unsigned short addNetworkable(world::INetworkable* networkable) override { return addNetworkable(networkable, 0); }
    unsigned short addNetworkable(world::INetworkable* networkable, unsigned short wanted) override;
    void removeObject(unsigned short id) override;
    world::IObject* getObject(unsigned short id) override;
    NetworkableDescriptor* getDescriptor(unsigned short id) override;

    bool getNetUpdate(BitStream& stream, unsigned short id, NetworkableStateMask* masks, int level,
        bool ghost) override;
    bool getNetUpdate(BitStream& stream, NetworkableDescriptor* descriptor, NetworkableStateMask* masks, int level,
        bool ghost) override;
    bool setNetUpdate(BitStream& stream, NetworkableDescriptor* descriptor, float time, bool reset,
        bool fullPrecision) override;
    bool setNetUpdate(BitStream& stream, unsigned short id, float time, bool reset, bool fullPrecision) override;
    bool getBaseLine(world::BaseLineData& baseline, unsigned short id) override;
    bool getBaseLine(world::BaseLineData& baseline, NetworkableDescriptor* descriptor) override;
    bool getNetUpdateDelta(BitStream& stream, NetworkableDescriptor* descriptor, world::BaseLineData& baseline,
        NetworkableStateMask* masks, int level, bool ghost) override;
    bool getNetUpdateDelta(BitStream& stream, unsigned short id, world::BaseLineData& baseline,
        NetworkableStateMask* masks, int level, bool ghost) override;
    bool setNetUpdateDelta(BitStream& stream, NetworkableDescriptor* descriptor, world::BaseLineData& baseline,
        float time, bool reset, bool fullPrecision) override;
    bool setNetUpdateDelta(BitStream& stream, unsigned short id, world::BaseLineData& baseline, float time, bool reset,
        bool fullPrecision) override;
    bool updateStateMask(const NetworkableDescriptor* descriptor, NetworkableStateMask* masks) override;

    const ObjectMap& getObjectMap() override { return mObjects; }
    const DescriptorMap& getDescriptorMap() override { return mDescriptors; }
    const DescriptorMap& getScopableDescriptors() override { return mScopable; }
    const DescriptorMap& getStaticDescriptors() override { return mStatic; }
    unsigned int getDescriptorsVersion() const override { return mDescriptorsVersion; }
    const std::set<unsigned int>& getPreCacheMap() override { return mPreCache; }
    unsigned short analyseObject(world::IPlayerObject* root, unsigned short wanted) override;
    bool addDescriptor(NetworkableDescriptor* descriptor, unsigned short id) override;

    void setGlobalPredictionMode(PredictionMode mode) override { mGlobalPredictionMode = mode; }
    PredictionMode getGlobalPredictionMode() override { return mGlobalPredictionMode; }
    void setInterpolationTime(unsigned int milliseconds) override { mInterpolationTime = milliseconds; }
    unsigned int getInterpolationTime() override { return mInterpolationTime; }
    void setExtrapolationTime(unsigned int milliseconds) override { mExtrapolationTime = milliseconds; }
    unsigned int getExtrapolationTime() override { return mExtrapolationTime; }
    void setDumpNetworkDebugStats(bool on) override { mDumpNetworkDebugStats = on; }
    bool getDumpNetworkDebugStats() override { return mDumpNetworkDebugStats; }
    void setSpecialPredict(bool on) override { mSpecialPredict = on; }
    bool getSpecialPredict() override { return mSpecialPredict; }

    // The id for a registration: wanted when it is free, else the next free automatic id; 0 (logged) when
    // the wanted id is in use or no id is free.
    unsigned short assignId(unsigned short wanted);
    // Removes the descriptors of the objects of the tree: its units and members registered on their own.
    void removeDescriptors(world::IPlayerObject* object);
    // The tree's player-control objects, depth first, each before its children.
    static void getAllPlayerControlObjects(world::IPlayerObject* root, std::vector<world::IPlayerObject*>& found);
    // Every player object of the tree, the root first, depth first.
    static void getAllPlayerObjects(world::IPlayerObject* root, std::vector<world::IPlayerObject*>& found);
    // Whether two objects' networkables may share one transmitted state.
    static bool compareProperties(const OBJECTINFO& a, const OBJECTINFO& b);

protected:
    // Deletes every descriptor, the forgotten ones too.
    ~NetworkManager() override;

private:
    void changedDescriptors() { mDescriptorsVersion = mDescriptorsVersion + 1 == 0 ? 1 : mDescriptorsVersion + 1; }
    // assignId, besides the ids in taken (given to descriptors not yet filed).
    unsigned short takeId(unsigned short wanted, const std::vector<unsigned short>& taken);
    unsigned short nextFreeId(const std::vector<unsigned short>& taken);
    bool inUse(unsigned short id, const std::vector<unsigned short>& taken) const;
    // The unit's networkables: the object itself and its descendants, depth first, not entering units.
    static void collectNetworkables(world::IPlayerObject* unit, std::vector<OBJECTINFO>& list);
    static DescDescriptor groupUnit(const world::IPlayerObject* root, const std::vector<OBJECTINFO>& list);
    // The cached grouping of the root's template when it still fits the tree, else a new one.
    const ObjectDescriptor& groupingFor(world::IPlayerObject* root, const std::vector<world::IPlayerObject*>& units,
        const std::vector<std::vector<OBJECTINFO>>& lists);
    // The object's template name; empty without one.
    static const std::string& templateNameOf(const world::IObject* object);
    // Drops the descriptor from every map, tells the game server and deletes it.
    void dropDescriptor(unsigned short id, NetworkableDescriptor* descriptor);
    bool writeGroups(BitStream& stream, NetworkableDescriptor* descriptor, world::BaseLineData* baseline,
        NetworkableStateMask* masks, int level, bool ghost);
    void readGroups(BitStream& stream, NetworkableDescriptor* descriptor, world::BaseLineData* baseline, float time,
        bool reset, bool fullPrecision);

    ObjectMap mObjects;
    unsigned int mNextId = kFirstAutomaticId;
    DescriptorMap mDescriptors;
    DescriptorMap mStatic;
    DescriptorMap mScopable;
    // Moves on at every change of the maps above; never 0.
    unsigned int mDescriptorsVersion = 1;
    std::set<unsigned int> mPreCache;
    unsigned int mInterpolationTime = 100;
    unsigned int mExtrapolationTime = 1200;
    PredictionMode mGlobalPredictionMode = PMLinear;
    bool mSpecialPredict = false;
    bool mDumpNetworkDebugStats = false;
    std::map<unsigned int, ObjectDescriptor> mGroupingCache;
    // The grouping of a root without a template, made anew each time.
    ObjectDescriptor mUngrouped;
    // Descriptors clear forgot.
    std::vector<NetworkableDescriptor*> mForgotten;
};

}  // namespace quor::tal2::io
