#pragma once
// The application's preferences, one value per key: booleans, signed 32-bit numbers (16-bit and unsigned
// 32-bit values are stored as such numbers too), texts, and dictionaries of numbers. They live in the text
// file "$XDG_CONFIG_HOME/tarvos/preferences" ("~/.config/tarvos/preferences" without it), or in the file the
// environment's TARVOS_PREFS_FILE names, read on first use. Setting changes only the values in memory; only
// FlushPreferencesToDisk writes the file.
#include "platform/mac/PreferenceText.h"

#include <string>

namespace PSL {

// The stored value, or def when the key is missing or holds a value of another kind. The integer readers
// truncate to their width.
bool GetPrefAsBoolean(const char* key, bool def);
short GetPrefAsSInt16(const char* key, short def);
long GetPrefAsSInt32(const char* key, long def);
unsigned long GetPrefAsUInt32(const char* key, unsigned long def);
// buffer when the value is a text that fits size bytes with its terminator; else all size bytes zero and null.
char* GetPrefAsCString(const char* key, char* buffer, long size);
// Null when missing or of another kind.
const PrefNumberDictionary* GetPrefAsNumberDictionary(const char* key);

void SetPrefAsBoolean(const char* key, bool value);
void SetPrefAsSInt16(const char* key, short value);
void SetPrefAsSInt32(const char* key, long value);
void SetPrefAsUInt32(const char* key, unsigned long value);
// A null text stores nothing.
void SetPrefAsCString(const char* key, const char* value);
void SetPrefAsNumberDictionary(const char* key, PrefNumberDictionary value);

// Writes every value to a temporary file beside the preference file and renames it over that file, so a
// failed write leaves the old file whole. False, reported on standard error, on failure.
bool FlushPreferencesToDisk();

// The preference file's path as the environment gives it now.
std::string PreferencesFilePath();
// Forgets the values in memory without writing them; the next use reads the file again.
void ForgetPreferences();

}  // namespace PSL
