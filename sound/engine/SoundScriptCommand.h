#pragma once
// The commands of a sound script: each word with its arguments becomes a call on the current patch template.
// Words are exact and case-sensitive; unknown ones do nothing.
#include <map>
#include <string>

namespace quor::gw {

class ISoundPatchTemplate;

class SoundScriptCommand {
public:
    // Nothing without a patch template or for an unknown word.
    static void execute(const std::string& word, const std::string& rest, ISoundPatchTemplate* patch);

    static const std::map<std::string, int>& commands();
    static const std::map<std::string, int>& triggers();
    static const std::map<std::string, int>& controlSources();
    static const std::map<std::string, int>& controlDestinations();
    static const std::map<std::string, int>& envelopes();
};

}  // namespace quor::gw
