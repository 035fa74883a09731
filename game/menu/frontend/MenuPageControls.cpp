// The controls page's answers; without the page the neutral ones of the slot.
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/frontend/MenuPageAnswers.h"

namespace quor::gw::menu {

namespace menu_page_controls {

// f's answer for the controls page, the slot's own without it.
template <class R, class F>
R ask(MenuManager& manager, R none, F&& f) {
    // The page is looked up anew on every call and not kept, so an answer follows whatever page
    // the manager holds at that moment.
    IControlsPage* controls = manager.getControls();
    // R is deduced from none alone, so the type of the neutral value fixes the return type and f's
    // result must convert to it.
    return controls ? f(*controls) : none;
}

// The counterpart of ask for calls without an answer: with no page, f is not run and the request
// is dropped, not held for a page made later.
template <class F>
void tell(MenuManager& manager, F&& f) {
    if (IControlsPage* controls = manager.getControls())
        f(*controls);
}

}  // namespace menu_page_controls

using menu_page_controls::ask;
using menu_page_controls::tell;

void MenuPageAnswers::loadAllControls() {
    tell(mManager, [](IControlsPage& page) { page.loadAllControls(); });
}

void MenuPageAnswers::saveCommonControls() {
    tell(mManager, [](IControlsPage& page) { page.saveCommonControls(); });
}

void MenuPageAnswers::saveAirControls() {
    tell(mManager, [](IControlsPage& page) { page.saveAirControls(); });
}

void MenuPageAnswers::setMenuMouse() {
    tell(mManager, [](IControlsPage& page) { page.setMenuMouse(); });
}

void MenuPageAnswers::setMouse(bool invert, float sensitivity) {
    // The two values are captured by copy; tell runs the lambda before it returns, so nothing
    // outlives the call.
    tell(mManager, [=](IControlsPage& page) { page.setMouse(invert, sensitivity); });
}

void MenuPageAnswers::forceSetMouse(bool invert, float sensitivity) {
    tell(mManager, [=](IControlsPage& page) { page.forceSetMouse(invert, sensitivity); });
}

float MenuPageAnswers::getCommonMouseSensitivity() {
    // The qualified call reaches the base class's own value without virtual dispatch; unqualified,
    // it would call this override again without end. As an argument it is evaluated before ask
    // looks for the page, so it runs even when the page then answers.
    return ask(mManager, IMenuPages::getCommonMouseSensitivity(),
        [](IControlsPage& page) { return page.getCommonMouseSensitivity(); });
}

float MenuPageAnswers::getInfMouseSensitivity() {
    return ask(mManager, IMenuPages::getInfMouseSensitivity(),
        [](IControlsPage& page) { return page.getInfMouseSensitivity(); });
}

bool MenuPageAnswers::getInfMouseInvert() {
    // A false here means either that the page says the mouse is not inverted or that there is no
    // page.
    return ask(mManager, false, [](IControlsPage& page) { return page.getInfMouseInvert(); });
}

float MenuPageAnswers::getLandSeaMouseSensitivity() {
    return ask(mManager, IMenuPages::getLandSeaMouseSensitivity(),
        [](IControlsPage& page) { return page.getLandSeaMouseSensitivity(); });
}

bool MenuPageAnswers::getLandSeaMouseInvert() {
    return ask(mManager, false, [](IControlsPage& page) { return page.getLandSeaMouseInvert(); });
}

float MenuPageAnswers::getAirMouseSensitivity() {
    return ask(mManager, IMenuPages::getAirMouseSensitivity(),
        [](IControlsPage& page) { return page.getAirMouseSensitivity(); });
}

bool MenuPageAnswers::getAirMouseInvert() {
    return ask(mManager, false, [](IControlsPage& page) { return page.getAirMouseInvert(); });
}

IControlSettings* MenuPageAnswers::getControlSettings() {
    // The cast gives ask a pointer type to deduce; a bare nullptr would make R std::nullptr_t, to
    // which the page's pointer can't convert. Callers must be ready for null, the answer without a
    // page.
    return ask(mManager, static_cast<IControlSettings*>(nullptr),
        [](IControlsPage& page) { return page.getControlSettings(); });
}

}  // namespace quor::gw::menu
