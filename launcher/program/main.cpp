// The expansion launcher: starts tarvos with "+game RIrez1", or with the launch text it was given.
#include "launcher/Launcher.h"

int main(int argc, char** argv) { return tarvos::launcher::RunLauncher(argc, argv); }
