#pragma once
// The matchmaking client's wire forms written out byte for byte: what the availability check and the query
// engine send, and answers of each kind that servers give. The tests compare against them and the fuzz targets
// start from them.
#include <cstdint>
#include <string>
#include <vector>

namespace tarvos::test::golden {

using namespace std::string_literals;

inline std::string bigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
        static_cast<char>(value)};
}

// 0x09, four 0 bytes, the game name and its terminator.
inline std::string availabilityQuery(const std::string& gameName) { return "\x09\0\0\0\0"s + gameName + '\0'; }
// FE FD 09 and the status, big-endian.
inline std::string availabilityReply(std::uint32_t status) { return "\xFE\xFD\x09"s + bigEndian32(status); }

// With the challenge placeholder, as long as the challenge a stranger draws.
inline const std::string textBasicQuery = "\\basic\\\\info\\\\challenge\\00000000";
inline const std::string textFullQuery = "\\status\\\\challenge\\00000000";
// FE FD 00, the send time, the key count, the keys, no player or team keys.
inline std::string binaryBasicQuery(std::uint32_t sentAt, const std::vector<unsigned char>& keys) {
    return "\xFE\xFD\x00"s + bigEndian32(sentAt) + static_cast<char>(keys.size()) + std::string(keys.begin(), keys.end()) +
           "\0\0"s;
}
// FE FD 00, the send time, all server, player and team keys.
inline std::string binaryFullQuery(std::uint32_t sentAt) { return "\xFE\xFD\x00"s + bigEndian32(sentAt) + "\xFF\xFF\xFF"s; }

// A text answer in three datagrams, the last with "\final\".
inline const std::vector<std::string> textAnswer = {"\\hostname\\Big\\mapname\\Desert", "\\queryid\\7.1",
    "\\numplayers\\3\\final\\\\queryid\\7.2"};

// A binary basic answer to the keys 1 and 5 (hostname, mapname): type 0, the echoed identifier, the values.
inline std::string binaryBasicAnswer(std::uint32_t sentAt) { return "\0"s + bigEndian32(sentAt) + "Big\0Desert\0"s; }

// The sections of a binary full answer (after its type and identifier): two server values, two players with
// the fields player_ and score_, one team.
inline const std::string binaryFullSections = "hostname\0Big\0mapname\0Desert\0\0"s
                                              "\0\x02player_\0score_\0\0Ann\0" "5\0Bob\0" "7\0"s
                                              "\0\x01team_t\0\0Red\0"s;
inline std::string binaryFullAnswer(std::uint32_t sentAt) { return "\0"s + bigEndian32(sentAt) + binaryFullSections; }

}  // namespace tarvos::test::golden
