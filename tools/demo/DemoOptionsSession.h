#pragma once
// The game's options pages as a running game has them, without a window, a renderer or sound: the game's modules
// started in a class registry of the session's own, a console of its own as the main console (its refusals kept),
// the application object choosing where each settings file is read and written, and the menu manager with its real
// profile, general, sound, video and controls pages in a menu system in memory. The settings live in a temporary
// game folder (no documents folder), which the session enters while it lives and removes afterwards. What the
// pages save there is what the game reads, so the demo's default settings are made by saving through them.
//
//   DemoOptionsSession session;
//   session.run("game.setShadows 0");
//   session.video().saveVideoOptions();
//   std::string saved = session.read("Settings/Profiles/Custom/Video.con");
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quor::gw::menu {
class Controls;
class GeneralOptions;
class MenuManager;
class Profile;
class SoundOptions;
class VideoOptions;
}  // namespace quor::gw::menu

namespace quor::vyne {
class System;
}

namespace quor::tal2::tool {

class DemoOptionsSession {
public:
    // The profile the pages start with; its saves go to "Custom" when it is "Default".
    explicit DemoOptionsSession(const std::string& profile = "Default");
    ~DemoOptionsSession();
    DemoOptionsSession(const DemoOptionsSession&) = delete;
    DemoOptionsSession& operator=(const DemoOptionsSession&) = delete;

    // False (reported) when the engine or the pages did not start.
    bool started() const;

    // A console line as a script line runs; false when the console refused it (kept among the errors).
    bool run(const std::string& line);
    // The error lines the console printed since the start (a script's refusals among them).
    const std::vector<std::string>& errors() const;

    // A settings file below the game folder's settings root ("Settings/Video.con"); empty when it is not there.
    std::string read(const std::string& name) const;
    // Writes one there, its folders made; false when it could not.
    bool write(const std::string& name, const std::string& text) const;
    // Every file below the settings root, by name relative to it ("Settings/Profiles/Custom/Sound.con").
    std::vector<std::string> files() const;

    gw::menu::MenuManager& manager();
    gw::menu::Profile& profile();
    gw::menu::GeneralOptions& general();
    gw::menu::SoundOptions& sound();
    gw::menu::VideoOptions& video();
    gw::menu::Controls& controls();
    // The menu system the pages published their data and functions in.
    vyne::System& menuSystem();

private:
    struct State;
    std::unique_ptr<State> mState;
};

}  // namespace quor::tal2::tool
