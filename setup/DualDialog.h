#pragma once
// The page "IP Settings": the server's own choice of address and port, or one of the machine's IPv4 addresses
// (not loopback ones) and a port, written as the last lines of the server settings script.
#include "setup/SettingsPage.h"

#include <array>
#include <memory>
#include <vector>

namespace tarvos::setup {

class CDualDialog : public SettingsPage {
public:
    struct CIP {
        CIP(BYTE a, BYTE b, BYTE c, BYTE d);
        std::array<BYTE, 4> m_address;
        std::string m_text;
    };

    CDualDialog();

    void DoDataExchange(void* exchange) override;
    BOOL OnInitDialog() override;
    EventHandlerProcPtr GetEvtHandlerUPP() override { return &EvtHandler; }

    void SaveData(std::ostream& serverSettings, std::ostream& other) override;
    bool GetReady(std::ostream& errors) override;
    // The file's address and port: a file that names an address, or a port other than the server's own, opens
    // the page on them, not on the server's choice.
    void LoadSettings(char*& text) override;
    void ApplySettings() override;

    void OnUseIp();
    void OnSelchangeIpCombo();
    // The machine's IPv4 addresses that are not loopback ones, in the system's order.
    static std::vector<std::unique_ptr<CIP>> getNonLocalInterfaceList();

    CComboBox m_ipCombo;
    CButton m_automatic;
    CEdit m_portEdit;
    CIPAddressCtrl m_addressEdit;
    std::vector<std::unique_ptr<CIP>> m_ipList;
    std::string m_fileAddress;
    std::string m_filePort;

private:
    static std::int32_t EvtHandler(EventHandlerCallRef call, EventRef event, void* page);
};

// A port the server binds: 1 to 65535, digits only.
bool validPort(const std::string& text);
// Empty, or four numbers 0 to 255 joined by dots.
bool validAddress(const std::string& text);

}  // namespace tarvos::setup
