#pragma once
// The tool's window "MainDialog" in a memory terminal, for pages tested on their own: a page opened on it binds
// its controls as in the tool; its alerts are answered from a script.
#include "platform/mac/Nibs.h"
#include "platform/mac/PSL.h"
#include "setup/SettingsTab.h"
#include "setup/SetupEntry.h"
#include "tests/support/MemoryCharacterScreen.h"
#include "tests/support/ScriptedClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

template <class Page>
class Answering : public Page {
public:
    int MessageBoxA(const char* text, const char*, unsigned) override {
        alerts.emplace_back(text ? text : "");
        return answer;
    }
    std::vector<std::string> alerts;
    int answer = 1;
};

class SetupWindow : public testing::Test {
protected:
    SetupWindow() {
        tarvos::setup::DefineSetupNib();
        void* nib = nullptr;
        EXPECT_EQ(PSL::CreateNibReference("DSS", &nib), 0);
        PSL::RegisterNib(nib);
        void* made = nullptr;
        EXPECT_EQ(PSL::CreateWindowFromNib("MainDialog", &made), 0);
        PSL::UnregisterNib(nib);
        window = static_cast<WindowRef>(made);
    }
    // A page on the window, initialised as the main dialog creates it.
    template <class Page>
    std::unique_ptr<Answering<Page>> open() {
        auto page = std::make_unique<Answering<Page>>();
        page->m_window = window;
        page->OnInitDialog();
        return page;
    }
    // A settings text as the main dialog hands it: a copy each page may split.
    static void load(tarvos::setup::CSettingsTab& page, const std::string& text) {
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        char* start = buffer.data();
        page.LoadSettings(start);
        page.ApplySettings();
    }
    struct Saved {
        std::string server;
        std::string other;
    };
    static Saved save(tarvos::setup::CSettingsTab& page) {
        std::ostringstream server, other;
        page.RegisterData();
        page.SaveData(server, other);
        return {server.str(), other.str()};
    }
    static bool ready(tarvos::setup::CSettingsTab& page, std::string& message) {
        std::ostringstream errors;
        const bool ok = page.GetReady(errors);
        message = errors.str();
        return ok;
    }
    // The line of the text that begins with the words, without its line feed; "<none>" when there is none.
    static std::string line(const std::string& text, const std::string& start) {
        std::istringstream lines(text);
        for (std::string each; std::getline(lines, each);)
            if (each.rfind(start, 0) == 0)
                return each;
        return "<none>";
    }

    MemoryCharacterScreen screen{24, 80};
    ScriptedClock clock;
    tarvos::host::tui::Session session{screen, 24, 80, clock};
    WindowRef window = nullptr;
};

}  // namespace tarvos::test
