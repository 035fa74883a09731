/*
 * Turns the start-up text into values kept in the object, requests written to StartRequests and
 * calls on the target. apply parses the text and hands the options to applyOption one at a time,
 * in their order. The first false from applyOption ends the loop and becomes apply's own result,
 * so options after a one-shot run are never applied, while those before it keep their effect.
 */
#include "game/app/SetupCommandLine.h"

#include "core/Tal2Settings.h"
#include "game/app/SetupStartRequests.h"
#include "game/rules/GameWords.h"
#include "platform/mac/PSL.h"

#include <vector>

namespace quor::gw {

using namespace quor::tal2;

bool SetupCommandLine::apply(const std::string& commandLine, ICommandLineTarget& target, StartRequests& requests) {
    mText = commandLine;
    // A relaunch into a server's mod brings the join password beside the command line; a typed +password
    // still counts (it comes later).
    if (std::string inherited = PSL::TakeJoinPassword(); !inherited.empty())
        mJoinPassword = std::move(inherited);
    // The inherited password is taken before this test, so it is kept even when the text is empty.
    if (mText.empty())
        return true;
    std::vector<ParsedOption> options;
    // A text the parser refuses does not stop the start: the result is true and no option is
    // applied.
    if (!makeCommandLineParser().parseString(mText, options))
        return true;
    // Of the option values only the slots start again from zero. The others keep what an earlier
    // call left until an option changes them.
    mReconnectSlots = 0;
    for (const ParsedOption& option : options) {
        if (!applyOption(option, target, requests))
            return false;
    }
    return true;
}

bool SetupCommandLine::applyOption(const ParsedOption& option, ICommandLineTarget& target, StartRequests& requests) {
    const auto& [id, value] = option;
    switch (id) {
    case OptRestart:
        // Or-ed with the earlier value, as the other kept switches are: on followed by off still
        // ends as on.
        mRestart = mRestart || isOn(value);
        break;
    case OptDedicated:
        if (isOn(value))
            target.setDedicated(true);
        break;
    case OptMakeArchive:
        target.makeArchive(value);
        return false;
    case OptRestoreFolder:
        // A refused folder restores nothing, but the options end here all the same.
        if (auto folder = io::GamePath::confine(value))
            target.restoreFolder(*folder);
        return false;
    case OptJoinServer:
        requests.joinAddress = value;
        break;
    case OptIsInternet:
        requests.internet = requests.internet || isOn(value);
        break;
    case OptPlayerName:
        mPlayerNameOverride = value;
        break;
    case OptPassword:
        mJoinPassword = value;
        break;
    case OptCheckForAvailablePatch:
    case OptCheckForPatch:
        if (isOn(value)) {
            // One branch serves both ids: the argument is true for OptCheckForAvailablePatch and
            // false for OptCheckForPatch. An off value lets the start go on.
            target.checkForPatchAndExit(id == OptCheckForAvailablePatch);
            return false;
        }
        break;
    case OptHostServer:
        requests.host = requests.host || isOn(value);
        break;
    case OptContinueSkirmish:
        requests.skirmish = requests.skirmish || isOn(value);
        break;
    case OptGoToInterface:
        requests.interfaceToOpen = commandLineInt(value);
        break;
    case OptContinueCampaign:
        requests.campaign = requests.campaign || isOn(value);
        break;
    case OptCampaignProfile:
        requests.campaignProfile = value;
        break;
    case OptCampaignId:
        requests.campaignId = commandLineInt(value);
        break;
    case OptNewCampaign:
        requests.newCampaign = requests.newCampaign || isOn(value);
        break;
    case OptConfig:
        // The folder is added for the check only; the bare value is kept. A refused value leaves
        // the earlier name, at first ServerSettings.con.
        if (confined("Settings/" + value))
            mServerSettingsFile = value;
        break;
    case OptGame:
        if (confined("mods/" + value + "/"))
            target.setRunningMod(value);
        break;
    case OptReconnectPassword:
        mReconnectPassword = value;
        break;
    case OptReconnectSlots:
        mReconnectSlots = commandLineInt(value);
        break;
    case OptTraceTerrainShadows:
        // A result of 0 marks the run as failed. The second argument tells the runs apart: 0
        // terrain, 1 objects, 2 merge.
        mOneShotFailed = target.traceShadows(value, 0) == 0;
        return false;
    case OptMergeTerrainShadows:
        mOneShotFailed = target.traceShadows(value, 2) == 0;
        return false;
    case OptTraceObjectShadows:
        mOneShotFailed = target.traceShadows(value, 1) == 0;
        return false;
    case OptWorkingFolder:
        Tal2Settings::m_workingFolder = value;
        break;
    case OptGetContentCrc:
        mGetContentCrc = mGetContentCrc || isOn(value);
        break;
    case OptGamePlayMode:
        mGamePlayMode = stringToGPM(value);
        target.setGamePlayMode(mGamePlayMode);
        break;
    case OptLevel:
        if (confined(value))
            mLevel = value;
        break;
    case OptGenerateMapListForCrcContent:
        mGenerateMapListForCrcContent = mGenerateMapListForCrcContent || isOn(value);
        break;
    case OptStatusMonitor:
    case OptOverlayPath:
        target.applyProgramOption(id, value);
        break;
    default:
        break;  // NoDll, priorityDaemon: accepted, no effect
    }
    return true;
}

bool SetupCommandLine::confined(const std::string& path) { return io::GamePath::confine(path).has_value(); }

}  // namespace quor::gw
