// The replicated records of players, scores and spawn points from any bits, read as a client reads them
// from game packets. The first byte chooses the record (bits 0 and 1), whether the first update resets
// the client's ring (bit 2) and how many spawn groups the client knows (bits 3 to 7: 0 to 31, and 40 for
// 31, more than the 32 that replicate); the rest is the packed bits, read update after update until they
// run out. A client takes whatever arrives: ranged fields beyond their range, updates cut short.
#include "core/SmartPtr.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/PackedBitStream.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/ScoreManager.h"
#include "game/rules/spawn/GWSpawnPointManager.h"
#include "world/api/ISpawnPointManager.h"

#include <cstddef>
#include <cstdint>

using namespace quor::tal2;
using tarvos::fuzz::require;

namespace {

constexpr int kMaxUpdates = 32;

template <class Record>
void receive(Record& client, tarvos::fuzz::PackedBitStream& stream, bool reset) {
    for (int update = 0; update < kMaxUpdates && stream.getAvailableBits() > 0; ++update) {
        const unsigned int before = stream.getBitPosition();
        client.setNetUpdate(stream, static_cast<float>(update), reset && update == 0, nullptr, false);
        require(!stream.getError(), "a client resets the stream's error after reading");
        if (stream.getBitPosition() == before)
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<tarvos::fuzz::ModedInput> input = tarvos::fuzz::splitMode(data, size);
    if (!input)
        return 0;
    tarvos::fuzz::PackedBitStream stream(input->bytes);
    const bool reset = (input->mode & 4) != 0;
    switch (input->mode & 3) {
    case 0: {
        SmartPtr<quor::gw::GWPlayer> player(new quor::gw::GWPlayer());
        receive(*player, stream, reset);
        require(player->getTeam() == -1, "a player's team never comes from the wire");
        break;
    }
    case 1: {
        SmartPtr<world::ScoreManager> scores(new world::ScoreManager());
        scores->init(nullptr);
        receive(*scores, stream, reset);
        break;
    }
    default: {
        SmartPtr<quor::gw::IGWSpawnPointManager> made(static_cast<quor::gw::IGWSpawnPointManager*>(
            quor::gw::GWSpawnPointManager::create(world::IID_ISpawnPointManager, nullptr)));
        auto& client = static_cast<quor::gw::GWSpawnPointManager&>(*made);
        const unsigned int groups = input->mode >> 3 == 31 ? 40 : input->mode >> 3;
        for (unsigned int group = 1; group <= groups; ++group)
            client.setGroup(group * 3);
        client.init(nullptr);
        receive(client, stream, reset);
        break;
    }
    }
    return 0;
}
