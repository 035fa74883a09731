/*
 * Gives tests of replicated objects their surroundings and carries updates by hand from one
 * networkable to another. A server's update goes through written() into a bit stream that is
 * switched to reading, and read() hands that stream to the client; fromBits() feeds the same
 * reader from bits spelled out as text. The checks inside these helpers are mostly non-fatal, so a
 * failed write or read is reported and the calling test still runs on.
 */
#include "tests/world/replication/WithObjectReplication.h"

#include "tests/support/BitText.h"
#include "world/replication/NetworkableKinds.h"

#include <gtest/gtest.h>

namespace tarvos::test {

namespace {

using namespace quor::tal2;

class ObjectKinds final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override { world::addObjectNetworkableKinds(classes); }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

}  // namespace

WithObjectReplication::WithObjectReplication() : mKinds(new ObjectKinds()) {
    const std::pair<const char*, io::PredictionMode> modes[] = {{"none", io::PMNone}, {"linear", io::PMLinear},
        {"cubic", io::PMCubic}, {"physics", io::PMUsePhysics}};
    for (const auto& [name, mode] : modes) {
        // A reference into mInfos, good only for this round: the next emplace_back may move the
        // vector's elements.
        SmartPtr<world::NetworkableInfo>& info = mInfos.emplace_back(new world::NetworkableInfo());
        info->setName(name);
        info->setPredictionMode(mode);
        infos.infos[name] = info.get();
    }
}

void WithObjectReplication::registerKinds() { classManager->registerServer(mKinds); }

BitStream WithObjectReplication::written(INetworkable& server, unsigned int mask, BaseLineData* baseline,
    bool fullPrecision) {
    BitStream stream(256);
    EXPECT_TRUE(server.getNetUpdate(stream, baseline, mask, 2, fullPrecision));
    EXPECT_FALSE(stream.getError());
    stream.setMode(io::BS_READ);
    return stream;
}

BitStream WithObjectReplication::fromBits(const std::string& bits) {
    BitStream stream(256);
    writeBitText(stream, bits);
    stream.setMode(io::BS_READ);
    return stream;
}

bool WithObjectReplication::read(INetworkable& client, BitStream& stream, float time, bool reset,
    BaseLineData* baseline, bool fullPrecision) {
    const bool result = client.setNetUpdate(stream, time, reset, baseline, fullPrecision);
    EXPECT_FALSE(stream.getError()) << "the reader clears the stream's error";
    // Leftover bits count only for an accepted update, since a refusal may stop partway through
    // the stream.
    if (result)
        EXPECT_EQ(stream.getAvailableBits(), 0u) << "the reader takes what the writer wrote";
    return result;
}

void WithObjectReplication::expectNear(const std::vector<float>& got, const std::vector<float>& wanted,
    float tolerance) {
    // Stops here on unequal sizes, because the loop indexes both vectors by the size of got.
    ASSERT_EQ(got.size(), wanted.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], wanted[i], tolerance) << i;
}

unsigned int WithObjectReplication::snapshotMask(INetworkable& server) {
    unsigned int mask = 0;
    server.updateStateMask(&mask);
    return mask;
}

}  // namespace tarvos::test
