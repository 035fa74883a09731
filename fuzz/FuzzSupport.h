#pragma once
// Shared by the fuzz targets: a check that stops the run with the input kept, choices drawn
// deterministically from the input, and reading every file a file system lists.
#include "io/file/IFileSystem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tarvos::fuzz {

// Aborts with the message when a promise of the code under test does not hold; libFuzzer keeps the
// input that broke it.
void require(bool condition, const char* what);

// A generator seeded from the input's bytes, so that a saved input replays the same choices.
std::minstd_rand generatorFor(const std::uint8_t* data, std::size_t size);

// An input whose first byte chooses how the rest is read, with the generator of the whole input; nothing
// for an empty input.
struct ModedInput {
    std::uint8_t mode = 0;
    std::string bytes;
    std::minstd_rand random;
};
std::optional<ModedInput> splitMode(const std::uint8_t* data, std::size_t size);

// Every file listed below directory (recursively), read twice: as a stream in pieces of random size,
// then again with readFile. Where both deliver bytes they must agree. Each file is read up to 1 MiB.
void readEveryFile(quor::tal2::io::IFileSystem* files, const std::string& directory, std::minstd_rand& random);

// A family's program serves several targets that differ only in what their name selects, each a link to the
// program named fuzz_<target>. The member it was started as: the target's name less the family's prefix and
// suffix ("fuzz_event_ack" with prefix "event_" is "ack"); ends the run naming the program otherwise.
std::string familyMember(std::string_view prefix, std::string_view suffix = {});
// The numbers the family's table ("name:number:number ...", its list in fuzz/CMakeLists.txt) gives the
// member; ends the run naming the member when the table lacks it.
std::vector<int> familyNumbers(std::string_view table, const std::string& member);

}  // namespace tarvos::fuzz
