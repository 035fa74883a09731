#pragma once
// The reader of sound scripts, as far as object templates and simple objects use it. The sound engine
// installs its parser at start-up; without one (the server program) no script is read.
#include <string>

namespace quor::gw {

class IPerformanceTemplate;

class ISoundScriptReader {
public:
    virtual bool parse(const std::string& path, IPerformanceTemplate* performanceTemplate) = 0;
    virtual void addRunTimeDirectory(const std::string& name, const std::string& directory) = 0;

protected:
    ~ISoundScriptReader() = default;
};

class SoundScriptParser {
public:
    // Empties the template and reads the script into it; false for a null template or a file that
    // cannot be opened.
    static bool parse(const std::string& path, IPerformanceTemplate* performanceTemplate) {
        return performanceTemplate && reader && reader->parse(path, performanceTemplate);
    }
    // Scripts name the folder by the key (the simple object registers "Language").
    static void addRunTimeDirectory(const std::string& name, const std::string& directory) {
        if (reader)
            reader->addRunTimeDirectory(name, directory);
    }

    static inline ISoundScriptReader* reader = nullptr;
};

}  // namespace quor::gw
