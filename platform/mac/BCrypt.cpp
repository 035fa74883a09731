/*
 * Checks the flag before the arguments, and answers a request for zero bytes with success without
 * asking the host's random source.
 */
#include "platform/mac/BCrypt.h"

#include "platform/host/SecureRandom.h"

NTSTATUS BCryptGenRandom(BCRYPT_ALG_HANDLE algorithm, PUCHAR buffer, ULONG size, ULONG flags) {
    if (!(flags & BCRYPT_USE_SYSTEM_PREFERRED_RNG))
        return STATUS_INVALID_HANDLE;
    if (algorithm || (!buffer && size > 0))
        return STATUS_INVALID_PARAMETER;
    if (size == 0)
        return STATUS_SUCCESS;
    return tarvos::host::secureRandomBytes(buffer, size) ? STATUS_SUCCESS : STATUS_UNSUCCESSFUL;
}
