#pragma once
// The front-end pages' services as the widgets meet them: a clipboard holding the text a test puts in it.
#include "game/api/IClipboard.h"

#include <string>

namespace tarvos::test {

// Reading leaves the text in place; the reads are counted.
class FakeClipboard : public quor::gw::IClipboard {
public:
    virtual ~FakeClipboard();
    std::string getClipboard() override {
        ++reads;
        return text;
    }

    std::string text;
    int reads = 0;
};

}  // namespace tarvos::test
