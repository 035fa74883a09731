#pragma once
// The console on standard output, for a server without a status screen (its output is no terminal, or its
// terminal cannot be driven): every text the main console prints goes there as it is printed, from the
// start of the program on, so that the lines of the start-up scripts are there too (a level load clears
// the console's history before the first frame could draw it).
namespace tarvos::ded {

// Switches the echo on; true when this call did (it was off).
bool echoConsoleToStandardOutput();
void stopConsoleEcho();

}  // namespace tarvos::ded
