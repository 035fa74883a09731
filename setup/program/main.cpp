// The setup tool ded-setup: edits the server's settings scripts and starts, stops and restarts tarvos-ded.
#include "setup/SetupEntry.h"

int main(int argc, char** argv) { return tarvos::setup::RunSetup(argc, argv); }
