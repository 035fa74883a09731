#pragma once
// The bots' settings as the application changes them: their skill when a single-player game starts and
// their view distance when the render settings change it.
namespace quor::gw::ai {

class IAISettingsModifier {
public:
    // 0 to 1.
    virtual void setBotSkill(float skill) = 0;
    // The AI's view distance (world units), passed on to the bots.
    virtual void setViewDistance(float distance) = 0;

protected:
    ~IAISettingsModifier() = default;
};

// The bots' settings; null while the bot system has none.
extern IAISettingsModifier* aiSettingsModifier;

}  // namespace quor::gw::ai
