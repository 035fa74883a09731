#pragma once
// Collects the Debug records of every channel while it lives (it installs its own callback on all six
// channels and removes it again), so a test can check the exact messages code reports.
#include "core/Debug.h"

#include <string>
#include <vector>

namespace tarvos::test {

class DebugCapture {
public:
    struct Record {
        quor::tal2::DebugType type;
        std::string directory, fileName, extra, text, path;
        int line;
    };

    DebugCapture();
    ~DebugCapture();
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    const std::vector<Record>& records() const;
    // The texts of the Error records, in order.
    std::vector<std::string> errors() const;
    void clear();
};

}  // namespace tarvos::test
