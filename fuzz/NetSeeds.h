#pragma once
// The seeds of the network fuzz targets, written by the project's own writers: bit-stream programs of
// every typed value, the transport's datagrams as the tests fix them, and the network server's and
// client's conversations, descriptors' updates, and the updates of the world's objects.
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

}  // namespace tarvos::fuzz
