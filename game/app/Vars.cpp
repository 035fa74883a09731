/*
 * Holds the variables in one process-wide list that is searched from the front. Entries are added
 * in getString alone: setValue calls it for an unknown name, and get passes an empty default, so
 * reading a missing name through get creates it.
 */
#include "game/app/Vars.h"

#include <cstring>
#include <list>

namespace quor::gw {

namespace {

struct ConfigValue {
    std::string name;
    std::string value;
};

// A list keeps each value where it is while others are added or sorted, so a returned pointer stays valid.
std::list<ConfigValue>& store() {
    static std::list<ConfigValue> values;
    return values;
}

ConfigValue* find(const char* name) {
    for (ConfigValue& variable : store()) {
        if (std::strcmp(variable.name.c_str(), name) == 0)
            return &variable;
    }
    return nullptr;
}

}  // namespace

const char* Vars::getString(const char* name, const char* defaultValue) {
    if (!name)
        return "";
    if (ConfigValue* variable = find(name))
        return variable->value.c_str();
    if (!defaultValue)
        return "";
    // The default is copied into the new entry, so the caller's text need not outlive the call.
    store().push_front({name, defaultValue});
    return store().front().value.c_str();
}

bool Vars::setValue(const char* name, const char* value) {
    if (!name)
        return true;
    if (ConfigValue* variable = find(name)) {
        if (value)
            variable->value = value;
    } else {
        // With a null value this creates nothing, as getString adds no entry without a default.
        getString(name, value);
    }
    return true;
}

std::string Vars::get(const std::string& name) { return getString(name.c_str(), ""); }

void Vars::set(const std::string& name, const std::string& value) { setValue(name.c_str(), value.c_str()); }

std::string Vars::list() {
    // Sorts the stored list itself, so later searches run in this order too.
    store().sort([](const ConfigValue& a, const ConfigValue& b) { return a.name < b.name; });
    std::string text;
    for (const ConfigValue& variable : store())
        text += variable.name + " " + variable.value + "\n";
    return text;
}

}  // namespace quor::gw
