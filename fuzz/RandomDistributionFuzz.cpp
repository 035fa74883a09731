// Random distributions in their text form from any text, as console arguments and saved template lines
// read them. What a text gives reads back from its written form to the same distribution, and draws.
#include "core/Random.h"
#include "fuzz/FuzzSupport.h"
#include "world/template/RandomDistributionText.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <sstream>

using namespace quor::tal2;
using tarvos::fuzz::require;

namespace {

bool same(const RandomDistribution& a, const RandomDistribution& b) {
    return a.mType == b.mType && std::bit_cast<std::uint32_t>(a.mParam1) == std::bit_cast<std::uint32_t>(b.mParam1) &&
           std::bit_cast<std::uint32_t>(a.mParam2) == std::bit_cast<std::uint32_t>(b.mParam2) &&
           a.mRandomSign == b.mRandomSign;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    RandomDistribution argument;
    if (readDistributionArgument(text, argument)) {
        std::ostringstream written;
        written << argument;
        RandomDistribution again;
        require(readDistributionArgument(written.str(), again), "a written distribution reads back");
        require(same(argument, again), "a written distribution reads back the same");
        Random generator;
        generator.setSeed(static_cast<std::uint32_t>(size));
        for (int i = 0; i < 4; ++i)
            argument.draw(generator);
    }
    std::istringstream in(text);
    RandomDistribution streamed;
    in >> streamed;
    return 0;
}
