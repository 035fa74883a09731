/*
 * Lets a dialog test steer pages through plain public fields. The test fills the text fields
 * beforehand; SaveData and GetReady write them to the streams they are handed, while LoadSettings
 * and RegisterData leave their traces in loaded and registered. The two derived pages put a second
 * query interface over bool fields, so one object is both the page and the answer to those
 * queries.
 */
#pragma once
// Settings pages of the setup tool for the main dialog's tests: a Maps page whose cycle is a list of lines and
// an Advanced page with official statistics switches; each records the settings texts it was given.
#include "setup/Dialog.h"
#include "setup/SettingsTab.h"

#include <ostream>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeSetupPage : public tarvos::setup::CDialog, public tarvos::setup::CSettingsTab {
public:
    FakeSetupPage() : CDialog(0, nullptr) { m_signature = tarvos::setup::sig("FAKE"); }
    std::string GetName() override { return name; }
    void SetName(std::string text) override { name = std::move(text); }
    CDialog* GetDialog() override { return this; }
    void RegisterData() override { ++registered; }
    void SaveData(std::ostream& serverSettings, std::ostream& other) override {
        serverSettings << serverLines;
        other << otherLines;
    }
    // Ready means that notReady is empty: with "no maps" in it, that text goes to errors and the
    // answer is false.
    bool GetReady(std::ostream& errors) override {
        errors << notReady;
        return notReady.empty();
    }
    std::string GetCommandLineArgument() override { return argument; }
    // Copies the characters, so the text must be null-terminated; the caller's pointer is not
    // moved.
    void LoadSettings(char*& text) override { loaded.emplace_back(text); }
    void ApplySettings() override {}
    EventHandlerProcPtr GetEvtHandlerUPP() override {
        return [](EventHandlerCallRef, EventRef, void*) { return eventNotHandledErr; };
    }

    std::string name;
    std::string serverLines;
    std::string otherLines;
    std::string notReady;
    std::string argument;
    std::vector<std::string> loaded;
    int registered = 0;
};

class FakeMapsPage final : public FakeSetupPage, public tarvos::setup::MapCycleQueries {
public:
    bool checkValidGameModesMaplist() override { return validModes; }
    bool checkIfOfficialGWOnlyMapList() override { return officialMaps; }
    bool validModes = true;
    bool officialMaps = true;
};

class FakeAdvancedPage final : public FakeSetupPage, public tarvos::setup::OfficialStatsQueries {
public:
    bool getOfficialStatsStatus() override { return officialStats; }
    bool getContentCheckStatus() override { return contentCheck; }
    // Clears the field getOfficialStatsStatus reads, so the next query answers false.
    void disableOfficialStats() override { officialStats = false; }
    bool officialStats = false;
    bool contentCheck = true;
};

}  // namespace tarvos::test
