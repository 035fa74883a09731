// Small-read cost through the buffered stream (the file parsers' pattern) and CRC-32 throughput.
#include "core/SmartPtr.h"
#include "io/file/BufferedStream.h"
#include "io/file/Crc32.h"
#include "io/file/MemStream.h"
#include "io/file/StreamHelpers.h"

#include <benchmark/benchmark.h>

#include <vector>

using quor::tal2::SmartPtr;
using namespace quor::tal2::io;

// Times two loops that share nothing but their size of 1 MiB. The first makes 262,144 reads of
// four bytes each through a buffer laid over a memory stream, and 262,144 x 4 = 1,048,576 is the
// byte count it reports; the second runs a CRC over as many constant bytes.
static void BM_BufferedScalarReads(benchmark::State& state) {
    SmartPtr<MemStream> data(new MemStream());
    data->setSize(1 << 20);
    SmartPtr<BufferedStream> buffered(new BufferedStream());
    buffered->setStream(static_cast<IMemStream*>(data.get()));
    for (auto _ : state) {
        // Each iteration has to start from the beginning again, since the reads below use up the
        // whole stream.
        buffered->seek(SEEK_ORIGIN_BEGIN, 0);
        unsigned int value = 0;
        for (int i = 0; i < (1 << 18); ++i)
            read(static_cast<IBufferedStream*>(buffered.get()), value);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(state.iterations() * (1 << 20));
}
BENCHMARK(BM_BufferedScalarReads);

static void BM_Crc32(benchmark::State& state) {
    std::vector<unsigned char> bytes(1 << 20, 0x5A);
    for (auto _ : state) {
        unsigned int crc = 0;
        benchmark::DoNotOptimize(Crc32::crc32(&crc, bytes.data(), static_cast<int>(bytes.size())));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_Crc32);
