#pragma once
// The system's random number generator, by the Win32 call the engine makes for what an attacker must not
// guess (the remote console's login challenge). Backed by the kernel's random source.
#include "platform/mac/Win32Types.h"

using PUCHAR = unsigned char*;
using NTSTATUS = LONG;
using BCRYPT_ALG_HANDLE = void*;

inline constexpr NTSTATUS STATUS_SUCCESS = 0;
inline constexpr NTSTATUS STATUS_UNSUCCESSFUL = static_cast<NTSTATUS>(0xC0000001u);
inline constexpr NTSTATUS STATUS_INVALID_HANDLE = static_cast<NTSTATUS>(0xC0000008u);
inline constexpr NTSTATUS STATUS_INVALID_PARAMETER = static_cast<NTSTATUS>(0xC000000Du);
inline constexpr ULONG BCRYPT_USE_SYSTEM_PREFERRED_RNG = 0x00000002u;

// Fills buffer with size unpredictable bytes. Only the system-preferred generator exists: without that
// flag the result is STATUS_INVALID_HANDLE, and with it the algorithm must be null (else
// STATUS_INVALID_PARAMETER); a null buffer with a size is STATUS_INVALID_PARAMETER; STATUS_UNSUCCESSFUL
// when the kernel's source cannot be read.
NTSTATUS BCryptGenRandom(BCRYPT_ALG_HANDLE algorithm, PUCHAR buffer, ULONG size, ULONG flags);
