#pragma once
// The service's key names and the names the player sees, from one built-in table; and the copy of a listed
// server's values into its record through that table.
#include "game/api/KeyMap.h"

#include <map>
#include <string>

namespace quor::matchmaking {

class ServerData;

struct KeyMapRow {
    const char* category;  // "info", "players" or "rules"; null ends the table
    const char* displayName;
    const char* serviceKey;
};

class KeyMapTable final : public KeyMap {
public:
    static KeyMapTable& getSingleton();
    // The display name, or "invalid_key".
    std::string convertKey(const std::string& serviceKey) const override { return displayName(serviceKey); }
    const std::string& displayName(const std::string& serviceKey) const;
    static const KeyMapRow* getTranslationTable();

private:
    KeyMapTable();
    std::map<std::string, std::string> mNames;
};

// Every table key of the browser entry into the record: players' keys once per player of "numplayers", the
// rules under key type 4, the rest under 1; a key the server did not give is "(NONE)". Nothing for a null entry.
void setServerKeysOrNone(KeyMapTable* keyMap, ServerData* record, void* browserEntry);

}  // namespace quor::matchmaking
