#pragma once
// The sound engine as the world reaches it: new performances and performance templates (parsed sound
// scripts), the sound-script parser and the run-time folders that scripts name. The program that plays
// sound fills the slot when it starts its sound; the server program has none, so no script is read there.
#include <string>

namespace quor::gw {

class IPerformance;
class IPerformanceTemplate;
class ITone;

class ISoundEngine {
public:
    // A new, empty performance template that the caller deletes; null when memory runs out.
    virtual IPerformanceTemplate* createPerformanceTemplate() = 0;
    // A new, empty performance that the caller deletes.
    virtual IPerformance* createPerformance() = 0;
    // A new tone that the caller deletes; null when memory runs out.
    virtual ITone* createTone() = 0;
    // Empties the template and parses the script into it; false for a null template or a file that
    // cannot be opened.
    virtual bool parseSoundScript(const std::string& path, IPerformanceTemplate* performanceTemplate) = 0;
    // Scripts name the folder by the key (the simple object registers "Language").
    virtual void addRunTimeDirectory(const std::string& name, const std::string& directory) = 0;
    // The template level (quality tier) that scripts parsed from now on select.
    virtual void setTemplateLevel(const std::string& level) = 0;

protected:
    ~ISoundEngine() = default;
};

// Null while no sound runs.
extern ISoundEngine* soundEngine;

}  // namespace quor::gw
