#pragma once
// The application object's server and admin settings files. The record itself is the application object's
// (ISetup::getServerSettings); this part loads it and the admin settings. Without it the record keeps its
// defaults, no admin settings are read or written and the content is not checked.
#include "game/api/ServerSettings.h"

#include <string>

namespace quor::gw {

class ISetupServerSettings {
public:
    // Restores the record's defaults and runs the server settings file.
    virtual void loadServerSettings() = 0;
    virtual void loadAdminSettings() = 0;
    virtual void saveAdminSettings() = 0;
    // Writes the record to the server settings file; false when nothing was written.
    virtual bool saveServerSettings(const ServerSettings& settings) = 0;
    virtual void setAdminEnableRemoteAdminPassword(const std::string& password) = 0;
    virtual void setAdminEnableRemoteAdmin(bool on) = 0;
    // The content check mode that applies to the running mod.
    virtual int getServerContentCheck() = 0;

protected:
    ~ISetupServerSettings() = default;
};

}  // namespace quor::gw
