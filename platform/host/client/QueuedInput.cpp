/*
 * Builds SDL events by hand and pushes them onto SDL's queue, where the event source takes them
 * up. The functions share one record of the pointer and the held shift keys, since a pushed event
 * does not change SDL's own device state; button and motion events are filled from that record.
 * The virtual pad works another way: it attaches a joystick to SDL and sets its axes, hats and
 * buttons through the open handle. Before SDL 2.24 there is no pad and its setters do nothing.
 */
#include "platform/host/client/QueuedInput.h"

#include <SDL2/SDL.h>

namespace tarvos::host {

namespace {

// What the queued events told the event source so far: SDL's own pointer state knows nothing of them.
struct QueuedPointer {
    int x = 0;
    int y = 0;
    // A mask of SDL_BUTTON bits, as motion events carry it: left alone is 1, left and right
    // together are 1 | 4 = 5.
    Uint32 buttons = 0;
};
QueuedPointer gPointer;
// The shift keys the script holds down: a letter typed meanwhile is a capital.
unsigned int gShiftsHeld = 0;

void queueButton(Uint8 button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = gPointer.x;
    event.button.y = gPointer.y;
    if (down)
        gPointer.buttons |= SDL_BUTTON(button);
    else
        gPointer.buttons &= ~SDL_BUTTON(button);
    SDL_PushEvent(&event);
}

}  // namespace

bool isKeyName(const std::string& name) { return SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN; }

bool queueKey(const std::string& name, bool down) {
    const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
    if (scancode == SDL_SCANCODE_UNKNOWN)
        return false;
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    SDL_PushEvent(&event);
    if (scancode == SDL_SCANCODE_LSHIFT || scancode == SDL_SCANCODE_RSHIFT) {
        // One bit for each side: with both held (3), releasing the left leaves 2 and letters stay
        // capitals.
        const unsigned int bit = scancode == SDL_SCANCODE_LSHIFT ? 1u : 2u;
        gShiftsHeld = down ? gShiftsHeld | bit : gShiftsHeld & ~bit;
    }
    // A letter, digit or space types itself; a letter in capitals while a shift key is held.
    const SDL_Keycode symbol = event.key.keysym.sym;
    // The text goes in right after its key-down, since the event source looks only at the next
    // event to pair the two. Return (13) and keys with symbols from 0x7F up queue no text.
    if (down && symbol >= SDLK_SPACE && symbol < 0x7F) {
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        // With shift held, h gives 104 - 97 + 65 = 72, which is H; digits and punctuation keep
        // their unshifted symbol. The zeroed event already ends the text.
        const bool capital = gShiftsHeld != 0 && symbol >= SDLK_a && symbol <= SDLK_z;
        typed.text.text[0] = static_cast<char>(capital ? symbol - SDLK_a + 'A' : symbol);
        SDL_PushEvent(&typed);
    }
    return true;
}

void queueLeftButton(bool down) { queueButton(SDL_BUTTON_LEFT, down); }

void queueRightButton(bool down) { queueButton(SDL_BUTTON_RIGHT, down); }

void queueMouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.state = gPointer.buttons;
    event.motion.x = x;
    event.motion.y = y;
    // Taken before the record moves: from (100, 50) to (90, 70) gives -10 and 20.
    event.motion.xrel = x - gPointer.x;
    event.motion.yrel = y - gPointer.y;
    gPointer.x = x;
    gPointer.y = y;
    SDL_PushEvent(&event);
}

struct VirtualPad::Device {
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};

std::unique_ptr<VirtualPad> VirtualPad::plug(const VirtualPadModel& model) {
#if SDL_VERSION_ATLEAST(2, 24, 0)
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return nullptr;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = static_cast<Uint16>(model.axes);
    desc.nbuttons = static_cast<Uint16>(model.buttons);
    desc.nhats = static_cast<Uint16>(model.hats);
    desc.vendor_id = model.vendor;
    desc.product_id = model.product;
    desc.name = "Virtual Pad";
    // From here on a failed return is undone by the destructor, which releases the subsystem only
    // when mDevice is set.
    std::unique_ptr<VirtualPad> pad(new VirtualPad());
    pad->mDevice = std::make_unique<Device>();
    pad->mDevice->index = SDL_JoystickAttachVirtualEx(&desc);
    pad->mDevice->joystick = pad->mDevice->index >= 0 ? SDL_JoystickOpen(pad->mDevice->index) : nullptr;
    if (!pad->mDevice->joystick)
        return nullptr;
    // Every axis at rest in its middle, the triggers too (SDL starts those at their minimum).
    for (int axis = 0; axis < desc.naxes; ++axis)
        SDL_JoystickSetVirtualAxis(pad->mDevice->joystick, axis, 0);
    return pad;
#else
    (void)model;
    return nullptr;
#endif
}

VirtualPad::~VirtualPad() {
#if SDL_VERSION_ATLEAST(2, 24, 0)
    if (!mDevice)
        return;
    // The handle closes before its device is detached, and the subsystem reference taken in plug
    // goes last.
    if (mDevice->joystick)
        SDL_JoystickClose(mDevice->joystick);
    if (mDevice->index >= 0)
        SDL_JoystickDetachVirtual(mDevice->index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
#endif
}

void VirtualPad::axis(int index, int value) {
#if SDL_VERSION_ATLEAST(2, 24, 0)
    SDL_JoystickSetVirtualAxis(mDevice->joystick, index, static_cast<Sint16>(value));
#else
    (void)index;
    (void)value;
#endif
}

void VirtualPad::hat(int index, int direction) {
#if SDL_VERSION_ATLEAST(2, 24, 0)
    constexpr Uint8 kBits[] = {SDL_HAT_CENTERED, SDL_HAT_UP, SDL_HAT_RIGHTUP, SDL_HAT_RIGHT, SDL_HAT_RIGHTDOWN,
        SDL_HAT_DOWN, SDL_HAT_LEFTDOWN, SDL_HAT_LEFT, SDL_HAT_LEFTUP};
    // The index picks the bits: 2 is up and right together, 3 is right. A direction outside 0 to 8
    // leaves the hat as it was.
    if (direction >= 0 && direction <= 8)
        SDL_JoystickSetVirtualHat(mDevice->joystick, index, kBits[direction]);
#else
    (void)index;
    (void)direction;
#endif
}

void VirtualPad::button(int index, bool down) {
#if SDL_VERSION_ATLEAST(2, 24, 0)
    SDL_JoystickSetVirtualButton(mDevice->joystick, index, down ? 1 : 0);
#else
    (void)index;
    (void)down;
#endif
}

}  // namespace tarvos::host
