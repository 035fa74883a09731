/*
 * Tests the address before storing it, so the getter returns the last accepted one or the empty
 * text it began with.
 */
#include "game/app/SetupProperties.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"

namespace quor::gw {

void SetupProperties::setRentAServerUrl(const std::string& url) {
    if (!quor::tal2::isWebAddress(url)) {
        quor::tal2::debugError() << "Rent-a-server address refused (only http:// and https:// are opened): " << url;
        return;
    }
    mRentAServerUrl = url;
}

}  // namespace quor::gw
