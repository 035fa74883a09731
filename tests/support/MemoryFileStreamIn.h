#pragma once
// A sample file input over files held in memory by name, for the sound tests, benchmarks and fuzz targets.
#include "sound/api/IDriver.h"

#include <cstring>
#include <map>
#include <string>

namespace tarvos::test {

class MemoryFileStreamIn final : public quor::tarn::IFileStreamIn {
public:
    std::map<std::string, std::string> files;

    bool open(const std::string& name) override {
        auto found = files.find(name);
        if (found == files.end())
            return false;
        mOpen = found->second;
        mPosition = 0;
        return true;
    }
    unsigned int read(void* destination, unsigned int bytes) override {
        const std::size_t left = mPosition < mOpen.size() ? mOpen.size() - mPosition : 0;
        const std::size_t count = bytes < left ? bytes : left;
        std::memcpy(destination, mOpen.data() + mPosition, count);
        mPosition += count;
        return static_cast<unsigned int>(count);
    }
    bool close() override { return true; }
    void skip(unsigned int bytes) override { setPosition(static_cast<unsigned int>(mPosition + bytes)); }
    unsigned int length() override { return static_cast<unsigned int>(mOpen.size()); }
    unsigned int getPosition() override { return static_cast<unsigned int>(mPosition); }
    void setPosition(unsigned int position) override { mPosition = position < mOpen.size() ? position : mOpen.size(); }

private:
    std::string mOpen;
    std::size_t mPosition = 0;
};

}  // namespace tarvos::test
