// Loading a generated menu object file of about 500 KiB (a binary tree of 4,095 objects over 4,096 unnamed
// nodes with texts) against reading the same bytes in 4-byte pieces through the same stream chain.
#include <benchmark/benchmark.h>

#include <string>

#include "menu/ClassIStream.h"
#include "menu/MenuClasses.h"
#include "tests/support/menu/RecordingSystem.h"

using namespace quor::vyne;

namespace {

// Builds a full binary tree by recursion: plain objects down to depth 1, text nodes at depth 0.
// Depth 12 gives 2^12 - 1 = 4,095 objects over 2^12 = 4,096 nodes, whose 80-character texts alone
// come to 327,680 bytes.
Object* tree(test::RecordingSystem& system, int depth) {
    Object* made = nullptr;
    if (depth == 0) {
        Object::create(system, made, test::TestNode::absoluteClass());
        auto* node = static_cast<test::TestNode*>(made);
        // The temporary std::string dies at the end of this statement, so the node must be given a
        // duplicate.
        node->text = Memory::stringDuplicate(std::string(80, 'm').c_str());
        node->value = static_cast<float>(depth);
        return made;
    }
    Object::create(system, made, test::TestPlain::absoluteClass());
    auto* plain = static_cast<test::TestPlain*>(made);
    plain->number = depth;
    plain->child = tree(system, depth - 1);
    plain->other = tree(system, depth - 1);
    return made;
}

const test::Bytes& menuFile() {
    // Built on the first call and shared by both benchmarks. The classes are registered in here,
    // so a benchmark has to call menuFile() before it makes objects or loads.
    static const test::Bytes file = [] {
        registerMenuClasses();
        test::registerTestClasses();
        test::RecordingSystem system;
        auto* owner = new test::TestOwner();
        // The name is also the key the saved file is looked up by below; at() throws if nothing
        // was saved under it.
        owner->setName("Menu");
        system.registerObject(owner, nullptr);
        owner->child = tree(system, 12);
        system.saveNamedObjects();
        return system.files.at("Menu");
    }();
    return file;
}

void BM_MenuFileLoad(benchmark::State& state) {
    const test::Bytes& file = menuFile();
    for (auto _ : state) {
        // A new system each pass, so no load can find objects left by an earlier one. Its setup,
        // the copy of the file's bytes and its teardown are therefore timed too.
        test::RecordingSystem system;
        system.files["Menu"] = file;
        benchmark::DoNotOptimize(system.load("Menu", nullptr));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_MenuFileLoad)->Unit(benchmark::kMillisecond);

void BM_PlainReadBuffer(benchmark::State& state) {
    const test::Bytes& file = menuFile();
    test::RecordingSystem system;
    for (auto _ : state) {
        ClassIStream reader(new test::MemoryIStream(file));
        reader.streamStart(system);
        unsigned char piece[4];
        int total = 0;
        // Ends at the first read that returns zero or less.
        for (int got; (got = reader.firstStream()->readBuffer(piece, 4)) > 0;)
            total += got;
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_PlainReadBuffer)->Unit(benchmark::kMillisecond);

}  // namespace
