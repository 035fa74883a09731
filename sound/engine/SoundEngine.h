#pragma once
// Puts the sound engine's manager and voice pool in the sound slots: the program that plays sound calls it
// once at start, beside the sound output layer's installation.
namespace quor::gw {

void installSoundEngine();

}  // namespace quor::gw
