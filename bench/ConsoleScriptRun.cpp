// A console program as a whole process, to be timed from outside (bench/console-vs-tclsh): it starts as
// the game's main thread does (small-object pools), registers the benchmark's two thousand bindings and a
// console with the game's top-level constants, then runs one script file, the way a level's script runs.
//
//   bench_console_run                            start and end: what every console program pays first
//   bench_console_run <script.con>               runs the command script; prints its lines and calls
//   bench_console_run --write <lines> <x.con> <x.tcl>
//                                                writes the command script and its Tcl form
#include "bench/ConsoleScriptShape.h"
#include "core/SmartPtr.h"
#include "io/file/Win32FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace quor::tal2;
using namespace tarvos::bench;

namespace {

bool writeText(io::Win32FileSystem& files, const std::string& path, const std::string& text) {
    if (files.writeFile(path, text.data(), static_cast<unsigned int>(text.size()), true))
        return true;
    std::fprintf(stderr, "bench_console_run: cannot write %s\n", path.c_str());
    return false;
}

bool readText(io::Win32FileSystem& files, const std::string& path, std::string& text) {
    io::FileInfo info;
    unsigned int read = 0;
    if (files.getFileInfo(path, info)) {
        text.resize(info.mSize);
        if (files.readFile(path, text.data(), info.mSize, read) && read == info.mSize)
            return true;
    }
    std::fprintf(stderr, "bench_console_run: cannot read %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    auto console = makeConsole();
    Registry registry;
    SmartPtr<io::Win32FileSystem> files(new io::Win32FileSystem());
    if (argc == 5 && std::string(argv[1]) == "--write") {
        const int lines = std::atoi(argv[2]);
        return writeText(*files, argv[3], commandScript(registry, lines)) &&
                       writeText(*files, argv[4], tclCommandScript(registry, lines))
                   ? 0
                   : 1;
    }
    if (argc == 1)
        return 0;
    std::string text;
    if (argc != 2 || !readText(*files, argv[1], text)) {
        std::fputs("usage: bench_console_run [<script.con> | --write <lines> <x.con> <x.tcl>]\n", stderr);
        return 2;
    }
    const long lines = std::count(text.begin(), text.end(), '\n');
    console->incDepth();
    std::string result;
    console->executeLine(text, result, false, false, false, false, true);
    console->decDepth();
    const auto& output = console->view().getOutputHistory();
    if (!output.empty() || sink.calls != lines) {
        std::fprintf(stderr, "bench_console_run: the script did not run cleanly (%ld of %ld calls): %s\n", sink.calls,
            lines, output.empty() ? "" : output.front().c_str());
        return 1;
    }
    std::printf("%ld lines, %ld calls\n", lines, sink.calls);
    return 0;
}
