// The IP page and the interface list it asks for: the detected addresses offered, the address and port it
// refuses before a start, and the two lines that end the server settings script.
#include "setup/DualDialog.h"

#include "platform/mac/setup/InterfaceList.h"
#include "tests/fakes/FakeNetworkInterfaces.h"
#include "tests/setup/SetupWindow.h"

#include <cstring>

namespace tarvos::setup {
namespace {

using tarvos::test::FakeNetworkInterfaces;

// Here the page is not opened in a common setup step: each test first fills the fake interface
// list, because the page reads the list when it opens. The list is declared before the page and so
// outlives it.
class IpPage : public tarvos::test::SetupWindow {
protected:
    // Can be called again within a test. The new page is built before the assignment destroys the
    // old one.
    void openPage() { page = open<CDualDialog>(); }
    // Puts the page into manual mode with this address and port. SetCheck does not act as a click,
    // so OnUseIp is called to follow the box, as a click would have it.
    void manual(const std::string& address, const std::string& port) {
        page->m_automatic.SetCheck(0);
        page->OnUseIp();
        SetControlText(page->m_addressEdit.m_control, address.c_str());
        SetControlText(page->m_portEdit.m_control, port.c_str());
    }
    // The titles as the pop-up offers them; the first is the prompt, so the addresses start at
    // index 1.
    std::vector<std::string> entries() {
        std::vector<std::string> texts;
        for (const auto& item : page->m_ipCombo.m_control->menu())
            texts.push_back(item.title);
        return texts;
    }
    FakeNetworkInterfaces interfaces;
    std::unique_ptr<tarvos::test::Answering<CDualDialog>> page;
};

TEST_F(IpPage, TheInterfaceListHoldsTheIPv4RecordsThatFitWithTheirFlags) {
    tarvos::host::InterfaceAddress other = FakeNetworkInterfaces::ipv4(9, 9, 9, 9);
    // Comes first in the list and must leave no trace: the first record below is already the
    // point-to-point link.
    other.ipv4 = false;
    interfaces.add(other);
    auto link = FakeNetworkInterfaces::ipv4(10, 0, 0, 1);
    link.pointToPoint = link.hasPeer = true;
    // With this off, the flags of the link carry no broadcast bit, and the slot after its address
    // is free for the peer.
    link.broadcast = false;
    link.peer = FakeNetworkInterfaces::ipv4(10, 0, 0, 2).address;
    interfaces.add(link);
    for (int i = 0; i < 13; ++i)
        interfaces.add(FakeNetworkInterfaces::ipv4(192, 168, 1, 10 + i, i == 0));
    std::uint8_t records[1024];
    DWORD returned = 0;
    ASSERT_EQ(WSAIoctl(0, SIO_GET_INTERFACE_LIST, nullptr, 0, records, sizeof records, &returned, nullptr, nullptr), 0);
    EXPECT_EQ(returned, 13u * kInterfaceInfoSize);  // 14 IPv4 interfaces, room for 13
    std::uint32_t flags = 0;
    // The records are plain bytes, so the flags are copied out and not read through a pointer that
    // might be misaligned.
    std::memcpy(&flags, records, 4);
    EXPECT_EQ(flags, IFF_UP_WS | IFF_POINTTOPOINT_WS | IFF_MULTICAST_WS);
    // A record starts with four bytes of flags. The socket address behind them has two bytes of
    // family and two of port, so the IPv4 address begins at its offset 4 and ends at offset 7.
    EXPECT_EQ(records[4 + 4], 10);
    EXPECT_EQ(records[4 + kInterfaceSlotSize + 7], 2);  // the link's other end in the second slot
    std::memcpy(&flags, records + kInterfaceInfoSize, 4);
    EXPECT_EQ(flags, IFF_UP_WS | IFF_LOOPBACK_WS);
    // Any request but the interface list is expected to fail; this code is one such.
    EXPECT_EQ(WSAIoctl(0, 0x12345678, nullptr, 0, records, sizeof records, &returned, nullptr, nullptr), -1);

    openPage();
    // The loopback record is left out; the last interface did not fit.
    EXPECT_EQ(page->m_ipList.size(), 12u);
    EXPECT_EQ(entries().front(), "Choose from detected IP addresses");
    EXPECT_EQ(entries()[1], "10.0.0.1");
    EXPECT_EQ(entries()[2], "192.168.1.11");
}

TEST_F(IpPage, AChosenAddressFillsTheFieldAndThePopUpShowsItsPromptAgain) {
    for (int i = 1; i <= 3; ++i)
        interfaces.add(FakeNetworkInterfaces::ipv4(172, 16, 0, i));
    openPage();
    manual("", "14567");
    // Index 3 is the third address, as the prompt has index 0.
    page->m_ipCombo.SetCurSel(3);
    page->OnSelchangeIpCombo();
    EXPECT_EQ(page->m_addressEdit.m_control->text(), "172.16.0.3");
    EXPECT_EQ(page->m_ipCombo.GetCurSel(), 0);
}

TEST_F(IpPage, AMachineWithOnlyLoopbackOrNoListOffersThePromptAlone) {
    interfaces.add(FakeNetworkInterfaces::ipv4(127, 0, 0, 1, true));
    openPage();
    EXPECT_EQ(entries(), std::vector<std::string>{"Choose from detected IP addresses"});
    // From here the list cannot be read at all. That must not keep the page from opening, and the
    // prompt is again the only entry.
    interfaces.fail();
    openPage();
    EXPECT_EQ(entries(), std::vector<std::string>{"Choose from detected IP addresses"});
}

TEST_F(IpPage, TheAutomaticBoxWritesNothingAndAManualAddressEndsTheScript) {
    openPage();
    EXPECT_FALSE(IsControlEnabled(page->m_portEdit.m_control));
    // Not a port, but with the automatic box on the field is neither checked nor written, so the
    // page is still ready.
    SetControlText(page->m_portEdit.m_control, "ab");
    std::string message;
    EXPECT_TRUE(ready(*page, message));
    EXPECT_EQ(save(*page).server, "");

    manual("", "2000");
    EXPECT_TRUE(IsControlEnabled(page->m_portEdit.m_control));
    EXPECT_TRUE(ready(*page, message));
    EXPECT_EQ(save(*page).server, "game.serverIP 0.0.0.0\ngame.serverPort 2000\n");
    manual("10.1.2.3", "14567");
    EXPECT_EQ(save(*page).server, "game.serverIP 10.1.2.3\ngame.serverPort 14567\n");
    EXPECT_EQ(save(*page).other, "");
}

TEST_F(IpPage, AFilesAddressAndPortOpenThePageOnThemAndAreWrittenBack) {
    openPage();
    // The admin settings file, read after the server settings, names neither: the page keeps the first's.
    for (const char* file : {"game.serverName x\ngame.serverIP 127.0.0.1\ngame.serverPort 30057\n", "admin.x 1\n"}) {
        // LoadSettings takes a pointer to characters that are not const, so the literal is copied
        // into a string that lives until the settings are applied.
        std::string text = file;
        char* at = text.data();
        page->LoadSettings(at);
        page->ApplySettings();
    }
    // An address in the file switches the page to manual, and the second file does not switch it
    // back.
    EXPECT_EQ(page->m_automatic.GetCheck(), 0);
    EXPECT_TRUE(IsControlEnabled(page->m_portEdit.m_control));
    std::string message;
    EXPECT_TRUE(ready(*page, message)) << message;
    EXPECT_EQ(save(*page).server, "game.serverIP 127.0.0.1\ngame.serverPort 30057\n");

    // A file without an address and with the server's own port leaves the server's choice.
    openPage();
    std::string text = "game.serverIP \ngame.serverPort 14567\n";
    char* at = text.data();
    page->LoadSettings(at);
    page->ApplySettings();
    // Neither line asks for anything particular, so the automatic box stays on and the save writes
    // no lines, not even the port that was read.
    EXPECT_EQ(page->m_automatic.GetCheck(), 1);
    EXPECT_EQ(save(*page).server, "");
}

TEST_F(IpPage, APortOrAddressTheServerWouldNotBindRefusesTheStart) {
    openPage();
    struct Case {
        const char* address;
        const char* port;
        const char* message;
    };
    const Case cases[] = {{"", "", "You must enter a valid port."}, {"", "ab", "You must enter a valid port."},
        {"", "80ab", "You must enter a valid port."}, {"", "0", "You must enter a valid port."},
        {"", "65536", "You must enter a valid port."}, {"", "-5", "You must enter a valid port."},
        {"10.0.300.7", "80", "You must enter a valid IP address."},
        {"10.0.0", "80", "You must enter a valid IP address."}, {"1.2.3.4.5", "80", "You must enter a valid IP address."},
        {"a.b.c.d", "80", "You must enter a valid IP address."}, {"10..0.1", "80", "You must enter a valid IP address."},
        {"10.0.0.1", "65535", ""}, {"", "1", ""}};
    // All cases run on the same page, so each must set both fields, and each starts with an empty
    // message so that none is carried over.
    for (const Case& c : cases) {
        manual(c.address, c.port);
        std::string message;
        // A case without a message is one that must be ready; a refusal always comes with its
        // reason.
        EXPECT_EQ(ready(*page, message), *c.message == '\0') << c.address << " " << c.port;
        EXPECT_EQ(message, c.message) << c.address << " " << c.port;
    }
}

}  // namespace
}  // namespace tarvos::setup
