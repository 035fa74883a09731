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
    if (key.second != mResumeKey || value != mResumeValue)
        return false;
    char index[16];
    std::snprintf(index, sizeof index, "%d", key.first);
    return !numbered || std::strcmp(index, mResumeIndex) == 0;
}

bool MatchnetOutput::put(char* buffer, int length, int& used, const std::pair<int, std::string>& key,
    const std::string& value, bool numbered) {
    const int line = numbered ? std::snprintf(mLine, sizeof mLine, "\\%s_%d\\%s", key.second.c_str(), key.first,
                                    value.c_str())
                              : std::snprintf(mLine, sizeof mLine, "\\%s\\%s", key.second.c_str(), value.c_str());
    if (line < 0 || line >= kMatchnetLineSize || (used == 0 && line >= length)) {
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
    std::snprintf(mResumeKey, sizeof mResumeKey, "%s", key.second.c_str());
    std::snprintf(mResumeIndex, sizeof mResumeIndex, "%d", key.first);
    std::snprintf(mResumeValue, sizeof mResumeValue, "%s", value.c_str());
    mResume = true;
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
