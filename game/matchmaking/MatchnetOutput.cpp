#include "game/matchmaking/MatchnetOutput.h"

#include "core/Debug.h"

#include <cstdio>
#include <cstring>

namespace quor::matchmaking::matchnet {

void MatchnetOutput::createMatchnetOutput(char* buffer, int length, const ServerDataMap& map) {
    const ServerDataMap* maps[] = {&map};
    write(buffer, length, maps, 1, false);
}

void MatchnetOutput::createMatchnetPlayersOutput(char* buffer, int length, const ServerDataMap& players,
    const ServerDataMap& teams) {
    const ServerDataMap* maps[] = {&players, &teams};
    write(buffer, length, maps, 2, true);
}

bool MatchnetOutput::resumesAt(const std::pair<int, std::string>& key, const std::string& value, bool numbered) const {
    return (!numbered || key.first == mResumeNumber) && key.second == mResumeKey && value == mResumeValue;
}

bool MatchnetOutput::resumeLine(int& index, std::string& key, std::string& value) const {
    if (!mResume)
        return false;
    index = mResumeNumber;
    key = mResumeKey;
    value = mResumeValue;
    return true;
}

void MatchnetOutput::resumeAt(int index, const std::string& key, const std::string& value) {
    mDone = false;
    mResume = true;
    mResumeNumber = index;
    std::snprintf(mResumeKey, sizeof mResumeKey, "%s", key.c_str());
    std::snprintf(mResumeValue, sizeof mResumeValue, "%s", value.c_str());
}

namespace matchnetoutput {

// "\key\value" or "\key_number\value" into line; its length, or -1 when it does not fit the line buffer.
int formatLine(char* line, const std::string& key, int number, bool numbered, const std::string& value) {
    char digits[16];
    int digitCount = 0;
    if (numbered) {
        unsigned magnitude = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
        do {
            digits[digitCount++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        if (number < 0)
            digits[digitCount++] = '-';
    }
    const std::size_t total = 2 + key.size() + value.size() + (numbered ? 1 + digitCount : 0);
    if (total >= static_cast<std::size_t>(kMatchnetLineSize))
        return -1;
    char* at = line;
    *at++ = '\\';
    std::memcpy(at, key.data(), key.size());
    at += key.size();
    if (numbered) {
        *at++ = '_';
        while (digitCount)
            *at++ = digits[--digitCount];
    }
    *at++ = '\\';
    std::memcpy(at, value.data(), value.size());
    at += value.size();
    *at = '\0';
    return static_cast<int>(at - line);
}

}  // namespace matchnetoutput

bool MatchnetOutput::put(char* buffer, int length, int& used, const std::pair<int, std::string>& key,
    const std::string& value, bool numbered) {
    const int line = matchnetoutput::formatLine(mLine, key.second, key.first, numbered, value);
    if (line < 0 || (used == 0 && line >= length)) {
        if (!mLongLineReported)
            tal2::debugError() << "A host value of " << key.second.size() + value.size()
                               << " characters does not fit a reply: key \"" << key.second.substr(0, 32)
                               << "\" is left out";
        mLongLineReported = true;
        return true;
    }
    if (used + line < length) {
        std::memcpy(buffer + used, mLine, static_cast<std::size_t>(line) + 1);
        used += line;
        return true;
    }
    resumeAt(key.first, key.second, value);
    return false;
}

void MatchnetOutput::write(char* buffer, int length, const ServerDataMap* const* maps, int mapCount,
    bool numbered) {
    if (length <= 0)
        return;
    buffer[0] = '\0';
    if (mDone) {
        mDone = false;
        mLongLineReported = false;
        return;
    }
    int used = 0;
    for (int m = 0; m < mapCount; ++m) {
        for (const auto& [key, value] : *maps[m]) {
            if (mResume) {
                if (!resumesAt(key, value, numbered))
                    continue;
                mResume = false;
            }
            if (!put(buffer, length, used, key, value, numbered))
                return;
        }
    }
    // A resume line that is gone (the record changed meanwhile) ends the section and leaves nothing behind.
    mResume = false;
    if (used > 0)
        mDone = true;
    else
        mLongLineReported = false;
}

}  // namespace quor::matchmaking::matchnet
