#pragma once
// Puts this layer's driver and file input in the sound device's factory slots: the program that plays
// sound calls it once before its sound setup opens the device.
namespace quor::tarn::pc {

void installSoundOutput();

}  // namespace quor::tarn::pc
