/*
 * Sets out the contract between the input layer and the emulated DirectInput: constants, plain
 * records and two abstract classes, with no device logic. A caller creates the input object, picks
 * a device by GUID, creates it, then sets its data format, cooperative level and properties before
 * acquiring it. After that, input is read either as a whole state record or as buffered changes.
 * Both ways name objects by the same byte offsets, so the offset constants, the state structures
 * and the data format in use must agree.
 */
#pragma once
// The DirectInput 8 interface the engine's input layer calls: our own declarations of the published names,
// structures, GUIDs, data formats, property ids and codes. Records are laid out as published; the buffered
// record's application-data field is 32 bits here, so records lie 20 bytes apart, and wide characters are
// 4 bytes. Data formats are compared by identity, GUIDs by their 16 bytes, property ids by their numbers.
#include "platform/mac/Win32Types.h"

#include <cstdint>

using HRESULT = LONG;

// Results.
inline constexpr HRESULT DI_OK = 0;
// Positive, so a failure test by sign lets it through: the read worked, but buffered records were
// lost.
inline constexpr HRESULT DI_BUFFEROVERFLOW = 1;
inline constexpr HRESULT DI_POLLEDDEVICE = 2;
// Failure codes have the top bit set and come out negative through the cast; the unsigned literal
// itself does not fit a 32-bit LONG.
inline constexpr HRESULT DIERR_UNSUPPORTED = static_cast<HRESULT>(0x80004001u);  // E_NOTIMPL
inline constexpr HRESULT DIERR_NOTACQUIRED = static_cast<HRESULT>(0x8007000Cu);
inline constexpr HRESULT DIERR_NOTINITIALIZED = static_cast<HRESULT>(0x80070015u);
inline constexpr HRESULT DIERR_INVALIDPARAM = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT DIERR_DEVICENOTREG = static_cast<HRESULT>(0x80040154u);

inline constexpr DWORD DIRECTINPUT_VERSION = 0x0800;

// Enumeration.
inline constexpr BOOL DIENUM_STOP = 0;
// A callback returns this to be given the next item; returning 0 ends the enumeration early.
inline constexpr BOOL DIENUM_CONTINUE = 1;
// The classes are plain numbers, not bits: 3 is the keyboard, not devices and pointers together.
// Compare them with ==, and read 0 as no filter.
inline constexpr DWORD DI8DEVCLASS_ALL = 0;
inline constexpr DWORD DI8DEVCLASS_DEVICE = 1;
inline constexpr DWORD DI8DEVCLASS_POINTER = 2;
inline constexpr DWORD DI8DEVCLASS_KEYBOARD = 3;
inline constexpr DWORD DI8DEVCLASS_GAMECTRL = 4;
inline constexpr DWORD DI8DEVTYPE_MOUSE = 0x12;
inline constexpr DWORD DI8DEVTYPE_KEYBOARD = 0x13;
inline constexpr DWORD DI8DEVTYPE_JOYSTICK = 0x14;

// Cooperative levels, reads, capabilities.
inline constexpr DWORD DISCL_EXCLUSIVE = 1;
// A cooperative level joins one of the first pair with one of the second: nonexclusive and
// foreground is 2 | 4 = 6.
inline constexpr DWORD DISCL_NONEXCLUSIVE = 2;
inline constexpr DWORD DISCL_FOREGROUND = 4;
inline constexpr DWORD DISCL_BACKGROUND = 8;
// Leaves the records in the buffer, so the next read gets them again.
inline constexpr DWORD DIGDD_PEEK = 1;
inline constexpr DWORD DIDC_ATTACHED = 1;

// Object types and flags.
inline constexpr DWORD DIDFT_ALL = 0;
inline constexpr DWORD DIDFT_RELAXIS = 1;
inline constexpr DWORD DIDFT_ABSAXIS = 2;
// Both axis bits, 1 | 2, so a mask test accepts either kind; DIDFT_BUTTON is 4 | 8 in the same
// way.
inline constexpr DWORD DIDFT_AXIS = 3;
inline constexpr DWORD DIDFT_PSHBUTTON = 4;
inline constexpr DWORD DIDFT_TGLBUTTON = 8;
inline constexpr DWORD DIDFT_BUTTON = 0xC;
inline constexpr DWORD DIDFT_POV = 0x10;
inline constexpr DWORD DIDOI_POLLED = 0x8000;
// An object id keeps the kind in its low byte and the instance number in the 16 bits above: push
// button 3 is 4 | 0x300 = 0x304, and DIDFT_GETINSTANCE(0x304) gives 3 back. The mask drops bits of
// n beyond the sixteenth.
constexpr DWORD DIDFT_MAKEINSTANCE(DWORD n) { return (n & 0xFFFF) << 8; }
constexpr DWORD DIDFT_GETINSTANCE(DWORD type) { return (type >> 8) & 0xFFFF; }

// Property headers: how the object is named.
inline constexpr DWORD DIPH_DEVICE = 0;
// The header's dwObj is then a byte offset in the data format; with DIPH_BYID it is an object id,
// and with DIPH_DEVICE it is 0.
inline constexpr DWORD DIPH_BYOFFSET = 1;
inline constexpr DWORD DIPH_BYID = 2;

// Property ids: small numbers in the place of a GUID's address.
using REFDIPROP = const GUID*;
// These pointers carry a number and point at no GUID, so they must not be dereferenced. A
// reinterpret_cast cannot stand in a constant expression, which is why they are const and not
// constexpr.
inline const REFDIPROP DIPROP_BUFFERSIZE = reinterpret_cast<const GUID*>(1);
inline const REFDIPROP DIPROP_AXISMODE = reinterpret_cast<const GUID*>(2);
inline const REFDIPROP DIPROP_GRANULARITY = reinterpret_cast<const GUID*>(3);
inline const REFDIPROP DIPROP_RANGE = reinterpret_cast<const GUID*>(4);
inline const REFDIPROP DIPROP_DEADZONE = reinterpret_cast<const GUID*>(5);
inline const REFDIPROP DIPROP_SATURATION = reinterpret_cast<const GUID*>(6);
inline const REFDIPROP DIPROP_KEYNAME = reinterpret_cast<const GUID*>(20);
// Gives the number back for comparisons or a switch: DIPROP_RANGE becomes 4.
inline std::uintptr_t DIPropertyNumber(REFDIPROP property) { return reinterpret_cast<std::uintptr_t>(property); }

// Offsets in the state records.
inline constexpr DWORD DIMOFS_X = 0;
inline constexpr DWORD DIMOFS_Y = 4;
inline constexpr DWORD DIMOFS_Z = 8;
// Follows the three 4-byte axes of DIMOUSESTATE. Buttons take one byte each, so button 2 is at 14.
inline constexpr DWORD DIMOFS_BUTTON0 = 12;
inline constexpr DWORD DIJOFS_X = 0;
inline constexpr DWORD DIJOFS_Y = 4;
inline constexpr DWORD DIJOFS_Z = 8;
inline constexpr DWORD DIJOFS_RX = 12;
inline constexpr DWORD DIJOFS_RY = 16;
inline constexpr DWORD DIJOFS_RZ = 20;
// Joystick offsets mirror DIJOYSTATE: six axes fill bytes 0 to 23, two sliders end at 32 and four
// hats at 48. The index is not range-checked: slider 2 would give 32, which is the first hat.
constexpr DWORD DIJOFS_SLIDER(DWORD n) { return 24 + 4 * n; }
constexpr DWORD DIJOFS_POV(DWORD n) { return 32 + 4 * n; }
// Button 31 is at 79, the last byte of DIJOYSTATE; buttons 32 to 127 exist only in DIJOYSTATE2.
constexpr DWORD DIJOFS_BUTTON(DWORD n) { return 48 + n; }

// Key codes the emulation and its callers name.
inline constexpr BYTE DIK_ESCAPE = 0x01;
inline constexpr BYTE DIK_A = 0x1E;
inline constexpr BYTE DIK_B = 0x30;
inline constexpr BYTE DIK_LCONTROL = 0x1D;
inline constexpr BYTE DIK_LSHIFT = 0x2A;
inline constexpr BYTE DIK_RSHIFT = 0x36;
inline constexpr BYTE DIK_LMENU = 0x38;
// The right control and Alt codes are the left ones plus 0x80: 0x1D becomes 0x9D and 0x38 becomes
// 0xB8. The shift keys do not follow this rule.
inline constexpr BYTE DIK_RCONTROL = 0x9D;
inline constexpr BYTE DIK_RMENU = 0xB8;
inline constexpr BYTE DIK_LWIN = 0xDB;

// One change to one object: dwOfs names the object by its offset in the data format, dwData is the
// new value, and dwSequence orders events whose timestamps are equal.
struct DIDEVICEOBJECTDATA {
    DWORD dwOfs;
    DWORD dwData;
    DWORD dwTimeStamp;
    DWORD dwSequence;
    DWORD uAppData;
};

struct DIDEVICEINSTANCEA {
    DWORD dwSize;
    GUID guidInstance;
    GUID guidProduct;
    DWORD dwDevType;
    char tszInstanceName[MAX_PATH];
    char tszProductName[MAX_PATH];
    GUID guidFFDriver;
    WORD wUsagePage;
    WORD wUsage;
};

struct DIDEVICEOBJECTINSTANCEA {
    DWORD dwSize;
    GUID guidType;
    DWORD dwOfs;
    DWORD dwType;
    DWORD dwFlags;
    char tszName[MAX_PATH];
    DWORD dwFFMaxForce;
    DWORD dwFFForceResolution;
    WORD wCollectionNumber;
    WORD wDesignatorIndex;
    WORD wUsagePage;
    WORD wUsage;
    DWORD dwDimension;
    WORD wExponent;
    WORD wReportId;
};

struct DIDEVCAPS {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwDevType;
    DWORD dwAxes;
    DWORD dwButtons;
    DWORD dwPOVs;
    DWORD dwFFSamplePeriod;
    DWORD dwFFMinTimeResolution;
    DWORD dwFirmwareRevision;
    DWORD dwHardwareRevision;
    DWORD dwFFDriverVersion;
};

struct DIMOUSESTATE {
    LONG lX;
    LONG lY;
    LONG lZ;
    // A button is down when the top bit of its byte is set, so test with 0x80.
    BYTE rgbButtons[4];
};

struct DIJOYSTATE {
    LONG lX, lY, lZ;
    LONG lRx, lRy, lRz;
    LONG rglSlider[2];
    // Hat angles are hundredths of a degree clockwise from up, so 9000 is right. Zero means up; a
    // centred hat reads 0xFFFFFFFF.
    DWORD rgdwPOV[4];
    BYTE rgbButtons[32];
};

// The first 80 bytes match DIJOYSTATE, so the same offset constants serve both. The buttons run on
// to byte 176, and 24 LONGs of velocity, acceleration and force make 272.
struct DIJOYSTATE2 {
    LONG lX, lY, lZ;
    LONG lRx, lRy, lRz;
    LONG rglSlider[2];
    DWORD rgdwPOV[4];
    BYTE rgbButtons[128];
    LONG lVX, lVY, lVZ, lVRx, lVRy, lVRz;
    LONG rglVSlider[2];
    LONG lAX, lAY, lAZ, lARx, lARy, lARz;
    LONG rglASlider[2];
    LONG lFX, lFY, lFZ, lFRx, lFRy, lFRz;
    LONG rglFSlider[2];
};

// dwSize is the size of the whole record this header opens and dwHeaderSize that of the header
// alone: 20 and 16 for a DIPROPDWORD.
struct DIPROPHEADER {
    DWORD dwSize;
    DWORD dwHeaderSize;
    DWORD dwObj;
    DWORD dwHow;
};

struct DIPROPDWORD {
    DIPROPHEADER diph;
    DWORD dwData;
};

struct DIPROPRANGE {
    DIPROPHEADER diph;
    LONG lMin;
    LONG lMax;
};

struct DIPROPSTRING {
    DIPROPHEADER diph;
    wchar_t wsz[MAX_PATH];
};

struct DIOBJECTDATAFORMAT;
// Holds a pointer, so its size follows the pointer width, unlike the records checked below.
struct DIDATAFORMAT {
    DWORD dwSize;
    DWORD dwObjSize;
    DWORD dwFlags;
    DWORD dwDataSize;
    DWORD dwNumObjs;
    const DIOBJECTDATAFORMAT* rgodf;
};

static_assert(sizeof(DIDEVICEOBJECTDATA) == 20);
static_assert(sizeof(DIDEVICEINSTANCEA) == 580);
static_assert(sizeof(DIDEVICEOBJECTINSTANCEA) == 316);
static_assert(sizeof(DIDEVCAPS) == 44);
static_assert(sizeof(DIMOUSESTATE) == 16);
static_assert(sizeof(DIJOYSTATE) == 80);
static_assert(sizeof(DIJOYSTATE2) == 272);
// 16 bytes of header and 260 characters of 4 bytes; a build with a 2-byte wchar_t stops here.
static_assert(sizeof(DIPROPSTRING) == 1056);

// Devices and object types.
extern const GUID GUID_SysMouse;
extern const GUID GUID_SysKeyboard;
extern const GUID GUID_Joystick;
extern const GUID GUID_XAxis;
extern const GUID GUID_YAxis;
extern const GUID GUID_ZAxis;
extern const GUID GUID_RxAxis;
extern const GUID GUID_RyAxis;
extern const GUID GUID_RzAxis;
extern const GUID GUID_Slider;
extern const GUID GUID_Button;
extern const GUID GUID_Key;
extern const GUID GUID_POV;
extern const GUID GUID_Unknown;

// Pass these objects themselves: a copy has another address and would not be recognised.
extern const DIDATAFORMAT c_dfDIMouse;
extern const DIDATAFORMAT c_dfDIMouse2;
extern const DIDATAFORMAT c_dfDIKeyboard;
extern const DIDATAFORMAT c_dfDIJoystick;
extern const DIDATAFORMAT c_dfDIJoystick2;

using LPDIENUMDEVICESCALLBACKA = BOOL (*)(const DIDEVICEINSTANCEA* instance, void* reference);
using LPDIENUMDEVICEOBJECTSCALLBACKA = BOOL (*)(const DIDEVICEOBJECTINSTANCEA* object, void* reference);

// A device, in the interface's slot order. Effects and force feedback are not emulated: their slots take
// untyped pointers.
class IDirectInputDevice7A {
public:
    virtual HRESULT QueryInterface(REFIID id, void** out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    virtual HRESULT GetCapabilities(DIDEVCAPS* caps) = 0;
    virtual HRESULT EnumObjects(LPDIENUMDEVICEOBJECTSCALLBACKA callback, void* reference, DWORD flags) = 0;
    virtual HRESULT GetProperty(REFDIPROP property, DIPROPHEADER* header) = 0;
    virtual HRESULT SetProperty(REFDIPROP property, const DIPROPHEADER* header) = 0;
    virtual HRESULT Acquire() = 0;
    virtual HRESULT Unacquire() = 0;
    // The size goes with the data format: 16 for c_dfDIMouse, 80 for c_dfDIJoystick, 272 for
    // c_dfDIJoystick2.
    virtual HRESULT GetDeviceState(DWORD size, void* data) = 0;
    // *inOut is the room in records on the way in and the number delivered on the way out.
    // Buffering needs DIPROP_BUFFERSIZE set above 0 before the device is acquired.
    virtual HRESULT GetDeviceData(DWORD recordSize, DIDEVICEOBJECTDATA* records, DWORD* inOut, DWORD flags) = 0;
    virtual HRESULT SetDataFormat(const DIDATAFORMAT* format) = 0;
    virtual HRESULT SetEventNotification(HANDLE event) = 0;
    virtual HRESULT SetCooperativeLevel(HWND window, DWORD flags) = 0;
    virtual HRESULT GetObjectInfo(DIDEVICEOBJECTINSTANCEA* object, DWORD id, DWORD how) = 0;
    virtual HRESULT GetDeviceInfo(DIDEVICEINSTANCEA* instance) = 0;
    virtual HRESULT RunControlPanel(HWND owner, DWORD flags) = 0;
    virtual HRESULT Initialize(HINSTANCE instance, DWORD version, REFGUID guid) = 0;
    virtual HRESULT CreateEffect(REFGUID guid, const void* effect, void** out, void* outer) = 0;
    virtual HRESULT EnumEffects(void* callback, void* reference, DWORD type) = 0;
    virtual HRESULT GetEffectInfo(void* info, REFGUID guid) = 0;
    virtual HRESULT GetForceFeedbackState(DWORD* state) = 0;
    virtual HRESULT SendForceFeedbackCommand(DWORD flags) = 0;
    virtual HRESULT EnumCreatedEffectObjects(void* callback, void* reference, DWORD flags) = 0;
    virtual HRESULT Escape(void* escape) = 0;
    virtual HRESULT Poll() = 0;
    virtual HRESULT SendDeviceData(DWORD recordSize, const DIDEVICEOBJECTDATA* records, DWORD* inOut, DWORD flags) = 0;
    virtual HRESULT EnumEffectsInFile(LPCSTR file, void* callback, void* reference, DWORD flags) = 0;
    virtual HRESULT WriteEffectToFile(LPCSTR file, DWORD count, void* effects, DWORD flags) = 0;
    // Declared last, so the published methods keep their slot positions.
    virtual ~IDirectInputDevice7A() = default;
};
using LPDIRECTINPUTDEVICE8A = IDirectInputDevice7A*;

class IDirectInputA {
public:
    virtual HRESULT QueryInterface(REFIID id, void** out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    // The new device comes with a reference that the caller gives back through Release.
    virtual HRESULT CreateDevice(REFGUID guid, IDirectInputDevice7A** out, void* outer) = 0;
    virtual HRESULT EnumDevices(DWORD deviceClass, LPDIENUMDEVICESCALLBACKA callback, void* reference, DWORD flags) = 0;
    virtual HRESULT GetDeviceStatus(REFGUID guid) = 0;
    virtual HRESULT RunControlPanel(HWND owner, DWORD flags) = 0;
    virtual HRESULT Initialize(HINSTANCE instance, DWORD version) = 0;
    virtual ~IDirectInputA() = default;
};
using LPDIRECTINPUT8A = IDirectInputA*;

// The DirectInput object; the interface id is not looked at. There is at most one: a second call answers the
// same object with its count raised.
HRESULT DirectInput8Create(HINSTANCE instance, DWORD version, REFIID id, void** out, void* outer);
HRESULT DirectInputCreateA(HINSTANCE instance, DWORD version, IDirectInputA** out, void* outer);
