/*
 * Keeps the start-up requests as flags with their arguments and turns one of them into front-end
 * calls when the front end opens. record copies the options in; openFrontEndPage then tests
 * skirmish, campaign, join, host and page in that order and clears the one it takes. The requests
 * further down the order stay pending for a later opening.
 */
#include "game/app/SetupStartRequests.h"

#include "game/api/IMenuFrame.h"
#include "game/api/IFrontEnd.h"
#include "game/api/ISetupMapList.h"

namespace quor::gw {

// Only requests that were made are passed on, so a default value here never withdraws an earlier
// request.
void SetupStartRequests::record(const StartRequests& requests) {
    if (!requests.joinAddress.empty())
        joinServer(requests.joinAddress, requests.internet);
    if (requests.host)
        hostServer(true);
    if (requests.skirmish)
        continueSkirmish(true);
    if (requests.interfaceToOpen != -1)
        goToInterface(requests.interfaceToOpen);
    if (requests.campaign)
        continueCampaign(true, requests.campaignProfile, requests.campaignId, requests.newCampaign);
}

// The address and campaign details stay behind: openFrontEndPage uses them only under their flags,
// and making a new request replaces them.
void SetupStartRequests::reset() {
    mContinueSkirmish = false;
    mContinueCampaign = false;
    mJoinRequest = false;
    mHostRequest = false;
    mInterfaceToOpen = -1;
}

void SetupStartRequests::joinServer(const std::string& address, bool internet) {
    mJoinAddress = address;
    mJoinRequest = true;
    mJoinInternet = internet;
}

void SetupStartRequests::continueCampaign(bool request, const std::string& profile, int campaignId, bool newCampaign) {
    mContinueCampaign = request;
    mCampaignProfile = profile;
    mCampaignId = campaignId;
    mNewCampaign = newCampaign;
}

bool SetupStartRequests::startsLevelAtOnce(const FrontEndStart& start) {
    // Without a root menu there is no page to open.
    return !start.useMenu || !menuFrame();
}

void SetupStartRequests::openFrontEndPage(IFrontEnd* pages, ISetupMapList* mapList, const FrontEndStart& start) {
    if (startsLevelAtOnce(start)) {
        if (mapList)
            mapList->startSinglePlayerGame(0, 1, 1, 1, 1, 0.5f);
    } else if (mContinueSkirmish) {
        // Cleared ahead of the check, so the request is spent even when there is no front end to
        // carry it out.
        mContinueSkirmish = false;
        if (menuFrame() && pages) {
            pages->setCurrentInterface(0);
            pages->restartStartSkirmish();
        }
    } else if (mContinueCampaign) {
        mContinueCampaign = false;
        if (menuFrame() && pages)
            pages->restartStartCampaign(mCampaignProfile, mCampaignId, mNewCampaign);
    } else if (mJoinRequest) {
        mJoinRequest = false;
        if (pages)
            joinFromFrontEnd(*pages, start.joinPassword);
    } else if (mHostRequest) {
        mHostRequest = false;
        // A dedicated program uses up the request without opening the host page.
        if (!start.dedicated && pages) {
            pages->setCurrentInterface(3);
            pages->restartStartHost();
        }
    } else if (mInterfaceToOpen >= 0) {
        if (pages)
            pages->goToInterface(mInterfaceToOpen);
        mInterfaceToOpen = -1;
    }
}

void SetupStartRequests::joinFromFrontEnd(IFrontEnd& pages, const std::string& joinPassword) {
    if (!joinPassword.empty())
        pages.setLoadPassword(joinPassword);
    // mJoinInternet picks both the page and the restart call, so the pairs must stay together: 6
    // with the internet join, 7 with the LAN one.
    pages.setCurrentInterface(mJoinInternet ? 6 : 7);
    if (mJoinInternet)
        pages.restartInternetJoin(mJoinAddress);
    else
        pages.restartLanJoin(mJoinAddress);
}

}  // namespace quor::gw
