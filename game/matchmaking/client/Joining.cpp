/*
 * Splits a typed server address into host and port, and turns the result of a refused join into
 * one value for the load page to show.
 */
#include "game/matchmaking/client/Joining.h"

#include "game/api/IMenuFrame.h"
#include "game/api/IMenuPages.h"
#include "game/matchmaking/JoinResult.h"

#include <climits>
#include <cstdlib>

namespace quor::gw {

namespace {

int portOf(const std::string& text) {
    // Clamped before the cast, because long can be wider than int: 4294967297 would otherwise wrap
    // to 1 there.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

void setLoadValue(const char* name, int value) {
    if (menuPages)
        menuPages->setLoadMenuValue(name, value);
}

}  // namespace

JoinAddress parseJoinAddress(const std::string& address) {
    // The first colon splits: "a:12:3" gives host "a" and port 12, and "a:" gives port 0.
    const std::size_t colon = address.find(':');
    return {address.substr(0, colon),
        colon == std::string::npos ? kDefaultGamePort : portOf(address.substr(colon + 1))};
}

void showJoinFailureOnLoadPage(int result, bool reconnecting) {
    // Only the general failure gives way to an open dialog; the specific results below are still
    // shown.
    if (result == JoinFailed && menuFrame() && menuFrame()->isDialogShown())
        return;
    switch (result) {
    case JoinWrongPassword:
        setLoadValue("ShowPassword", reconnecting ? 1 : 2);
        break;
    case JoinWrongReservedPassword:
        // A reconnect does not ask for the reserved password again but counts as a plain failure.
        if (!reconnecting) {
            setLoadValue("ShowPassword", 3);
            break;
        }
        setLoadValue("ShowFailedToJoin", 1);
        break;
    case JoinVersionOlder:
        setLoadValue("ShowFailedToJoin", 2);
        break;
    case JoinServerFull:
        setLoadValue("ShowFailedToJoin", 4);
        break;
    default:
        setLoadValue("ShowFailedToJoin", 1);
        break;
    }
}

}  // namespace quor::gw
