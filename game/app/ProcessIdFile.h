#pragma once
// The process-id file "TARVOS.pid" in the program's current folder, by which other programs find a running
// one: the process id and the starting thread's id ("%d\n%d", no line feed at the end) while it runs, "-1"
// once it relaunches itself. A clean end removes it.
namespace quor::gw {

// False when the file cannot be opened for writing.
bool storePidToFile(bool restarting);
// The process id the file names when that process runs this program still (another server on the same data
// folder); 0 when there is none, the file names none ("-1" while relaunching) or the process has ended.
int runningProcessOfPidFile();
// Removes the file while it holds what this process wrote last (another run in the same folder may have
// written its own since); false when it was left.
bool removePidFile();

}  // namespace quor::gw
