#pragma once
// Vars: the process's named string variables, which console scripts use to hand values to other scripts and
// later runs (the console object "Vars"). Names are compared exactly, case included; variables are never
// removed. Main thread only.
#include <string>

namespace quor::gw {

class Vars {
public:
    // The variable's value, valid until the variable next changes. A missing one: an empty text without a
    // default, else a new variable holding the default.
    static const char* getString(const char* name, const char* defaultValue);
    // Creates or replaces; a null value leaves a variable as it is. Always true.
    static bool setValue(const char* name, const char* value);
    // getString with an empty default: a missing variable is created empty.
    static std::string get(const std::string& name);
    static void set(const std::string& name, const std::string& value);
    // "name value\n" per variable, sorted by name (byte order).
    static std::string list();
};

}  // namespace quor::gw
