#pragma once
// The control groups' mouse and keyboard settings as the menu module's controls commands reach them: the lines
// of the profile's control scripts ("game.setAirMouseSensitivity 0.5") set them.
namespace quor::gw {

class IControlSettings {
public:
    virtual void setCommonMouseSensitivity(float value) = 0;
    virtual void setInfMouseSensitivity(float value) = 0;
    virtual void setInfMouseInvert(bool on) = 0;
    virtual void setLandSeaMouseSensitivity(float value) = 0;
    virtual void setLandSeaMouseInvert(bool on) = 0;
    virtual void setLandSeaKeyboardSensitivity(float value) = 0;
    virtual void setAirMouseSensitivity(float value) = 0;
    virtual void setAirKeyboardSensitivity(float value) = 0;
    virtual void setAirMouseInvert(bool on) = 0;

protected:
    ~IControlSettings() = default;
};

}  // namespace quor::gw
