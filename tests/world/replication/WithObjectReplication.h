#pragma once
// What replicated objects need around them: the networkable pools, networkable infos named after the
// prediction mode they set ("none", "linear", "cubic", "physics"), the world's networkable kinds for the class
// registry, and a network manager in its slot for the prediction settings; with the helpers that carry an
// update from a server's networkable through a bit stream into a client's.
#include "io/net/BitStream.h"
#include "io/net/NetworkManager.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestNetworkables.h"
#include "tests/world/object/WorldTest.h"
#include "world/replication/NetworkableInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tarvos::test {

using quor::tal2::io::BitStream;

// The pools outlive the world's objects, which give their networkables back when the world goes.
struct WithObjectReplication {
    WithObjectReplication();

    // The kinds into the class registry in classManager (the fixture's, once it exists).
    void registerKinds();

    // The server's update of the groups in mask (level 2), written into a stream that is then ready to read;
    // the write must succeed.
    static BitStream written(INetworkable& server, unsigned int mask, BaseLineData* baseline = nullptr,
        bool fullPrecision = false);
    // A stream ready to read the bits of the text.
    static BitStream fromBits(const std::string& bits);
    // The client reads the whole stream; false when it refused the update.
    static bool read(INetworkable& client, BitStream& stream, float time, bool reset = false,
        BaseLineData* baseline = nullptr, bool fullPrecision = false);
    // The server takes this frame's snapshot: the bits it marks.
    static unsigned int snapshotMask(INetworkable& server);

    // Each mask bit carries its group and only it: for every bit in turn the server changes (change(k) with
    // k from 2), and the update of that bit alone leaves the client's newest snapshot as before but for the
    // bit's group, which now is the server's (within the tolerance). groupOf gives a group's values of a
    // snapshot; without carried, every group travels.
    template <class Kind, class Change, class GroupOf>
    static void expectEachBitCarriesItsGroupAlone(Kind& server, Kind& client, int bits, Change change,
        GroupOf groupOf, float tolerance, const std::function<bool(unsigned int)>& carried = nullptr) {
        for (int index = 0; index < bits; ++index) {
            const unsigned int bit = 1u << index;
            SCOPED_TRACE(bit);
            change(static_cast<float>(index + 2));
            snapshotMask(server);
            const auto before = client.snapshot(client.getNewestIndex());
            BitStream stream = written(server, bit);
            ASSERT_TRUE(read(client, stream, 200.0f + static_cast<float>(index)));
            const bool sent = !carried || carried(bit);
            for (int other = 0; other < bits; ++other) {
                const unsigned int group = 1u << other;
                const std::vector<float> got = groupOf(client.snapshot(client.getNewestIndex()), group);
                if (group == bit && sent)
                    expectNear(got, groupOf(server.snapshot(server.getNewestIndex()), group), tolerance);
                else
                    EXPECT_EQ(got, groupOf(before, group)) << group;
            }
        }
    }
    static void expectNear(const std::vector<float>& got, const std::vector<float>& wanted, float tolerance);
    // The object's networkable as its kind.
    template <class K>
    static K& networkableOf(IObject* object) {
        return *dynamic_cast<K*>(object->mNetworkable.get());
    }

    NetworkablePools pools;
    FakeNetworkableInfoManager infos;
    SmartPtr<quor::tal2::io::NetworkManager> netManager{new quor::tal2::io::NetworkManager()};

private:
    std::vector<SmartPtr<quor::tal2::world::NetworkableInfo>> mInfos;
    SmartPtr<IClassServer> mKinds;
    ScopedSlot<quor::tal2::io::INetworkableInfoManager*> mInfoSlot{quor::tal2::io::networkableInfoManager, &infos};
    ScopedSlot<quor::tal2::io::INetworkManager*> mManagerSlot{quor::tal2::io::networkManager, netManager.get()};
};

}  // namespace tarvos::test
