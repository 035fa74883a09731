// The display keys live in the application's preferences: the store the game display reads and writes them
// through, filled when the porting shell starts.
#include "platform/mac/DisplayPreferences.h"

#include "platform/mac/GameDisplay.h"
#include "platform/mac/Preferences.h"

#include <climits>

namespace {

class ApplicationPreferences final : public GameDisplay::PreferenceStore {
public:
    // Stored numbers are 32-bit: a default outside that range tells a missing key.
    bool read(const char* key, long& value) override {
        const long stored = PSL::GetPrefAsSInt32(key, LONG_MIN);
        if (stored == LONG_MIN)
            return false;
        value = stored;
        return true;
    }
    void write(const char* key, long value) override { PSL::SetPrefAsSInt32(key, value); }
    void flush() override { PSL::FlushPreferencesToDisk(); }
};

}  // namespace

void PSL::UseApplicationPreferencesForTheDisplay() {
    static ApplicationPreferences preferences;
    GameDisplay::SetPreferenceStore(&preferences);
}
