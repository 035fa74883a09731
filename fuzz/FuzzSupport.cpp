#include "fuzz/FuzzSupport.h"

#include "core/SmartPtr.h"
#include "io/api/IStream.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace tarvos::fuzz {

using namespace quor::tal2;
using namespace quor::tal2::io;

namespace {

constexpr unsigned int kMaxFileBytes = 1u << 20;

// The stream read to its end (or to the limit) in pieces of random size.
std::string readInPieces(IStream* stream, std::minstd_rand& random) {
    std::string bytes;
    char piece[4096];
    while (bytes.size() < kMaxFileBytes) {
        unsigned int want = 1 + static_cast<unsigned int>(random() % sizeof(piece));
        unsigned int got = stream->read(piece, want);
        require(got <= want, "a read returned more bytes than were asked for");
        if (got == 0)
            break;
        bytes.append(piece, got);
    }
    return bytes;
}

// Reads at random places of a second stream of the same file: within what the first pass read, the
// bytes must be the same.
void readAtRandomPlaces(IStream* stream, const std::string& reference, std::minstd_rand& random) {
    auto* seekable = static_cast<INonlinearStream*>(stream->queryInterface(IID_INonlinearStream));
    if (!seekable)
        return;
    std::uint64_t size = std::min<std::uint64_t>(seekable->getSize(), INT_MAX);
    char piece[512];
    for (int i = 0; i < 8; ++i) {
        auto at = static_cast<unsigned int>(random() % (size + 1));
        if (!seekable->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(at)))
            continue;
        require(seekable->getPosition() == at, "a seek did not land where it was asked to");
        unsigned int want = 1 + static_cast<unsigned int>(random() % sizeof(piece));
        unsigned int got = stream->read(piece, want);
        require(got <= want, "a read returned more bytes than were asked for");
        if (std::uint64_t(at) + got <= reference.size())
            require(reference.compare(at, got, piece, got) == 0, "a read after a seek disagrees with reading in order");
    }
}

}  // namespace

void require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

std::minstd_rand generatorFor(const std::uint8_t* data, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return std::minstd_rand(hash % 2147483646u + 1);
}

std::optional<ModedInput> splitMode(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return std::nullopt;
    return ModedInput{data[0], std::string(reinterpret_cast<const char*>(data + 1), size - 1),
        generatorFor(data, size)};
}

void readEveryFile(IFileSystem* files, const std::string& directory, std::minstd_rand& random) {
    std::vector<FileInfo> list;
    files->findFiles(directory, true, list);
    std::string prefix = directory.empty() ? directory : directory + "/";
    for (const FileInfo& info : list) {
        std::string path = prefix + info.mName;
        std::string reference;
        if (SmartPtr<IStream> stream{files->open(path, FM_OPEN_EXISTING, FA_READ, 0)})
            reference = readInPieces(stream, random);
        if (SmartPtr<IStream> again{files->open(path, FM_OPEN_EXISTING, FA_READ, 0)})
            readAtRandomPlaces(again, reference, random);

        std::vector<char> buffer(std::min(info.mSize, kMaxFileBytes));
        unsigned int read = 0;
        if (files->readFile(path, buffer.data(), static_cast<unsigned int>(buffer.size()), read)) {
            require(read <= buffer.size(), "readFile reported more bytes than its buffer holds");
            std::size_t common = std::min<std::size_t>(read, reference.size());
            require(reference.compare(0, common, buffer.data(), common) == 0, "readFile and the stream disagree");
        }
        FileInfo details;
        files->getFileInfo(path, details);
    }
}

std::string familyMember(std::string_view prefix, std::string_view suffix) {
    // The name the program was started under, a target's link to it (glibc keeps argv[0]'s last part).
    const std::string_view started = program_invocation_short_name;
    const std::string front = "fuzz_" + std::string(prefix);
    const bool fits = started.size() > front.size() + suffix.size() && started.substr(0, front.size()) == front &&
                      started.substr(started.size() - suffix.size()) == suffix;
    if (!fits) {
        std::fprintf(stderr, "fuzz family: %.*s is not a name of this family (fuzz_%.*s<name>%.*s)\n",
            int(started.size()), started.data(), int(prefix.size()), prefix.data(), int(suffix.size()), suffix.data());
        std::exit(2);
    }
    return std::string(started.substr(front.size(), started.size() - front.size() - suffix.size()));
}

std::vector<int> familyNumbers(std::string_view table, const std::string& member) {
    std::istringstream rows{std::string(table)};
    for (std::string row; rows >> row;) {
        std::istringstream fields(row);
        std::string name;
        std::getline(fields, name, ':');
        if (name != member)
            continue;
        std::vector<int> numbers;
        for (std::string number; std::getline(fields, number, ':');)
            numbers.push_back(std::atoi(number.c_str()));
        return numbers;
    }
    std::fprintf(stderr, "fuzz family: no member %s in its table\n", member.c_str());
    std::exit(2);
}

}  // namespace tarvos::fuzz
