// A standard mesh's light samples (".samples") from any bytes, read as the lightmap ray tracer reads them:
// every sample handed out in chunks of any size, traced light of any value taken back, and the image
// filtered and saved when the sampling goes. A file that is accepted holds every texel its header claims.
#include "fuzz/FuzzSupport.h"
#include "geom/mesh/StandardMeshLightSampling.h"
#include "fuzz/MemoryFiles.h"

#include <cstddef>
#include <cstdint>
#include <limits>

using namespace quor::tal2;
using namespace quor::tal2::geom;
using tarvos::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::minstd_rand random = tarvos::fuzz::generatorFor(data, size);
    tarvos::fuzz::MemoryFiles<> files;
    files.add("StandardMesh/fuzz.samples", std::string(reinterpret_cast<const char*>(data), size));
    {
        SmartPtr<StandardMeshLightSampling> sampling(new StandardMeshLightSampling());
        if (sampling->init(*io::GamePath::confine("StandardMesh/fuzz"), "lit/fuzz.tga")) {
            const std::size_t texels = sampling->getIntensities().size();
            require(texels * 24 + 8 <= size, "the file holds the texels it claims");
            const unsigned int covered = sampling->getBlock(0).sampleCount;
            require(covered <= texels, "no more samples than texels");
            const float lights[] = {0.5f, -1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN(), 1e30f};
            std::vector<LightSample> samples(64);
            unsigned int handed = 0;
            while (true) {
                const unsigned int chunk = 1 + static_cast<unsigned int>(random() % samples.size());
                const unsigned int got = sampling->getSamples(0, chunk, samples.data());
                require(got <= chunk, "no more samples than asked for");
                if (got == 0)
                    break;
                handed += got;
                for (unsigned int k = 0; k < got; ++k)
                    samples[k].colour.x = lights[random() % std::size(lights)];
                sampling->updateSamples();
            }
            require(handed == covered, "every covered texel handed out once");
        }
    }
    return 0;
}
