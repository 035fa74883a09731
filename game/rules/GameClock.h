#pragma once
// The exact clock as the game rules read it: a slot that tests can point at a clock of their own.
namespace quor::gw {

// Seconds since the exact clock's last reset (io::System::getExactTime unless replaced).
extern double (*exactTime)();

}  // namespace quor::gw
