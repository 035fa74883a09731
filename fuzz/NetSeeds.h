#pragma once
// The seeds of the network fuzz targets, written by the project's own writers: bit-stream programs of
// every typed value, and the transport's datagrams as the tests fix them.
#include <string>
#include <vector>

namespace tarvos::fuzz {

std::vector<std::string> bitStreamSeeds();
std::vector<std::string> transportSeeds();

}  // namespace tarvos::fuzz
