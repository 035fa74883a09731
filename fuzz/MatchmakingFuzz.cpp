// What game servers and the availability service send the matchmaking client, any bytes: a backslash text
// answer, a binary basic answer (its first byte the count of keys asked for, then the key numbers), the
// sections of a binary full answer, and the availability reply. One program for the four (fuzz_matchmaking_<kind>).
// Every parse stays within its input and stores only keys it may: none empty, never more than a record holds,
// and a basic answer only the keys asked for (in the spelling of whichever equal text was stored first).
#include "fuzz/FuzzSupport.h"
#include "game/matchmaking/client/AvailabilityCheck.h"
#include "game/matchmaking/client/ServerRecord.h"
#include "platform/mac/CRuntime.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using tarvos::fuzz::require;
namespace mm = quor::matchmaking;

namespace {

const std::string kKind = tarvos::fuzz::familyMember("matchmaking_");

struct Keys {
    std::vector<std::string> names;
};

Keys keysOf(mm::SBServer server) {
    Keys keys;
    mm::SBServerEnumKeys(
        server, [](const char* key, const char*, void* instance) { static_cast<Keys*>(instance)->names.push_back(key); },
        &keys);
    return keys;
}

void checkKeys(mm::SBServer server, int most) {
    const Keys keys = keysOf(server);
    require(static_cast<int>(keys.names.size()) <= most, "no more keys than the answer can give");
    for (const std::string& key : keys.names)
        require(!key.empty(), "no empty key");
}

void basicAnswer(mm::SBServer server, const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return;
    const int count = data[0] % 21;
    if (size < 1u + count)
        return;
    // Only the named keys, as the engine takes them.
    std::vector<unsigned char> keys;
    for (int k = 0; k < count; ++k)
        if (data[1 + k] >= 1 && data[1 + k] < 30)
            keys.push_back(data[1 + k]);
    std::vector<char> answer(data + 1 + count, data + size);
    mm::SBServerParseQR2BasicKeys(server, answer.data(), static_cast<int>(answer.size()), keys.data(),
        static_cast<int>(keys.size()));
    checkKeys(server, static_cast<int>(keys.size()));
    for (const std::string& key : keysOf(server).names) {
        bool registered = false;
        for (unsigned char number : keys)
            registered = registered || stricmp(key.c_str(), mm::qr2_registered_key_list[number]) == 0;
        require(registered, "a basic answer stores only the keys asked for");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096)
        return 0;
    if (kKind == "availability_reply") {
        unsigned int status = 0;
        const bool counted = mm::readAvailabilityReply(data, static_cast<int>(size), status);
        require(counted == (size >= 7 && data[0] == 0xFE && data[1] == 0xFD && data[2] == 0x09),
            "a reply counts by its length and first three bytes alone");
        const int result = mm::availabilityOfStatus(status);
        require(result >= mm::AvailabilityUp && result <= mm::AvailabilityDownTemporarily, "a final result");
        return 0;
    }
    mm::SBServer server = mm::SBAllocServer(nullptr, 0x0100007f, 0x3930);
    if (kKind == "text_keys") {
        std::string text(reinterpret_cast<const char*>(data), size);
        mm::SBServerParseKeyVals(server, text.data());
        checkKeys(server, mm::kSBServerKeyLimit);
    } else if (kKind == "binary_full") {
        // Exactly the input's bytes, so that a read past them shows.
        std::vector<char> answer(data, data + size);
        mm::SBServerParseQR2FullKeys(server, answer.data(), static_cast<int>(answer.size()));
        checkKeys(server, mm::kSBServerKeyLimit);
    } else {
        basicAnswer(server, data, size);
    }
    mm::SBServerFree(&server);
    return 0;
}
