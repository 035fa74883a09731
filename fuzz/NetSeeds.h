#pragma once
// The seeds of the network fuzz targets, written by the project's own writers: bit-stream programs of
// every typed value, the transport's datagrams as the tests fix them, and the network server's and
// client's conversations, descriptors' updates, the updates of the world's objects, and the game's events and
// packets.
#include <string>
#include <vector>

namespace tarvos::fuzz {

std::vector<std::string> bitStreamSeeds();
std::vector<std::string> transportSeeds();
std::vector<std::string> netServerSeeds();
std::vector<std::string> netClientSeeds();
// Updates of descriptors of counting networkables as a server writes them (fuzz/DescriptorHarness.h).
std::vector<std::string> networkManagerSeeds();
// Updates of the world's objects of one networkable kind (fuzz/ObjectNetworkables.h) as a server writes them.
std::vector<std::string> objectNetworkableSeeds(const std::string& kind);
// The seeds of each game event type's target, by target, and game packets of the tests' streams.
struct GameEventSeeds {
    std::string target;
    std::vector<std::string> seeds;
};
std::vector<GameEventSeeds> gameEventSeeds();
std::vector<std::string> gamePacketSeeds();
// Game packets of the real event stream's blocks (mask 2), and those of the game packet target.
std::vector<std::string> joinedDispatchSeeds();
// The blocks of the connection's streams as the streams write them, by target.
std::vector<GameEventSeeds> streamBlockSeeds();
// Ghost blocks and control-object records as the server writes them (fuzz/GhostHarness.h).
std::vector<std::string> ghostSeeds(bool records);

}  // namespace tarvos::fuzz
