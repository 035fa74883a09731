#pragma once
// A fixture whose working folder is a fresh temporary folder, so that tests name files with relative
// Win32 paths the way the engine does.
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

class InTempFolder : public testing::Test {
protected:
    void SetUp() override {
        mPrevious = std::filesystem::current_path();
        std::filesystem::current_path(mDir.path());
    }
    void TearDown() override { std::filesystem::current_path(mPrevious); }

    bool exists(const char* relative) const { return std::filesystem::exists(mDir.path() / relative); }

    tarvos::test::TempDir mDir;
    std::filesystem::path mPrevious;
};
