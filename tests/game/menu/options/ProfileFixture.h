#pragma once
// The five options pages as the game makes them (the real profile, general, sound, video and controls pages in
// the menu manager), published to an in-memory menu system, over real folders: the test's game folder is the
// working folder and its documents folder the per-user one (or none), with the application's own settings
// folders choosing where each settings file is read and written. The root menu and the HUD are fakes that note
// what reaches them; the setup is a fake whose settings paths are the real ones and whose restart is noted.
#include "game/api/ISetup.h"
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/hud/root/MenuManagerSlots.h"
#include "game/menu/options/OptionsPages.h"
#include "game/menu/options/Profile.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "game/rules/OverlayFolder.h"
#include "game/rules/SettingsFolders.h"
#include "io/file/Win32FileSystem.h"
#include "menu/Data.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeHud.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace tarvos::test {

// The application's settings folders behind the fake setup's paths.
class FolderSetup : public FakeSetup {
public:
    std::string getValidSaveSettingsDir(const std::string& path) override { return folders.getValidSaveSettingsDir(path); }
    std::string getValidLoadSettingsDir(const std::string& path) override { return folders.getValidLoadSettingsDir(path); }
    std::string getRestrcitedUserPrefix() override { return folders.getRestrcitedUserPrefix(); }

    quor::gw::OverlayFolder overlay;
    quor::gw::SettingsFolders folders{overlay};
};

// Enters the folder while it lives.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& path) { std::filesystem::current_path(path); }
    ~WorkingFolder() { std::filesystem::current_path(mPrevious); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path mPrevious = std::filesystem::current_path();
};

class ProfileFixture : public quor::vyne::test::WidgetTest {
protected:
    // withDocuments false: the settings stay in the game folder.
    explicit ProfileFixture(bool withDocuments = true)
        : mWithDocuments(withDocuments),
          mDocumentsEnv("TARVOS_DOCUMENTS_DIR", withDocuments ? mDocuments.path().string() : std::string()) {
        quor::tal2::SmartPtr<quor::tal2::io::Win32FileSystem> disk(new quor::tal2::io::Win32FileSystem());
        disk->setUserPath(mDocuments.path().string());
        quor::tal2::io::fileManager->setBaseSystem(disk);
        engine.console().setUseRelativePaths(true);
        setup.log = &log;
        publishRoot();
    }
    // The menu manager with its pages, made once the test's folders hold their files.
    void startMenus() {
        manager.emplace(quor::gw::menu::MenuManager::PageMakers{}, quor::gw::menu::PageParts{&setupHost, &root, &hud});
        managerSlots.emplace(*manager);
        manager->init(&menus());
        manager->registerMenuData();
        manager->registerMenuFunctions();
    }
    // Custom (the current profile: its player Ann, a marker file, control scripts one level deep and one deeper),
    // Default, Bob (Bobby), a plain file and Zed (Zee, by the other prefix).
    void writeProfiles() const {
        put("Settings/Profile.con", "rem ** Custom **\ngame.setProfile \"Custom\"");
        put("Settings/Profiles/Custom/GeneralOptions.con", "game.setPlayerName \"Ann\"\n");
        put("Settings/Profiles/Custom/Sound.con", "game.setMasterVolume 61\n");
        put("Settings/Profiles/Custom/Marker.con", "rem only the copy has it\n");
        put("Settings/Profiles/Custom/Controls/Infantry.con", "rem infantry\n");
        put("Settings/Profiles/Custom/Controls/Land.con", "rem land\n");
        put("Settings/Profiles/Custom/Controls/Deeper/Skipped.con", "rem too deep\n");
        put("Settings/Profiles/Default/GeneralOptions.con", "game.setPlayerName Dee\n");
        put("Settings/Profiles/Bob/GeneralOptions.con", "game.setPlayerName Bobby\n");
        put("Settings/Profiles/Bob/Sound.con", "game.setMasterVolume 37\n");
        put("Settings/Profiles/Apple.txt", "a plain file\n");
        put("Settings/Profiles/Zed/GeneralOptions.con", "PlayerName=Zee\n");
    }
    // A fresh start of the menus: a new menu system, manager and pages over the same folders.
    void restartMenus() {
        managerSlots.reset();
        manager.reset();
        freshSystem.reset();
        freshSystem.emplace();
        publishRoot();
        startMenus();
    }
    // The system the menus live in.
    quor::vyne::System& menus() { return freshSystem ? static_cast<quor::vyne::System&>(*freshSystem) : system; }

    // The per-user settings tree's root (the game folder's settings path without a documents folder).
    std::filesystem::path settingsRoot() const {
        return mWithDocuments ? mDocuments.path() / "Tarvos/mods/TARVOS" : mGame.path() / "mods/TARVOS";
    }
    void put(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((settingsRoot() / relative).parent_path());
        std::ofstream(settingsRoot() / relative, std::ios::binary) << text;
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(settingsRoot() / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string& relative) const { return std::filesystem::exists(settingsRoot() / relative); }
    // The folder names below "Settings/Profiles".
    std::vector<std::string> folders() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(settingsRoot() / "Settings/Profiles"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    quor::gw::menu::Profile& profile() { return *static_cast<quor::gw::menu::Profile*>(manager->getProfilePage()); }
    quor::vyne::GwListBoxData& list() { return *profile().getProfileList(); }
    // Column c of every row.
    std::vector<std::string> column(int c) {
        std::vector<std::string> cells;
        for (int r = 0; r < list().getNumberOfRows(); ++r)
            cells.push_back(list().getCellData(c, r));
        return cells;
    }
    quor::vyne::Data* data(const std::string& path) {
        return dynamic_cast<quor::vyne::Data*>(menus().findNamedObject(path.c_str()));
    }
    std::string text(const std::string& path) { return quor::gw::menu::get(menus(), data(path)); }
    float value(const std::string& path) { return data(path) ? data(path)->value(menus()) : -1.0f; }
    // The name typed into the profile page's box.
    void type(const std::string& name) {
        quor::gw::menu::set(menus(), dynamic_cast<quor::vyne::StringData*>(data("Profile/ProfileName")), name);
    }
    bool call(const std::string& path) {
        auto* function = dynamic_cast<quor::vyne::Function*>(menus().findNamedObject(path.c_str()));
        return function && function->call(menus());
    }

private:
    void publishRoot() {
        quor::gw::menu::MenuPublisher(menus()).data<quor::vyne::IntRefData>("Options", "ShowConfirmText", &confirmText);
    }

protected:

    TempDir mGame;
    WorkingFolder mInGame{mGame.path()};
    TempDir mDocuments;
    bool mWithDocuments = true;
    ScopedEnv mDocumentsEnv;
    RunningEngine engine;
    CallLog log;
    FolderSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    quor::gw::SetupFrontEndHost setupHost{setup};
    FakeRootMenu root{log};
    ScopedSlot<quor::gw::GwMenu*> rootSlot{quor::gw::gwMenu, &root};
    FakeHud hud{log};
    ScopedSlot<quor::gw::IHudManager*> hudSlot{quor::gw::hudManager, &hud};
    quor::gw::menu::OptionsPages pages;
    ScopedSlot<quor::gw::IOptionsPageFactory*> optionsSlot{quor::gw::optionsPageFactory, &pages};
    ScopedSlot<quor::tal2::menu::IMenuManager*> managerSlot{quor::tal2::menu::menuManager, nullptr};
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, nullptr};
    ScopedSlot<quor::gw::IClipboard*> clipboardSlot{quor::gw::clipboard, nullptr};
    int confirmText = -1;
    std::optional<quor::vyne::test::RecordingSystem> freshSystem;
    std::optional<quor::gw::menu::MenuManager> manager;
    // What the root menu puts in the slots of its menu manager.
    std::optional<quor::gw::menu::MenuManagerSlots> managerSlots;
};

}  // namespace tarvos::test
