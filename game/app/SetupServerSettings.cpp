#include "game/app/SetupServerSettings.h"

#include "game/api/IShell.h"
#include "game/app/BanListFile.h"
#include "platform/mac/PSL.h"

namespace quor::gw {

SetupServerSettings::SetupServerSettings(Setup& setup)
    : mSetup(setup), mAccess(setup), mFile(setup, mAccess), mAdmin(setup) {}

bool SetupServerSettings::storeBanList() { return quor::gw::storeBanList(mSetup); }

bool SetupServerSettings::hostingAllowed() {
    if (!mAccess.getServerPasswordRefused())
        return true;
    if (shell)
        shell->errorDie("kErrHostGameFailed", std::string());
    else
        PSL::ErrorDie("kErrHostGameFailed");
    return false;
}

}  // namespace quor::gw
