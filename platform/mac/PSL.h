#pragma once
// The porting shell's own state and services (a namespace in place of the original's class of statics).
#include <string>

namespace PSL {

// The game's display name, used in texts.
extern char mGameName[1024];
// The processor clock in MHz from the host's CPU information; 0 when unknown.
extern unsigned mGestaltCPUSpeed;

// The text of a resource string key, or the empty text for an unknown key.
std::string GetResString(const char* key);
// The same copied into buffer (always terminated, cut to size - 1 bytes); returns buffer.
char* GetResStringAsCString(const char* key, char* buffer, long size);
// The program's language name, the resource string "LANGUAGE", copied as GetResStringAsCString does. It
// follows the user's locale (LC_ALL, else LC_MESSAGES, else LANG): de German, fr French, it Italian,
// es Spanish, ja Japanese, ko Korean, zh Chinese, anything else English.
char* GetCurrentLanguageID(long size, char* buffer);

// The fatal error alert: the message is the printf-style resource string key + "_err" formatted with the
// arguments, the explanation is key + "_explain", both with the game name filled in. Both go to standard
// error, then the program ends with a failure status.
[[noreturn]] void ErrorDie(const char* key, ...);

}  // namespace PSL
