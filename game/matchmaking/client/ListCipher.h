#pragma once
// The stream cipher the master server's list comes in: a permutation of 0-255 keyed from the list's key, and
// five registers that every deciphered byte advances.
namespace quor::matchmaking {

struct GOACryptState {
    unsigned char T[256];
    unsigned char R[5];
};
static_assert(sizeof(GOACryptState) == 261);

// Only the low 8 bits of keyLength count; a length of 0 gives GOAHashInit's state.
void GOACryptInit(GOACryptState* state, const unsigned char* key, unsigned int keyLength);
// The fixed state of an empty key: T descending, the registers 0.
void GOAHashInit(GOACryptState* state);
unsigned char GOADecryptByte(GOACryptState* state, unsigned char byte);
void GOADecrypt(GOACryptState* state, unsigned char* buffer, int length);

}  // namespace quor::matchmaking
