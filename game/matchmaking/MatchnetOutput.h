#pragma once
// A section of the host record as backslash text, one chunk a call: as many whole lines as fit, then the rest
// from the line that did not fit, then one empty call. A line longer than the line buffer can never fit a chunk:
// it is passed over with one error record a section, and the walk goes on.
#include "game/api/ServerData.h"

#include <string>

namespace quor::matchmaking::matchnet {

inline constexpr int kMatchnetLineSize = 1024;

class MatchnetOutput {
public:
    // Basic, info and rules: "\key\value".
    void createMatchnetOutput(char* buffer, int length, const ServerDataMap& map);
    // Players then teams: "\key_number\value".
    void createMatchnetPlayersOutput(char* buffer, int length, const ServerDataMap& players,
        const ServerDataMap& teams);

    // The line the last chunk could not take (it starts the next), as key, number and value; false when none.
    bool resumeLine(int& index, std::string& key, std::string& value) const;
    // Makes the next call resume at that line, as after a chunk that stopped before it.
    void resumeAt(int index, const std::string& key, const std::string& value);

private:
    void write(char* buffer, int length, const ServerDataMap* const* maps, int mapCount, bool numbered);
    // False when the chunk is full: the line is kept to start the next one.
    bool put(char* buffer, int length, int& used, const std::pair<int, std::string>& key, const std::string& value,
        bool numbered);
    bool resumesAt(const std::pair<int, std::string>& key, const std::string& value, bool numbered) const;

    bool mDone = false;
    bool mResume = false;
    bool mLongLineReported = false;
    int mResumeNumber = 0;
    char mResumeKey[kMatchnetLineSize] = {};
    char mResumeValue[kMatchnetLineSize] = {};
    char mLine[kMatchnetLineSize] = {};
};

}  // namespace quor::matchmaking::matchnet
