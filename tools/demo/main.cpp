// demo-root: writes the demo game root (the base mod "TARVOS" with the level "demo") from its sources.
#include "core/Debug.h"
#include "tools/demo/DemoRoot.h"

#include <cstdio>

using namespace quor::tal2;

namespace {

// Passes on the text of errors and warnings alone; the other record types and the record's
// remaining fields are dropped.
void printRecord(DebugType type, const std::string&, const std::string&, int, const std::string&,
    const std::string& text, const std::string&) {
    if (type == DebugType::Error || type == DebugType::Warning)
        std::fprintf(stderr, "demo-root: %s\n", text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs(
            "usage: demo-root <sources> <folder>\n"
            "Writes the demo game root made from the sources (content/demo) into the folder. Over a root written\n"
            "before it keeps every settings file that is there and every file it does not make (the logs).\n",
            stderr);
        return 2;
    }
    // Callbacks are set per record type, and before the build, so that its warnings are printed
    // too.
    for (int type = 0; type < kDebugTypeCount; ++type)
        setDebugCallback(DebugType(type), printRecord);
    tool::DemoRoot root;
    // Nothing is written unless the build succeeded. The exit code is 0 when both steps did, 1
    // when either failed and 2 for wrong arguments.
    return tool::buildDemoRoot(argv[1], root) && tool::writeDemoRoot(root, argv[2]) ? 0 : 1;
}
