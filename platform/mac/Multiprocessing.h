#pragma once
// The Multiprocessing Services calls the engine makes.

// The number of processors the machine offers; at least 1.
unsigned long MPProcessors();
