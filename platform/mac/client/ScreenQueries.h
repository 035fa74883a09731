#pragma once
// The Win32 screen metrics, system parameters and display settings, answered from the host's screens.
#include "platform/mac/WinUser.h"

// The fields the engine reads; the others keep what the caller put there.
struct DEVMODEA {
    char dmDeviceName[32];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    DWORD dmDisplayFlags;
    DWORD dmDisplayFrequency;
};

constexpr UINT SPI_GETSCREENSAVEACTIVE = 16;
constexpr UINT SPI_GETWORKAREA = 48;
constexpr UINT SPI_GETFONTSMOOTHING = 74;
constexpr DWORD ENUM_CURRENT_SETTINGS = 0xFFFFFFFFu;
constexpr DWORD ENUM_REGISTRY_SETTINGS = 0xFFFFFFFEu;
// The strip at the main screen's top the work area leaves out.
constexpr int kMenuBarHeight = 22;

extern "C" {
int GetSystemMetrics(int index);
BOOL SystemParametersInfoA(UINT action, UINT uParam, void* pv, UINT flags);
BOOL EnumDisplaySettingsA(LPCSTR device, DWORD index, DEVMODEA* mode);
LONG ChangeDisplaySettingsA(DEVMODEA* mode, DWORD flags);
}
