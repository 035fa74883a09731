/*
 * Fills the two factory slots with functions that build a new object per call; no driver or file
 * input is made here.
 */
#include "sound/tarn/pc/SoundOutput.h"

#include "sound/tarn/pc/Driver.h"
#include "sound/tarn/pc/FileStreamIn.h"

namespace quor::tarn::pc {

void installSoundOutput() {
    IDriver::makeDriver = []() -> std::unique_ptr<IDriver> { return std::make_unique<Driver>(); };
    IFileStreamIn::make = []() -> std::unique_ptr<IFileStreamIn> { return std::make_unique<FileStreamIn>(); };
}

}  // namespace quor::tarn::pc
