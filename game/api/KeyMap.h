#pragma once
// The display names of the services' server keys, as the server information page labels a server's rules.
#include <string>

namespace quor::matchmaking {

class KeyMap {
public:
    // The display name of the key; "invalid_key" (or "") when the table does not name it.
    virtual std::string convertKey(const std::string& key) const = 0;

protected:
    ~KeyMap() = default;
};

}  // namespace quor::matchmaking
