#pragma once
// The character grid's windows in memory while it lives: every window a grid opens is a memory screen the
// test can read and type into (the last one made is screen()), of the size the test sets; with available false
// there is no window.
#include "server/CharacterGrid.h"
#include "tests/support/MemoryCharacterScreen.h"

#include <gtest/gtest.h>

namespace tarvos::test {

class MemoryWindows {
public:
    MemoryWindows() {
        auto& source = tarvos::ded::grid::windowSource();
        mPrevious = source;
        source.available = [this] { return available; };
        source.open = [this](int rows, int columns) -> std::unique_ptr<PSL::CharacterScreen> {
            ++opened;
            if (!available || failOpen)
                return nullptr;
            auto made = std::make_unique<MemoryCharacterScreen>(rows, columns);
            mLast = made.get();
            return made;
        };
        source.size = [this](int& r, int& c) {
            r = rows, c = columns;
            return sized;
        };
    }
    ~MemoryWindows() { tarvos::ded::grid::windowSource() = mPrevious; }
    MemoryWindows(const MemoryWindows&) = delete;
    MemoryWindows& operator=(const MemoryWindows&) = delete;

    // The last screen made; it lives as long as its grid.
    MemoryCharacterScreen& screen() {
        EXPECT_NE(mLast, nullptr) << "no window was made";
        return *mLast;
    }
    bool made() const { return mLast != nullptr; }

    bool available = true;
    bool failOpen = false;
    // The window's size, which the grid asks for at its making and at a resize key.
    bool sized = true;
    int rows = 24;
    int columns = 80;
    int opened = 0;

private:
    tarvos::ded::grid::WindowSource mPrevious;
    MemoryCharacterScreen* mLast = nullptr;
};

}  // namespace tarvos::test
