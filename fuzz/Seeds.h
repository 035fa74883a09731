#pragma once
// The seed corpora of the fuzz targets, each made by the project's own writers; tarvos-fuzz-seeds writes
// every list into the folder of its target. Inputs that once broke a reader are kept among the seeds
// ("kept-" and their name), so that every run replays them first.
#include <string>
#include <vector>

namespace tarvos::fuzz::seeds {

// Geometry (GeometrySeeds.cpp).
std::vector<std::string> collisionMeshes();
std::vector<std::string> portalMeshes();
std::vector<std::string> heightMaps();
std::vector<std::string> lightmaps();
std::vector<std::string> lightSamples();

// Animation, game records and texts (GameSeeds.cpp, SettingsSeeds.cpp).
std::vector<std::string> animations();
std::vector<std::string> randomDistributions();
std::vector<std::string> lexicons();
std::vector<std::string> replication();
std::vector<std::string> levelScripts();
// The content checksum file and the map list's running mod (their first byte chooses the reader).
std::vector<std::string> contentChecksums();
// The profile file and a profile's video file (their first byte chooses the reader).
std::vector<std::string> videoModeFiles();
// The shell's preference files, one line of each kind and awkward texts.
std::vector<std::string> preferenceFiles();
// The internet browser's favourite servers files, written by its record writer (FavoritesSeeds.cpp).
std::vector<std::string> favoriteServerFiles();
// The setup tool's settings scripts (SetupSeeds.cpp).
std::vector<std::string> setupSettingsTexts();
// Control scripts as the controls page writes them, and damaged lines (ControlScriptSeeds.cpp).
std::vector<std::string> controlScripts();
// Menu object files in both formats, and damaged ones.
std::vector<std::string> menuFiles();
// Menu font texts: ".dif" metrics (first byte even) and ".font" descriptions (odd).
std::vector<std::string> menuFonts();
// Device texture cache entries (TextureCacheSeeds.cpp).
std::vector<std::string> textureCacheEntries();
// Texture files of every reader, the first byte choosing it (TextureFileSeeds.cpp).
std::vector<std::string> textureFiles();
// Render font files: the demo font and damaged forms of it (FontSeeds.cpp).
std::vector<std::string> fontFiles();

// Path-map files (PathSeeds.cpp, StrategicSeeds.cpp) and AI-mesh triangle files (PathSeeds.cpp).
std::vector<std::string> pathMaps();
std::vector<std::string> strategicMaps();
std::vector<std::string> aiMeshFiles();

// Console argument texts of the AI's commands (AIConsoleSeeds.cpp).
std::vector<std::string> aiConsoleTexts();

// Programs of the remote console's clients (RemoteConsoleSeeds.cpp, fuzz/RemoteConsoleProgram.h).
std::vector<std::string> remoteConsolePrograms();

// The matchmaking client's server answers and availability replies, by the target's kind: "text_keys",
// "binary_basic", "binary_full", "availability_reply" (MatchmakingSeeds.cpp).
std::vector<std::string> matchmakingInputs(const std::string& kind);
// The queries a hosted game's query port answers (MatchmakingSeeds.cpp).
std::vector<std::string> queryInputs();
// The server list's master streams (the stand-in master's lists and messages) and LAN datagrams, by the
// target's kind: "stream", "lan_receive" (MatchmakingSeeds.cpp).
std::vector<std::string> masterInputs(const std::string& kind);

// Inputs that once broke a reader (KeptInputs.cpp).
struct Kept {
    std::string target;
    std::string name;
    std::string bytes;
};
std::vector<Kept> keptInputs();

}  // namespace tarvos::fuzz::seeds
