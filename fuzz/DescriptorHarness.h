#pragma once
// A descriptor of the tests' counting networkables, filed with a network manager of its own: the network
// manager target reads updates into it, and its seeds are written from one. The mode byte gives the shape:
// bits 0 and 1 the members of the first group less one, bits 4 and 5 the groups less one; bit 2 asks for a
// reset with the first update and bit 3 for updates against a baseline.
#include "core/SmartPtr.h"
#include "io/net/NetworkManager.h"
#include "tests/support/TestNetworkables.h"
#include "world/api/INetworkable.h"

#include <vector>

namespace tarvos::fuzz {

class DescriptorHarness {
public:
    static constexpr unsigned short kId = 600;

    explicit DescriptorHarness(unsigned int mode)
        : reset((mode & 4) != 0), delta((mode & 8) != 0), mMembers(1 + (mode & 3)), mGroups(1 + ((mode >> 4) & 3)) {
        auto* made = new quor::tal2::io::NetworkableDescriptor();
        for (int group = 0; group < mGroups; ++group) {
            made->mGroups.emplace_back();
            for (int member = 0; member < (group == 0 ? mMembers : 1); ++member) {
                networkables.push_back(tarvos::test::makeCountingNetworkable());
                made->mGroups.back().mNetworkables.push_back(networkables.back().get());
            }
        }
        if (manager->addDescriptor(made, kId))
            descriptor = made;
        else
            delete made;
    }

    // The first networkable of each group, in group order.
    std::vector<tarvos::test::CountingNetworkable*> firsts() {
        std::vector<tarvos::test::CountingNetworkable*> list;
        for (int group = 0; group < mGroups; ++group)
            list.push_back(networkables[group == 0 ? 0 : mMembers + group - 1].get());
        return list;
    }

    const bool reset;
    const bool delta;
    tarvos::test::NetworkablePools pools;
    quor::tal2::SmartPtr<quor::tal2::io::NetworkManager> manager{new quor::tal2::io::NetworkManager()};
    std::vector<quor::tal2::SmartPtr<tarvos::test::CountingNetworkable>> networkables;
    quor::tal2::io::NetworkableDescriptor* descriptor = nullptr;
    quor::tal2::world::BaseLineData baseline;

private:
    const int mMembers;
    const int mGroups;
};

}  // namespace tarvos::fuzz
