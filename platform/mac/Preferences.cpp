/*
 * Keeps the preferences in one in-memory store that the first use fills from the preference file.
 * The typed getters go through find and the setters through set, and both reach the map through
 * store(), which loads it when needed. Changes stay in memory until FlushPreferencesToDisk writes
 * the whole map out. ForgetPreferences drops the store, so that the next call works out the path
 * and reads the file afresh.
 */
#include "platform/mac/Preferences.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace PSL {

namespace {

// The path is kept with the values, so a flush writes to the file they were read from even if the
// environment has changed since.
struct Store {
    std::string path;
    PrefValues values;
};

std::unique_ptr<Store>& storeSlot() {
    static std::unique_ptr<Store> store;
    return store;
}

Store& store() {
    std::unique_ptr<Store>& slot = storeSlot();
    if (slot)
        return *slot;
    // The slot is filled before the file is read, so a missing file leaves an empty store and is
    // not looked for again until ForgetPreferences.
    slot = std::make_unique<Store>();
    slot->path = PreferencesFilePath();
    std::ifstream file(slot->path, std::ios::binary);
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        ReadPrefText(text.str(), slot->path, slot->values);
    }
    return *slot;
}

// The pointer leads into the store's map: it ends with ForgetPreferences, and setting the same key
// again changes or destroys what it points to. A null key finds nothing.
template <class T>
const T* find(const char* key) {
    if (!key)
        return nullptr;
    const PrefValues& values = store().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void set(const char* key, PrefValue value) {
    if (key)
        store().values.insert_or_assign(key, std::move(value));
}

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Flushing first brings out write errors that would otherwise still wait in the buffer when
    // the stream's state is tested.
    file.flush();
    return static_cast<bool>(file);
}

}  // namespace

// A variable that is set but empty counts as unset. Without HOME the path starts at the working
// folder.
std::string PreferencesFilePath() {
    if (const char* file = std::getenv("TARVOS_PREFS_FILE"); file && *file)
        return file;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/tarvos/preferences";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/tarvos/preferences";
}

void ForgetPreferences() { storeSlot().reset(); }

bool GetPrefAsBoolean(const char* key, bool def) {
    const bool* value = find<bool>(key);
    return value ? *value : def;
}

short GetPrefAsSInt16(const char* key, short def) {
    const std::int32_t* value = find<std::int32_t>(key);
    // Keeps the low 16 bits: a stored 70000 comes back as 4464.
    return value ? static_cast<short>(*value) : def;
}

long GetPrefAsSInt32(const char* key, long def) {
    const std::int32_t* value = find<std::int32_t>(key);
    return value ? *value : def;
}

unsigned long GetPrefAsUInt32(const char* key, unsigned long def) {
    const std::int32_t* value = find<std::int32_t>(key);
    // Going through 32 unsigned bits turns a stored -1 into 4294967295; converting it directly
    // would extend the sign where long has 64 bits.
    return value ? static_cast<std::uint32_t>(*value) : def;
}

char* GetPrefAsCString(const char* key, char* buffer, long size) {
    if (!buffer || size <= 0)
        return nullptr;
    const std::string* value = find<std::string>(key);
    // The size must also hold the terminator, so a text of 5 characters needs at least 6 bytes. A
    // longer text is refused whole, not cut.
    if (!value || value->size() >= static_cast<std::size_t>(size)) {
        std::memset(buffer, 0, static_cast<std::size_t>(size));
        return nullptr;
    }
    std::memcpy(buffer, value->c_str(), value->size() + 1);
    return buffer;
}

const PrefNumberDictionary* GetPrefAsNumberDictionary(const char* key) { return find<PrefNumberDictionary>(key); }

void SetPrefAsBoolean(const char* key, bool value) { set(key, value); }
void SetPrefAsSInt16(const char* key, short value) { set(key, std::int32_t{value}); }
void SetPrefAsSInt32(const char* key, long value) { set(key, static_cast<std::int32_t>(value)); }
void SetPrefAsUInt32(const char* key, unsigned long value) {
    set(key, static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// A null value leaves an earlier value of the key in place.
void SetPrefAsCString(const char* key, const char* value) {
    if (value)
        set(key, std::string(value));
}

void SetPrefAsNumberDictionary(const char* key, PrefNumberDictionary value) { set(key, std::move(value)); }

// Loads the file first if nothing has used the store yet. Only the values in the map are written,
// so comments and lines that did not read are gone from the file afterwards.
bool FlushPreferencesToDisk() {
    const Store& current = store();
    std::string text;
    for (const auto& [key, value] : current.values)
        text += FormatPrefLine(key, value) + '\n';
    const std::filesystem::path path = current.path;
    const std::filesystem::path temporary = path.string() + ".new";
    std::error_code error;
    // A failure here is not tested, because opening the temporary file in the missing folder then
    // fails and is reported.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    if (!writeFile(temporary, text)) {
        std::fprintf(stderr, "%s: the preferences could not be written\n", temporary.c_str());
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::fprintf(stderr, "%s: the preferences could not be saved: %s\n", path.c_str(), error.message().c_str());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace PSL
