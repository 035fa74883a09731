// The tab control over the real pages' panes: a change of tab shows one page's controls and hides the others',
// and leaves the controls a page disabled or hid as the page left them.
#include "setup/AdvancedDialog.h"
#include "setup/DualDialog.h"

#include "tests/setup/SetupWindow.h"

namespace tarvos::setup {
namespace {

class SetupPanes : public tarvos::test::SetupWindow {
protected:
    void showTab(int value) {
        ControlRef tabs = nullptr;
        const ControlID id{sig("Tdss"), 1015};
        ASSERT_EQ(GetControlByID(window, &id, &tabs), 0);
        SetControl32BitValue(tabs, value);
        SelectItemOfTabControl(tabs);
    }
};

TEST_F(SetupPanes, ATabShowsItsPageAndKeepsThePagesOwnStates) {
    auto ip = open<CDualDialog>();
    auto advanced = open<CAdvancedDialog>();
    InstallTabHandler(window);
    showTab(5);
    ControlRef address = ip->m_addressEdit.m_control;
    EXPECT_TRUE(address->shown());
    // The automatic box is checked: the address stays disabled although its pane is shown.
    EXPECT_FALSE(IsControlEnabled(address));
    EXPECT_FALSE(address->focusable());
    EXPECT_TRUE(ip->m_automatic.m_control->focusable());
    EXPECT_FALSE(advanced->m_voting.m_control->shown());

    showTab(4);
    EXPECT_FALSE(address->shown());
    EXPECT_TRUE(advanced->m_voting.m_control->focusable());
    // The official statistics box stays hidden on its shown page.
    EXPECT_FALSE(advanced->m_officialStats.m_control->shown());

    // A page's change while its pane is hidden shows when the pane shows again.
    ip->m_automatic.SetCheck(0);
    ip->OnUseIp();
    EXPECT_FALSE(address->focusable());
    showTab(5);
    EXPECT_TRUE(address->focusable());
}

}  // namespace
}  // namespace tarvos::setup
