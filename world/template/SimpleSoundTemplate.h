#pragma once
// The sound part of every simple-object template: the sound scripts its script loads (their paths and
// what the sound engine parsed from them, position by position) and whether its objects' sound follows
// the listener. The server program loads no sound: there the scripts are neither loaded nor written.
#include <string>
#include <vector>

namespace quor::gw {
class IPerformanceTemplate;
}

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::world {

class SimpleSoundTemplate {
public:
    SimpleSoundTemplate() = default;
    ~SimpleSoundTemplate();
    SimpleSoundTemplate(const SimpleSoundTemplate&) = delete;
    SimpleSoundTemplate& operator=(const SimpleSoundTemplate&) = delete;

    // Records the console's working path followed by the name and parses that file; a script that does
    // not parse keeps its place as a null entry. Nothing happens while sound scripts are disabled.
    void loadSoundScript(const std::string& name);
    // Parses every recorded path again.
    void reloadSoundScript();
    // Deletes the parsed scripts; the paths stay.
    void releaseSoundScript();
    // One entry per recorded path; an entry is null when its script did not parse. Whoever hands the
    // entries on (to a sound object) skips the null ones.
    const std::vector<gw::IPerformanceTemplate*>& getSoundScript() const { return mSoundScripts; }
    const std::vector<std::string>& getSoundScriptPaths() const { return mSoundScriptPaths; }
    void setAttachToListener(bool attach) { mAttachToListener = attach; }
    bool getAttachToListener() const { return mAttachToListener; }
    // The template's sound lines, paths relative to the folder of the file that created the template.
    bool makeScript(io::IStream* stream, const std::string& templateName) const;

private:
    std::vector<gw::IPerformanceTemplate*> mSoundScripts;  // owned
    bool mAttachToListener = false;
    std::vector<std::string> mSoundScriptPaths;
};

}  // namespace quor::tal2::world
