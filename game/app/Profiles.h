#pragma once
// The per-user profiles: on start-up the per-user settings tree gets its folders, the two profiles
// ("Default" and "Custom") are filled from the shipped defaults while either holds fewer than ten entries,
// and the five current settings files are copied again while any of them is missing. The video, sound and
// general options of a new profile follow the machine's class. Nothing here reports a failure: a default
// file that cannot be copied leaves its copy missing, and the next start tries again.
#include <string>

namespace quor::gw {

class SettingsFolders;
class SetupPartsInUse;

class Profiles {
public:
    // The render setup in use gives the machine's class.
    Profiles(const SetupPartsInUse& parts, const SettingsFolders& folders) : mParts(parts), mFolders(folders) {}

    // Once while the first world loads.
    void checkDefaultProfile();
    // The profile's files from the shipped defaults folder into a profile folder; machine class 1, 2 or 3
    // picks the Low, Medium or High options (another class copies none of them).
    void copyProfile(const std::string& source, const std::string& destination, int machineClass);

private:
    const SetupPartsInUse& mParts;
    const SettingsFolders& mFolders;
};

// The machine class new profiles are made for: the render setup's (1 without one) in the game, always 1 in
// the server program (client/, server/).
int profileMachineClass(const SetupPartsInUse& parts);

}  // namespace quor::gw
