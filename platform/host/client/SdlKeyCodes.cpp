/*
 * Translates between SDL scancodes and Mac key codes through two arrays built from one list of
 * pairs. The arrays are filled on the first lookup and stay constant afterwards, so a key is added
 * or moved in the list alone. Several scancodes may share a Mac key code, and then the order of
 * the list decides which one the reverse lookup gives. Modifier keys are not in the list and are
 * recognised by a separate test.
 */
#include "platform/host/client/SdlKeyCodes.h"

#include <SDL2/SDL_scancode.h>

#include <array>
#include <utility>

namespace tarvos::host {

namespace {

// The keys of a PC keyboard at the places of the Mac keyboard's keys.
// clang-format off
constexpr std::pair<SDL_Scancode, unsigned char> kKeys[] = {
    {SDL_SCANCODE_A, 0x00}, {SDL_SCANCODE_S, 0x01}, {SDL_SCANCODE_D, 0x02}, {SDL_SCANCODE_F, 0x03},
    {SDL_SCANCODE_H, 0x04}, {SDL_SCANCODE_G, 0x05}, {SDL_SCANCODE_Z, 0x06}, {SDL_SCANCODE_X, 0x07},
    {SDL_SCANCODE_C, 0x08}, {SDL_SCANCODE_V, 0x09}, {SDL_SCANCODE_NONUSBACKSLASH, 0x0A}, {SDL_SCANCODE_B, 0x0B},
    {SDL_SCANCODE_Q, 0x0C}, {SDL_SCANCODE_W, 0x0D}, {SDL_SCANCODE_E, 0x0E}, {SDL_SCANCODE_R, 0x0F},
    {SDL_SCANCODE_Y, 0x10}, {SDL_SCANCODE_T, 0x11}, {SDL_SCANCODE_1, 0x12}, {SDL_SCANCODE_2, 0x13},
    {SDL_SCANCODE_3, 0x14}, {SDL_SCANCODE_4, 0x15}, {SDL_SCANCODE_6, 0x16}, {SDL_SCANCODE_5, 0x17},
    {SDL_SCANCODE_EQUALS, 0x18}, {SDL_SCANCODE_9, 0x19}, {SDL_SCANCODE_7, 0x1A}, {SDL_SCANCODE_MINUS, 0x1B},
    {SDL_SCANCODE_8, 0x1C}, {SDL_SCANCODE_0, 0x1D}, {SDL_SCANCODE_RIGHTBRACKET, 0x1E}, {SDL_SCANCODE_O, 0x1F},
    {SDL_SCANCODE_U, 0x20}, {SDL_SCANCODE_LEFTBRACKET, 0x21}, {SDL_SCANCODE_I, 0x22}, {SDL_SCANCODE_P, 0x23},
    {SDL_SCANCODE_RETURN, 0x24}, {SDL_SCANCODE_L, 0x25}, {SDL_SCANCODE_J, 0x26}, {SDL_SCANCODE_APOSTROPHE, 0x27},
    {SDL_SCANCODE_K, 0x28}, {SDL_SCANCODE_SEMICOLON, 0x29}, {SDL_SCANCODE_BACKSLASH, 0x2A},
    {SDL_SCANCODE_NONUSHASH, 0x2A}, {SDL_SCANCODE_COMMA, 0x2B}, {SDL_SCANCODE_SLASH, 0x2C}, {SDL_SCANCODE_N, 0x2D},
    {SDL_SCANCODE_M, 0x2E}, {SDL_SCANCODE_PERIOD, 0x2F}, {SDL_SCANCODE_TAB, 0x30}, {SDL_SCANCODE_SPACE, 0x31},
    {SDL_SCANCODE_GRAVE, 0x32}, {SDL_SCANCODE_BACKSPACE, 0x33}, {SDL_SCANCODE_ESCAPE, 0x35},
    {SDL_SCANCODE_KP_PERIOD, 0x41}, {SDL_SCANCODE_KP_MULTIPLY, 0x43}, {SDL_SCANCODE_KP_PLUS, 0x45},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x47}, {SDL_SCANCODE_KP_DIVIDE, 0x4B}, {SDL_SCANCODE_KP_ENTER, 0x4C},
    {SDL_SCANCODE_KP_MINUS, 0x4E}, {SDL_SCANCODE_KP_EQUALS, 0x51}, {SDL_SCANCODE_KP_0, 0x52},
    {SDL_SCANCODE_KP_1, 0x53}, {SDL_SCANCODE_KP_2, 0x54}, {SDL_SCANCODE_KP_3, 0x55}, {SDL_SCANCODE_KP_4, 0x56},
    {SDL_SCANCODE_KP_5, 0x57}, {SDL_SCANCODE_KP_6, 0x58}, {SDL_SCANCODE_KP_7, 0x59}, {SDL_SCANCODE_KP_8, 0x5B},
    {SDL_SCANCODE_KP_9, 0x5C}, {SDL_SCANCODE_F5, 0x60}, {SDL_SCANCODE_F6, 0x61}, {SDL_SCANCODE_F7, 0x62},
    {SDL_SCANCODE_F3, 0x63}, {SDL_SCANCODE_F8, 0x64}, {SDL_SCANCODE_F9, 0x65}, {SDL_SCANCODE_F11, 0x67},
    {SDL_SCANCODE_PRINTSCREEN, 0x69}, {SDL_SCANCODE_SCROLLLOCK, 0x6B}, {SDL_SCANCODE_F10, 0x6D},
    {SDL_SCANCODE_F12, 0x6F}, {SDL_SCANCODE_PAUSE, 0x71}, {SDL_SCANCODE_INSERT, 0x72}, {SDL_SCANCODE_HOME, 0x73},
    {SDL_SCANCODE_PAGEUP, 0x74}, {SDL_SCANCODE_DELETE, 0x75}, {SDL_SCANCODE_F4, 0x76}, {SDL_SCANCODE_END, 0x77},
    {SDL_SCANCODE_F2, 0x78}, {SDL_SCANCODE_PAGEDOWN, 0x79}, {SDL_SCANCODE_F1, 0x7A}, {SDL_SCANCODE_LEFT, 0x7B},
    {SDL_SCANCODE_RIGHT, 0x7C}, {SDL_SCANCODE_DOWN, 0x7D}, {SDL_SCANCODE_UP, 0x7E},
};
// clang-format on

struct Tables {
    std::array<unsigned char, SDL_NUM_SCANCODES> toMac;
    std::array<int, 128> toScancode{};
    Tables() {
        // Zero cannot mark an unmapped key here, because 0x00 is the Mac key code of A.
        toMac.fill(kNoMacKey);
        for (auto [scancode, mac] : kKeys) {
            toMac[scancode] = mac;
            // The first pair wins: 0x2A is listed for BACKSLASH and then NONUSHASH, so it goes
            // back to BACKSLASH. Zero can mean a free place since it is SDL's unknown scancode.
            if (!toScancode[mac])
                toScancode[mac] = scancode;
        }
    }
};

const Tables& tables() {
    // A local static is built once, on the first call, even when threads race to it.
    static const Tables instance;
    return instance;
}

}  // namespace

unsigned macKeyCodeOfScancode(int scancode) {
    // Keeps negative and too large scancodes from indexing outside the array.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES)
        return kNoMacKey;
    return tables().toMac[static_cast<std::size_t>(scancode)];
}

// The mask keeps the index within the 128 entries. kNoMacKey (0xFF) becomes 0x7F, which no pair
// uses, so it gives 0.
int scancodeOfMacKeyCode(unsigned macKeyCode) { return tables().toScancode[macKeyCode & 0x7F]; }

// SDL numbers the eight left and right Ctrl, shift, Alt and GUI keys in one run from LCTRL to
// RGUI; caps lock lies outside it and needs its own test. Num lock does not count as a modifier
// here: it has the key code 0x47.
bool isModifierScancode(int scancode) {
    return scancode == SDL_SCANCODE_CAPSLOCK || (scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI);
}

}  // namespace tarvos::host
