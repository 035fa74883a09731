#pragma once
// OpenGL in tests: Mesa's software renderer on the calling thread, unless the run chose otherwise. Called
// before the first context is made.
namespace tarvos::test {

void useSoftwareGl();

}  // namespace tarvos::test
