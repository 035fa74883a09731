/*
 * Runs the game's options pages in a temporary game folder by swapping process-wide state: the
 * current folder, the class registry, the main console and the options page factory. State does
 * the swapping in its constructor and undoes it in its destructor, so sessions should not overlap.
 * Settings change either by console lines through run or through the pages themselves, and files
 * are read and written below the settings root of the temporary folder. The page accessors reach
 * through the root menu, so started() has to be true before they are used.
 */
#include "tools/demo/DemoOptionsSession.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "game/api/IOptionsPages.h"
#include "game/app/ModuleTable.h"
#include "game/app/Setup.h"
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/hud/root/RootMenu.h"
#include "game/menu/options/Controls.h"
#include "game/menu/options/GeneralOptions.h"
#include "game/menu/options/OptionsPages.h"
#include "game/menu/options/Profile.h"
#include "game/menu/options/SoundOptions.h"
#include "game/menu/options/VideoOptions.h"
#include "io/api/Console.h"
#include "io/console/OldConsole.h"
#include "io/file/HostFiles.h"
#include "io/file/LocalFileSystem.h"
#include "menu/engine/Tal2System.h"

#include <cstdlib>
#include <optional>
#include <random>
#include <system_error>

namespace quor::tal2::tool {

namespace demo_options {

// Where the game keeps its settings below the game folder without a documents folder.
constexpr const char* kSettingsRoot = "mods/TARVOS";

// create_directory returns false for a name that already exists, so a clash just draws another
// number and no two sessions share a folder. After 100 failed tries the path is empty, which State
// takes as failure.
std::filesystem::path freshFolder() {
    std::random_device seed;
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path folder = temp / ("tarvos-options-" + std::to_string(seed()));
        if (std::filesystem::create_directory(folder, error))
            return folder;
    }
    return {};
}

// The settings scripts' refusals are kept; the rest goes to the console as usual. The common controls' script
// runs the player's own control file "User.con" of its folder, which no profile has until the player writes one:
// that it is missing is no fault of the settings.
class KeepingConsole : public io::OldConsole {
public:
    KeepingConsole() : OldConsole(false) {}
    void output(const std::string& text) override {
        // Only a line that begins with "Error" counts, and one that mentions "User.con" anywhere
        // is left out of the list. Both are still printed.
        if (text.rfind("Error", 0) == 0 && text.find("User.con") == std::string::npos)
            errors.push_back(text);
        OldConsole::output(text);
    }
    std::vector<std::string> errors;
};

}  // namespace demo_options

using namespace demo_options;

// Holds all that the session starts. The constructor may stop early, so the destructor has to cope
// with parts that were never made.
struct DemoOptionsSession::State {
    // The previous folder is read before the body changes the current one, so the destructor can
    // return to it.
    explicit State(const std::string& startProfile) : previousFolder(std::filesystem::current_path()) {
        folder = freshFolder();
        std::error_code error;
        // The comma enters the folder and then tests the error it left. Returning here leaves
        // engineStarted false and the root menu null, so started() is false.
        if (folder.empty() || (std::filesystem::current_path(folder, error), error)) {
            debugError() << "options session: no temporary game folder";
            return;
        }
        // Every settings file in the game folder, none in a documents folder.
        setenv("TARVOS_DOCUMENTS_DIR", "", 1);
        // The registry is swapped before the modules start, so that they find the session's own
        // and not the one in use before.
        previousRegistry = classManager;
        classManager = registry;
        io::mainConsole = &console;
        console.setUseRelativePaths(true);
        // The host is built on the setup, so the setup is made first and dropped after it.
        setup.emplace();
        host.emplace(*setup);
        modules.emplace(false);
        engineStarted = modules->initModules();
        io::installLocalFileSystem();
        // The two profiles a first start makes, so that neither switch finds its folder missing (which restarts).
        for (const char* profile : {"Default", "Custom"})
            std::filesystem::create_directories(folder / kSettingsRoot / "Settings/Profiles" / profile / "Controls", error);
        // The factory is set before the root menu is created and withdrawn only once that menu is
        // gone.
        gw::optionsPageFactory = &pages;
        // The root menu with its menu system, whose pages and chat settings the general options save.
        gw::RootMenu::Services services;
        // Opening an address or sleeping does nothing in a session.
        services.openUrl = [](const std::string&) {};
        services.sleepMs = [](unsigned int) {};
        // The root menu gets a bare pointer to the host, which therefore has to outlive it; the
        // destructor resets the root first.
        services.host = &*host;
        root = gw::RootMenu::create(std::move(services));
        // An empty profile name leaves the menu manager with the profile it starts with.
        if (root && !startProfile.empty())
            root->menus().setProfile(startProfile);
    }
    // Takes things down in the reverse of their making: the root menu first, then the modules, the
    // host and the setup, each after what was built on it.
    ~State() {
        root.reset();
        // Cleared only while it still points at this session's pages, so a factory set by someone
        // else since then stays.
        if (gw::optionsPageFactory == &pages)
            gw::optionsPageFactory = nullptr;
        // Empty when the constructor returned early.
        if (modules)
            modules->closeModules();
        modules.reset();
        host.reset();
        setup.reset();
        if (io::mainConsole == &console)
            io::mainConsole = nullptr;
        // The second test covers a session begun with no registry: the earlier pointer is null,
        // but the session's own must still not be left behind. After an early return neither holds
        // and the current registry stays as it was.
        if (previousRegistry || classManager == registry.get())
            classManager = previousRegistry;
        // The session leaves its folder before removing it, as some systems refuse to remove the
        // current folder. The error code forms keep a failure here from throwing out of the
        // destructor.
        std::error_code error;
        std::filesystem::current_path(previousFolder, error);
        if (!folder.empty())
            std::filesystem::remove_all(folder, error);
    }

    std::filesystem::path previousFolder;
    std::filesystem::path folder;
    SmartPtr<IClassManager> registry{new ClassManager()};
    // Not owned; it is only kept to be put back.
    IClassManager* previousRegistry = nullptr;
    KeepingConsole console;
    std::optional<gw::Setup> setup;
    std::optional<gw::SetupFrontEndHost> host;
    std::optional<gw::ModuleTable> modules;
    bool engineStarted = false;
    // Declared before the root menu, so that the factory outlives the menu it serves.
    gw::menu::OptionsPages pages;
    std::unique_ptr<gw::RootMenu> root;
};

// A failed start is reported but does not throw, so the caller has to ask started().
DemoOptionsSession::DemoOptionsSession(const std::string& profile) : mState(std::make_unique<State>(profile)) {
    if (!started())
        debugError() << "options session: the game's modules or its options pages did not start";
}

// Defined here, where State is complete, as the unique_ptr needs the whole type to delete it.
DemoOptionsSession::~DemoOptionsSession() = default;

// The order guards the pointers: the root menu is tested before its pages are asked for.
bool DemoOptionsSession::started() const {
    return mState->engineStarted && mState->root && mState->root->menus().getProfilePage() &&
           mState->root->menus().getVideoOptionsPage() && mState->root->menus().getControls();
}

// A refusal arrives in one of two ways: printed, when KeepingConsole keeps it, or returned in the
// result, which is added here with the line in front. Comparing the count before and after catches
// both: with 2 errors before and 3 after, the line was refused. The "User.con" exception applies
// to printed lines only.
bool DemoOptionsSession::run(const std::string& line) {
    std::string result;
    const std::size_t before = mState->console.errors.size();
    mState->console.handleCommand(line, result, io::TotalAccess);
    if (result.rfind("Error", 0) == 0)
        mState->console.errors.push_back(line + ": " + result);
    return mState->console.errors.size() == before;
}

const std::vector<std::string>& DemoOptionsSession::errors() const { return mState->console.errors; }

// A missing file and an empty one both give an empty string; files() tells them apart.
std::string DemoOptionsSession::read(const std::string& name) const {
    std::string text;
    return io::readHostFile((mState->folder / kSettingsRoot / name).string(), text) ? text : std::string();
}

// An error in making the folders is not looked at by itself; the result is that of the write.
bool DemoOptionsSession::write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = mState->folder / kSettingsRoot / name;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return io::writeHostFile(file.string(), text, false);
}

std::vector<std::string> DemoOptionsSession::files() const {
    std::vector<std::string> names;
    io::listHostFiles((mState->folder / kSettingsRoot).string(), names);
    return names;
}

// Needs a started session, as the root menu is null otherwise.
gw::menu::MenuManager& DemoOptionsSession::manager() { return mState->root->menus(); }

vyne::System& DemoOptionsSession::menuSystem() { return mState->root->system(); }

// The cast is unchecked: it relies on the page having come from the session's own factory. The
// other page accessors do the same.
gw::menu::Profile& DemoOptionsSession::profile() {
    return *static_cast<gw::menu::Profile*>(mState->root->menus().getProfilePage());
}

gw::menu::GeneralOptions& DemoOptionsSession::general() {
    return *static_cast<gw::menu::GeneralOptions*>(mState->root->menus().getGeneralOptions());
}

gw::menu::SoundOptions& DemoOptionsSession::sound() {
    return *static_cast<gw::menu::SoundOptions*>(mState->root->menus().getSoundOptions());
}

gw::menu::VideoOptions& DemoOptionsSession::video() {
    return *static_cast<gw::menu::VideoOptions*>(mState->root->menus().getVideoOptionsPage());
}

gw::menu::Controls& DemoOptionsSession::controls() {
    return *static_cast<gw::menu::Controls*>(mState->root->menus().getControls());
}

}  // namespace quor::tal2::tool
