#pragma once
// The sample files' input for a mod kept as plain folders: a sound script names its samples below the mod
// ("sound/44kHz/menu/click.wav"), so a name is looked up below the mod's folder first, then as given.
#include "sound/tarn/pc/FileStreamIn.h"

#include <string>

namespace quor::gw::menudemo {

class ModFileStreamIn final : public tarn::IFileStreamIn {
public:
    // The mod path ends in '/'.
    explicit ModFileStreamIn(std::string modPath) : mModPath(std::move(modPath)) {}

    bool open(const std::string& name) override { return mFile.open(mModPath + name) || mFile.open(name); }
    unsigned int read(void* destination, unsigned int bytes) override { return mFile.read(destination, bytes); }
    bool close() override { return mFile.close(); }
    void skip(unsigned int bytes) override { mFile.skip(bytes); }
    unsigned int length() override { return mFile.length(); }
    unsigned int getPosition() override { return mFile.getPosition(); }
    void setPosition(unsigned int position) override { mFile.setPosition(position); }

private:
    std::string mModPath;
    tarn::pc::FileStreamIn mFile;
};

}  // namespace quor::gw::menudemo
