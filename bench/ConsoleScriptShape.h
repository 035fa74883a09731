#pragma once
// The console scripts the benchmarks run, as levels are written: template and object commands with one
// to four arguments of every parameter type, bound to plain setters among about two thousand bindings,
// and variable assignments with if-blocks; and the command script's Tcl form (the same lines, after procs
// that convert and keep their arguments as the setters do) for tclsh to run beside it.
#include "core/ConsoleBinding.h"
#include "core/Vector.h"
#include "io/console/OldConsole.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::bench {

// What the setters write: the script is checked to have reached them.
struct Sink {
    long calls = 0;
    int i = 0;
    unsigned int u = 0;
    float f = 0;
    bool b = false;
    std::string s;
    quor::tal2::Vec3 v;
};
extern Sink sink;

struct Member {
    std::string object;  // as scripts write it
    const std::string* name;
    int shape;
};

// The bindings, registered with the main console objects when made.
struct Registry {
    Registry();
    void addObject(const char* object, int count, bool used);

    std::deque<std::string> names;  // bindings keep their names as pointers
    std::vector<std::unique_ptr<quor::tal2::ConsoleObject>> owned;
    quor::tal2::ConsoleObjectList list;
    std::vector<Member> members;  // those the command scripts call
};

// The level's commands: members picked at random, object names in either case form.
std::string commandScript(const Registry& registry, int lines);
// The same lines after a proc for each member the script may call, in both case forms.
std::string tclCommandScript(const Registry& registry, int lines);
// Variables, constants and if-blocks, ten lines at a time.
std::string variableScript(int lines);

// A console with the constants a running game has at its top level, in a program whose small-object
// pools are built as the core module builds them.
std::unique_ptr<quor::tal2::io::OldConsole> makeConsole();

}  // namespace tarvos::bench
