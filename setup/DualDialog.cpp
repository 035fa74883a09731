/*
 * Keeps the automatic check box, the address and port fields it locks, and the combo that fills
 * the address field in step with each other. Loading takes two steps: LoadSettings only stores the
 * file's two strings, then ApplySettings puts them into controls that OnInitDialog has given their
 * defaults. On the way out GetReady judges the typed text and SaveData writes it without checking
 * again, so GetReady has to accept the page first. While the box is checked, both ignore the
 * fields and SaveData writes nothing.
 */
#include "setup/DualDialog.h"

#include "platform/mac/Sockets.h"
#include "platform/mac/setup/InterfaceList.h"
#include "setup/SettingsScan.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace tarvos::setup {

namespace {

constexpr DWORD kListBytes = 1024;

bool allDigits(const std::string& text, std::size_t from, std::size_t to) {
    return from < to && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                            text.begin() + static_cast<std::ptrdiff_t>(to), [](char c) { return c >= '0' && c <= '9'; });
}

// A run of 1 to 5 digits as a number up to the limit; -1 otherwise.
long smallNumber(const std::string& text, std::size_t from, std::size_t to, long limit) {
    // The cap of five digits keeps strtol far from overflow; 99999 still passes here and falls to
    // the limit. An empty range fails allDigits, and leading zeros count as digits, so "00080"
    // gives 80.
    if (!allDigits(text, from, to) || to - from > 5)
        return -1;
    const long value = std::strtol(text.substr(from, to - from).c_str(), nullptr, 10);
    return value <= limit ? value : -1;
}

}  // namespace

bool validPort(const std::string& text) {
    const long port = smallNumber(text, 0, text.size(), 65535);
    return port >= 1;
}

bool validAddress(const std::string& text) {
    if (text.empty())
        return true;
    std::size_t from = 0;
    for (int part = 0; part < 4; ++part) {
        // The last part runs to the end of the text, which catches a fifth number: in "1.2.3.4.5"
        // it is "4.5" and fails the digit test. In "1.2.3." it is empty and fails too.
        const std::size_t dot = part < 3 ? text.find('.', from) : text.size();
        if (dot == std::string::npos || dot - from > 3 || smallNumber(text, from, dot, 255) < 0)
            return false;
        from = dot + 1;
    }
    return true;
}

CDualDialog::CIP::CIP(BYTE a, BYTE b, BYTE c, BYTE d) : m_address{a, b, c, d} {
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", a, b, c, d);
    m_text = text;
}

CDualDialog::CDualDialog() : SettingsPage(137, sig("IPSE")) {}

void CDualDialog::DoDataExchange(void* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1059, m_ipCombo);
    DDX_Control(exchange, 1057, m_automatic);
    DDX_Control(exchange, 1058, m_portEdit);
    DDX_Control(exchange, 1056, m_addressEdit);
}

BOOL CDualDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    m_ipList = getNonLocalInterfaceList();
    m_portEdit.SetWindowTextA("14567");
    m_addressEdit.EnableWindow(FALSE);
    m_portEdit.EnableWindow(FALSE);
    m_ipCombo.EnableWindow(FALSE);
    m_automatic.SetCheck(1);
    m_portEdit.SetLimitText(5);
    // This prompt is entry 0, so entry k stands for m_ipList[k - 1]; OnSelchangeIpCombo relies on
    // that shift.
    m_ipCombo.AddString("Choose from detected IP addresses");
    for (const auto& ip : m_ipList)
        m_ipCombo.AddString(ip->m_text);
    m_ipCombo.SetCurSel(0);
    return TRUE;
}

std::vector<std::unique_ptr<CDualDialog::CIP>> CDualDialog::getNonLocalInterfaceList() {
    namespace ws = PSL::sockets;
    std::vector<std::unique_ptr<CIP>> list;
    WSADATA data{};
    if (WSAStartup(0x0101, &data) != 0)
        return list;
    const ws::SOCKET s = ws::socket(ws::AF_INET, ws::SOCK_DGRAM, ws::IPPROTO_UDP);
    std::uint8_t records[kListBytes] = {};
    DWORD returned = 0;
    if (WSAIoctl(s, SIO_GET_INTERFACE_LIST, nullptr, 0, records, kListBytes, &returned, nullptr, nullptr) == -1) {
        // After a successful WSAStartup each way out needs its WSACleanup, with the socket closed
        // before it.
        if (s != ws::INVALID_SOCKET)
            closesocket(s);
        WSACleanup();
        return list;
    }
    const std::size_t count = std::min<std::size_t>(returned, kListBytes) / kInterfaceInfoSize;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* record = records + i * kInterfaceInfoSize;
        std::uint32_t flags = 0;
        std::memcpy(&flags, record, sizeof flags);
        if (flags & IFF_LOOPBACK_WS)
            continue;
        // Four bytes of flags come first, then a socket address whose family and port take four
        // more. The IPv4 bytes are in network order, so address[0] is the first number of the
        // dotted text.
        const std::uint8_t* address = record + 4 + 4;
        list.push_back(std::make_unique<CIP>(address[0], address[1], address[2], address[3]));
    }
    if (s != ws::INVALID_SOCKET)
        closesocket(s);
    WSACleanup();
    return list;
}

std::int32_t CDualDialog::EvtHandler(EventHandlerCallRef, EventRef event, void* page) {
    auto* self = static_cast<CDualDialog*>(page);
    const std::int32_t id = self->ownHit(event);
    if (id == 1057)
        self->OnUseIp();
    else if (id == 1059)
        self->OnSelchangeIpCombo();
    // Answered as not handled even after a match, so Carbon goes on offering the event to other
    // handlers.
    return eventNotHandledErr;
}

void CDualDialog::OnUseIp() {
    const BOOL manual = m_automatic.GetCheck() == 1 ? FALSE : TRUE;
    m_addressEdit.EnableWindow(manual);
    m_portEdit.EnableWindow(manual);
    m_ipCombo.EnableWindow(manual);
}

void CDualDialog::OnSelchangeIpCombo() {
    const int k = m_ipCombo.GetCurSel();
    if (k >= 1 && static_cast<std::size_t>(k) <= m_ipList.size()) {
        const std::array<BYTE, 4>& a = m_ipList[static_cast<std::size_t>(k - 1)]->m_address;
        m_addressEdit.SetAddress(a[0], a[1], a[2], a[3]);
    }
    // Back to the prompt: the combo only fills the address field and never holds the choice
    // itself.
    m_ipCombo.SetCurSel(0);
}

void CDualDialog::LoadSettings(char*& text) {
    scanSettings(text, [&](const std::string& word, const char* argument) {
        if (word == "game.serverip")
            m_fileAddress = quotesRemoved(argument);
        else if (word == "game.serverport")
            m_filePort = quotesRemoved(argument);
    });
}

void CDualDialog::ApplySettings() {
    // No address and the server's own port: the server's choice.
    if (m_fileAddress.empty() && (m_filePort.empty() || m_filePort == "14567"))
        return;
    m_automatic.SetCheck(0);
    unsigned a = 0, b = 0, c = 0, d = 0;
    // An empty address passes validAddress but yields no four numbers, so the field is left alone:
    // a file with only port 14568 still opens the page on manual. The range check also means that
    // the casts to BYTE lose nothing.
    if (validAddress(m_fileAddress) && std::sscanf(m_fileAddress.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d) == 4)
        m_addressEdit.SetAddress(static_cast<BYTE>(a), static_cast<BYTE>(b), static_cast<BYTE>(c), static_cast<BYTE>(d));
    if (!m_filePort.empty())
        m_portEdit.SetWindowTextA(m_filePort);
    OnUseIp();
}

bool CDualDialog::GetReady(std::ostream& errors) {
    if (m_automatic.GetCheck() == 1)
        return true;
    std::string port;
    m_portEdit.GetWindowTextA(port);
    // The raw text is judged here because four BYTEs could not show a malformed entry. An unbound
    // field counts as empty, which validAddress accepts.
    const std::string address = m_addressEdit.m_control ? GetControlText(m_addressEdit.m_control) : std::string();
    // The server would refuse the line or bind another port than the one typed.
    if (!validPort(port)) {
        errors << "You must enter a valid port.";
        return false;
    }
    if (!validAddress(address)) {
        errors << "You must enter a valid IP address.";
        return false;
    }
    return true;
}

void CDualDialog::SaveData(std::ostream& server, std::ostream&) {
    if (m_automatic.GetCheck() == 1)
        return;
    BYTE a = 0, b = 0, c = 0, d = 0;
    m_addressEdit.GetAddress(a, b, c, d);
    std::string port;
    m_portEdit.GetWindowTextA(port);
    // Without int{} the stream would write each BYTE as a character, not as a number.
    server << "game.serverIP " << int{a} << "." << int{b} << "." << int{c} << "." << int{d} << "\n";
    server << "game.serverPort " << port << "\n";
}

}  // namespace tarvos::setup
