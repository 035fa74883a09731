#pragma once
// One server's keyed values as the matchmaking layer hands them to the game: a browsed server's record (filed by
// the join matchmaking, which owns it) or the hosted game's own record (owned by the host matchmaking, written
// by the game's reply callbacks). Every value is text, kept as the service sent it; a missing value reads "".
#include <map>
#include <string>
#include <utility>

namespace quor::matchmaking {

// Which of the five maps a value lives in; any other number selects the basic map.
enum KeyType : int {
    KeyTypeBasic = 0,
    KeyTypeServer = 1,
    KeyTypePlayer = 2,
    KeyTypeTeam = 3,
    KeyTypeRules = 4,
};

// (index, key name) to value, in that order: players and teams use their number as index, the rest 0.
using ServerDataMap = std::map<std::pair<int, std::string>, std::string>;

class ServerData {
public:
    virtual ~ServerData() = default;

    // "matchnet" or "lan"; empty in the hosted game's record.
    virtual const std::string& getServiceId() const = 0;
    // The server's address in dotted text and its query port.
    virtual const std::string& getAddress() const = 0;
    virtual unsigned getQueryPort() const = 0;

    virtual std::string getStringData(int keyType, int index, const std::string& key) const = 0;
    // Adds the value or replaces the one under (index, key).
    virtual void addData(int keyType, int index, const std::string& key, const std::string& value) = 0;
    virtual const ServerDataMap& getMapFromKey(int keyType) const = 0;

    // Index 0.
    std::string getStringData(int keyType, const std::string& key) const { return getStringData(keyType, 0, key); }
    void addData(int keyType, const std::string& key, const std::string& value) { addData(keyType, 0, key, value); }
};

}  // namespace quor::matchmaking
