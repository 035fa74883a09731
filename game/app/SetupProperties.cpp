#include "game/app/SetupProperties.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"

#include <algorithm>

namespace quor::gw {

using quor::tal2::equalsIgnoreCase;

void SetupProperties::setRentAServerUrl(const std::string& url) {
    const bool web = (url.size() > 7 && equalsIgnoreCase(url.substr(0, 7), "http://")) ||
                     (url.size() > 8 && equalsIgnoreCase(url.substr(0, 8), "https://"));
    // One address: no blanks or control characters that could carry more.
    const bool plain =
        std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    if (!web || !plain) {
        quor::tal2::debugError() << "Rent-a-server address refused (only http:// and https:// are opened): " << url;
        return;
    }
    mRentAServerUrl = url;
}

}  // namespace quor::gw
