// The forms a server's values come in: backslash text, and the binary basic and full answers.
#include "game/matchmaking/client/ServerRecord.h"

#include <cstdio>
#include <cstring>

namespace quor::matchmaking {

const char* const qr2_registered_key_list[kRegisteredKeyCount] = {"", "hostname", "gamename", "gamever", "hostport",
    "mapname", "gametype", "gamevariant", "numplayers", "numteams", "maxplayers", "gamemode", "teamplay", "fraglimit",
    "teamfraglimit", "timeelapsed", "timelimit", "roundtime", "roundelapsed", "password", "groupid", "player_",
    "score_", "skill_", "ping_", "team_", "deaths_", "pid_", "team_t", "score_t"};

namespace {

// The next backslash-delimited token from *position, 0-terminated in place; the position moves past its
// backslash (or stays at the end).
char* nextToken(char*& position) {
    char* token = position;
    char* end = std::strchr(position, '\\');
    if (end) {
        *end = '\0';
        position = end + 1;
    } else {
        position += std::strlen(position);
    }
    return token;
}

constexpr int kFieldNameLimit = 100;

// The 0-terminated text at data + position within length; false (nothing read) when it runs past the end.
bool readText(const char* data, int length, int& position, const char*& text, int* textLength = nullptr) {
    const int size = NTSLengthSB(data + position, length - position);
    if (size < 0)
        return false;
    text = data + position;
    if (textLength)
        *textLength = size;
    position += size;
    return true;
}

// One section of rows: a row count, field names up to an empty one, then each row's values in field order,
// stored as the field name and the row number. False when the data ends the parse.
bool parseRows(SBServer server, const char* data, int length, int& position) {
    const int rows = (static_cast<unsigned char>(data[position]) << 8) | static_cast<unsigned char>(data[position + 1]);
    position += 2;
    const char* fields[kFieldNameLimit * 8];
    int fieldCount = 0;
    for (;;) {
        const char* name = nullptr;
        int size = 0;
        if (!readText(data, length, position, name, &size) || size > kFieldNameLimit)
            return false;
        if (size == 1)
            break;
        if (fieldCount == static_cast<int>(sizeof fields / sizeof fields[0]))
            return false;
        fields[fieldCount++] = name;
    }
    for (int row = 0; row < rows && fieldCount > 0; ++row) {
        for (int f = 0; f < fieldCount; ++f) {
            const char* value = nullptr;
            if (!readText(data, length, position, value))
                return false;
            char key[kFieldNameLimit + 16];
            std::snprintf(key, sizeof key, "%s%d", fields[f], row);
            SBServerAddKeyValue(server, key, value);
        }
    }
    return true;
}

}  // namespace

int NTSLengthSB(const char* data, int limit) {
    if (!data || limit <= 0)
        return -1;
    const void* end = std::memchr(data, '\0', static_cast<std::size_t>(limit));
    return end ? static_cast<int>(static_cast<const char*>(end) - data) + 1 : -1;
}

void SBServerParseKeyVals(SBServer server, char* text) {
    if (!text || !*text)
        return;
    char* position = text + 1;
    for (;;) {
        const char* key = nextToken(position);
        if (!*key)
            return;
        const char* value = nextToken(position);
        if (std::strcmp(key, "queryid") != 0 && std::strcmp(key, "final") != 0)
            SBServerAddKeyValue(server, key, value);
    }
}

void SBServerParseQR2BasicKeys(SBServer server, const char* data, int length, const unsigned char* keyNumbers,
    int keyCount) {
    int position = 0;
    for (int k = 0; k < keyCount; ++k) {
        const char* name = keyNumbers[k] < kRegisteredKeyCount ? qr2_registered_key_list[keyNumbers[k]] : nullptr;
        const char* value = nullptr;
        if (!readText(data, length, position, value))
            return;
        if (name)
            SBServerAddKeyValue(server, name, value);
    }
}

void SBServerParseQR2FullKeys(SBServer server, const char* data, int length) {
    if (!data || length <= 0)
        return;
    int position = 0;
    while (position < length && data[position] != '\0') {
        const char* key = nullptr;
        const char* value = nullptr;
        if (!readText(data, length, position, key) || !readText(data, length, position, value))
            return;
        SBServerAddKeyValue(server, key, value);
    }
    ++position;  // the section's end
    for (int section = 0; section < 2 && length - position > 1; ++section)
        if (!parseRows(server, data, length, position))
            return;
}

}  // namespace quor::matchmaking
