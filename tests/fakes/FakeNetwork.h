/*
 * Stands in for networking in tests without sending or reading packets. What callers do is left
 * either as lines in a log the test owns or in public fields, which the test reads afterwards.
 * Networkables take their ids from one counter, shared by both ways of registering them, while
 * lookup by id goes through a separate map that registration does not fill, so the test links the
 * two itself. The statistics class has no graphs until initGraphs has run, and its getters lend
 * pointers to graphs it still owns.
 */
#pragma once
// The network manager as the level loader, the application and the kits meet it: it logs its clearing,
// registrations and release, and holds the pre-cache set the test gives it; it keeps the objects registered and
// the interpolation and extrapolation times. The replication calls answer nothing.
// The network graphs make their four rate graphs through the profiler's graph factory (none without one)
// and note each draw.
#include "core/ProfilerGraph.h"
#include "io/api/INetworkManager.h"
#include "io/api/INetworkableStats.h"
#include "world/api/INetworkable.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeNetworkManager : public quor::tal2::io::INetworkManager {
public:
    using BitStream = quor::tal2::io::BitStream;
    using BaseLineData = quor::tal2::world::BaseLineData;
    using Descriptor = quor::tal2::io::NetworkableDescriptor;
    using Masks = quor::tal2::io::NetworkableStateMask;

    explicit FakeNetworkManager(std::vector<std::string>& log);
    virtual ~FakeNetworkManager();

    // Lives on the test's stack: the release the application makes is only logged.
    int addRef() override { return 2; }
    // Together with addRef this answers as if another reference always remained, so no caller sees
    // the count reach zero, and nothing here deletes the object.
    int release() override {
        log.push_back("network.release");
        return 1;
    }
    // Hands out the same object for both ids without touching the reference count; any other id
    // gives null.
    quor::tal2::IBase* queryInterface(unsigned int iid) override {
        return iid == quor::tal2::IID_IBase || iid == quor::tal2::io::IID_INetworkManager ? this : nullptr;
    }

    // Only the log changes: ids, maps and the pre-cache set stay. After three networkables and a
    // clear, the next one still gets id 4.
    void clear() override { log.push_back("network.clear"); }
    // Reports the last id given out, 0 before the first registration, and leaves the counter where
    // it is.
    int regressNetworkableIds() override { return lastId; }
    unsigned short addPlayerNetworkable(quor::tal2::world::IPlayer*) override { return 0; }
    // Kept in call order, duplicates and nulls included. The id counter and objectsById are
    // untouched, so getObject does not find the object unless the test enters it there.
    unsigned short addObject(quor::tal2::world::IObject* object) override {
        addedObjects.push_back(object);
        return 0;
    }
    // Unlike the overload above, this one records nothing.
    unsigned short addObject(quor::tal2::world::IObject*, unsigned short) override { return 0; }
    // Ids count from 1 in registration order.
    unsigned short addNetworkable(quor::tal2::world::INetworkable* networkable) override {
        // The counter is an int but the id has 16 bits: starting from 0, the 65536th registration
        // gets id 0 while its log line says 65536. The networkable is written to, so it must not
        // be null.
        networkable->mNetworkId = static_cast<unsigned short>(++lastId);
        log.push_back("network.addNetworkable " + std::to_string(lastId));
        return networkable->mNetworkId;
    }
    // The id asked for is noted in wantedIds.
    unsigned short addNetworkable(quor::tal2::world::INetworkable* networkable, unsigned short wanted) override {
        wantedIds.push_back(wanted);
        // The wish is recorded but not granted: asking for 40 on a fresh manager notes 40 and
        // returns 1. Going through the other overload keeps one counter and one form of log line.
        return addNetworkable(networkable);
    }
    // The entry in objectsById stays, so getObject still answers for an id after its removal.
    void removeObject(unsigned short networkId) override {
        log.push_back("network.removeObject " + std::to_string(networkId));
    }
    // The test's objects by network id.
    quor::tal2::world::IObject* getObject(unsigned short id) override {
        // A find rather than an index, so that asking for an unknown id does not add a null entry
        // to the test's map.
        auto found = objectsById.find(id);
        return found == objectsById.end() ? nullptr : found->second;
    }
    Descriptor* getDescriptor(unsigned short) override { return nullptr; }
    bool getNetUpdate(BitStream&, unsigned short, Masks*, int, bool) override { return false; }
    bool getNetUpdate(BitStream&, Descriptor*, Masks*, int, bool) override { return false; }
    bool setNetUpdate(BitStream&, Descriptor*, float, bool, bool) override { return false; }
    bool setNetUpdate(BitStream&, unsigned short, float, bool, bool) override { return false; }
    bool getBaseLine(BaseLineData&, unsigned short) override { return false; }
    bool getBaseLine(BaseLineData&, Descriptor*) override { return false; }
    bool getNetUpdateDelta(BitStream&, Descriptor*, BaseLineData&, Masks*, int, bool) override { return false; }
    bool getNetUpdateDelta(BitStream&, unsigned short, BaseLineData&, Masks*, int, bool) override { return false; }
    bool setNetUpdateDelta(BitStream&, Descriptor*, BaseLineData&, float, bool, bool) override { return false; }
    bool setNetUpdateDelta(BitStream&, unsigned short, BaseLineData&, float, bool, bool) override { return false; }
    bool updateStateMask(const Descriptor*, Masks*) override { return false; }
    const ObjectMap& getObjectMap() override { return objects; }
    // All three descriptor queries return this one map, so a descriptor the test puts in counts as
    // scopable and static too.
    const DescriptorMap& getDescriptorMap() override { return descriptors; }
    const DescriptorMap& getScopableDescriptors() override { return descriptors; }
    const DescriptorMap& getStaticDescriptors() override { return descriptors; }
    const std::set<unsigned int>& getPreCacheMap() override { return preCache; }
    unsigned short analyseObject(quor::tal2::world::IPlayerObject*, unsigned short) override { return 0; }
    bool addDescriptor(Descriptor*, unsigned short) override { return false; }
    // The mode is dropped; the getter reports PMLinear whatever was set.
    void setGlobalPredictionMode(quor::tal2::io::PredictionMode) override {}
    quor::tal2::io::PredictionMode getGlobalPredictionMode() override { return quor::tal2::io::PMLinear; }
    void setInterpolationTime(unsigned int milliseconds) override { interpolationTime = milliseconds; }
    unsigned int getInterpolationTime() override { return interpolationTime; }
    void setExtrapolationTime(unsigned int milliseconds) override { extrapolationTime = milliseconds; }
    unsigned int getExtrapolationTime() override { return extrapolationTime; }
    void setDumpNetworkDebugStats(bool) override {}
    bool getDumpNetworkDebugStats() override { return false; }
    void setSpecialPredict(bool on) override { specialPredict = on; }
    bool getSpecialPredict() override { return specialPredict; }

    // A reference, so lines land in the test's own vector in call order, mixed with those of
    // anything else that writes there. The vector must outlive this object.
    std::vector<std::string>& log;
    std::set<unsigned int> preCache;
    ObjectMap objects;
    std::vector<unsigned short> wantedIds;
    DescriptorMap descriptors;
    int lastId = 0;
    std::map<unsigned short, quor::tal2::world::IObject*> objectsById;
    std::vector<quor::tal2::world::IObject*> addedObjects;
    unsigned int interpolationTime = 100;
    unsigned int extrapolationTime = 1200;
    bool specialPredict = false;
};

class FakeNetworkableStats : public quor::tal2::io::INetworkableStats {
public:
    using ProfilerGraph = quor::tal2::ProfilerGraph;
    virtual ~FakeNetworkableStats();

    // Running it again destroys the earlier graphs, so pointers taken from the getters before that
    // are no longer valid. The call is counted even when there is no factory.
    void initGraphs() override {
        ++inits;
        // Looked up on every call, so a factory installed later takes effect only at the next
        // initGraphs.
        quor::tal2::ProfilerGraphFactory make = quor::tal2::getProfilerGraphFactory();
        for (auto& graph : graphs)
            graph.reset(make ? make(200) : nullptr);
    }
    // This getter and the three after it return null until initGraphs has run with a factory
    // installed.
    ProfilerGraph* getSentGraph() override { return graphs[0].get(); }
    ProfilerGraph* getRcvdGraph() override { return graphs[1].get(); }
    ProfilerGraph* getSentPacketsGraph() override { return graphs[2].get(); }
    ProfilerGraph* getRcvdPacketsGraph() override { return graphs[3].get(); }
    void drawGraphs() override { ++draws; }

    // Sent, received, sent packets, received packets.
    std::unique_ptr<ProfilerGraph> graphs[4];
    int inits = 0;
    int draws = 0;
};

}  // namespace tarvos::test
