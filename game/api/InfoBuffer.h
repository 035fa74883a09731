#pragma once
// A few lines of recent text a connection or a game keeps for display: the oldest goes when a line comes.
#include <string>
#include <vector>

namespace quor::gw {

struct InfoBuffer {
    static constexpr int kLineCount = 5;

    // Drops the oldest line and appends the text; the flag is not used.
    void insertString(const std::string& text, bool) {
        mLines.erase(mLines.begin());
        mLines.push_back(text);
    }

    std::vector<std::string> mLines = std::vector<std::string>(kLineCount);
    int mLineCount = kLineCount;
};

}  // namespace quor::gw
