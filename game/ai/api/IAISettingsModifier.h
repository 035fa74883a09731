#pragma once
// The bots' settings as the application changes them: how far the bots see, which follows the view
// distance and the fog.
namespace quor::gw::ai {

class IAISettingsModifier {
public:
    virtual void setViewDistance(float distance) = 0;

    // The AI's settings; null while the AI has none.
    static IAISettingsModifier* instance;

protected:
    ~IAISettingsModifier() = default;
};

}  // namespace quor::gw::ai
