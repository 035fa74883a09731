#pragma once
// The expansion packs' rules: which game (base game "TARVOS", "RIrez1" or "RIrez2") a mod or a map belongs
// to, the matchmaking product ids and engine name, and which content a running expansion accepts. Words
// compare ignoring case unless said otherwise.
#include <cstdint>
#include <string>

namespace quor::gw {

class IGame;
struct CustomGame;

class XpackUtils {
public:
    // The path "mods/RIrez1/" or "mods/RIrez2/" makes the game id that expansion; other paths leave it.
    static void getXpackGameIdFromPath(const std::string& path, std::string& gameId);
    // An expansion's word in any case becomes its own spelling; other ids are left.
    static void getXpackGameId(std::string& gameId);
    // 713 for "rirez1", 783 for "rirez2"; otherwise the caller's value stays.
    static void getXpackProdId(const std::string& gameId, int& productId);
    // The current map's mod: "rirez1" or "rirez2" and true, else "tarvos" and false.
    static bool getXpackStringFromMapModId(std::string& text);
    // The server program mounts both expansions' archives, whichever it runs: true for their archive ids
    // (quor::tal2::io::kXpackArchiveIds).
    static bool checkXpackArchive(std::uint32_t id);

    // The game application's only.
    // "tarvosx2mac" while the second expansion runs (exact comparison); otherwise the name stays.
    static void getXpackEngineName(const std::string& gameId, std::string& engineName);
    // A running expansion accepts base-game content: true exactly when the custom game is "TARVOS" and an
    // expansion runs; always false when a game object is given.
    static bool checkXpackModId(IGame* game, const CustomGame& customGame);
    static bool checkXpackModId(const CustomGame& customGame);
    // The running expansion in place of a requested "tarvos"; else the requested id.
    static std::string getClosestModId(const std::string& requested, const std::string& running);
};

}  // namespace quor::gw
