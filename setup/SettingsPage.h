#pragma once
// What the General, GamePlay, Advanced and IP pages share as dialogs: the tab name, the Escape key taken, the
// page's control hits picked out of the window's events, and the steps a page without them leaves empty.
#include "setup/Dialog.h"
#include "setup/SettingsTab.h"

#include <string>

namespace tarvos::setup {

class SettingsPage : public CDialog, public CSettingsTab {
public:
    SettingsPage(int id, std::uint32_t signature) : CDialog(id, nullptr) { m_signature = signature; }

    std::string GetName() override { return m_name; }
    void SetName(std::string name) override { m_name = std::move(name); }
    CDialog* GetDialog() override { return this; }
    void RegisterData() override {}
    bool GetReady(std::ostream&) override { return true; }
    std::string GetCommandLineArgument() override { return {}; }
    void LoadSettings(char*&) override {}
    void ApplySettings() override {}
    // Escape is taken: it never closes the window.
    BOOL PreTranslateMessage(void* message) override;
    void OnOK() {}

protected:
    // The id of the page's control that the event hit; 0 for every other event.
    std::int32_t ownHit(EventRef event) const;

private:
    std::string m_name;
};

}  // namespace tarvos::setup
