#pragma once
// The start-up requests a relaunch carries over on its command line: resume a skirmish or a campaign, join
// or host a game, open a menu page. They act only in a process started with "+restart 1"; opening the front
// end carries out the first one asked for.
#include <string>

namespace quor::gw {

class IFrontEnd;
class ISetupMapList;

// What the command line's options asked for, recorded once every option has been applied.
struct StartRequests {
    std::string joinAddress;
    bool internet = false;
    bool host = false;
    bool skirmish = false;
    int interfaceToOpen = -1;
    bool campaign = false;
    std::string campaignProfile;
    int campaignId = -1;
    bool newCampaign = false;
};

// How the front end opens: the program's menu switch and mode and the join password to hand on.
struct FrontEndStart {
    bool useMenu = true;
    bool dedicated = false;
    const std::string& joinPassword;
};

class SetupStartRequests {
public:
    void record(const StartRequests& requests);
    void reset();
    void joinServer(const std::string& address, bool internet);
    void hostServer(bool host) { mHostRequest = host; }
    void continueSkirmish(bool request) { mContinueSkirmish = request; }
    void continueCampaign(bool request, const std::string& profile, int campaignId, bool newCampaign);
    void goToInterface(int page) { mInterfaceToOpen = page; }

    // Without the menu, or while no root menu exists, the current level starts as a single-player game;
    // otherwise the first request opens its page and is used up.
    void openFrontEndPage(IFrontEnd* pages, ISetupMapList* mapList, const FrontEndStart& start);
    // Whether opening the front end starts the current level at once.
    static bool startsLevelAtOnce(const FrontEndStart& start);

    int getInterfaceToOpen() const { return mInterfaceToOpen; }
    bool getJoinRequest() const { return mJoinRequest; }
    bool getHostRequest() const { return mHostRequest; }
    bool getContinueSkirmish() const { return mContinueSkirmish; }
    bool getContinueCampaign() const { return mContinueCampaign; }
    const std::string& getJoinAddress() const { return mJoinAddress; }

private:
    void joinFromFrontEnd(IFrontEnd& pages, const std::string& joinPassword);

    bool mContinueSkirmish = false;
    bool mContinueCampaign = false;
    std::string mCampaignProfile;
    int mCampaignId = 0;
    bool mNewCampaign = false;
    bool mJoinRequest = false;
    std::string mJoinAddress;
    bool mJoinInternet = false;
    bool mHostRequest = false;
    int mInterfaceToOpen = -1;
};

}  // namespace quor::gw
