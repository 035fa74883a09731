/*
 * Stops messages with key code 27 before CDialog gets them, and matches control hits by the page's
 * signature, so other pages' controls give 0.
 */
#include "setup/SettingsPage.h"

#include "platform/mac/WinUser.h"

namespace tarvos::setup {

BOOL SettingsPage::PreTranslateMessage(void* message) {
    if (message && static_cast<const MSG*>(message)->wParam == 27)
        return TRUE;
    return CDialog::PreTranslateMessage(message);
}

std::int32_t SettingsPage::ownHit(EventRef event) const {
    const ControlID id = EventControlId(event);
    return event && event->kind == EventKind::ControlHit && id.signature == m_signature ? id.id : 0;
}

}  // namespace tarvos::setup
