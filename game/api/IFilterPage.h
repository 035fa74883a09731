#pragma once
// The server browser's filter page as the menu module's filter commands reach it: the lines of its per-profile
// file "Filter.con" set the five filter texts, the six flags and the chosen mod (a row's hidden value).
#include <string>

namespace quor::gw {

class IFilterPage {
public:
    virtual void setServerFilter(const std::string& text) = 0;
    virtual void setPlayersFilter(const std::string& text) = 0;
    virtual void setPingFilter(const std::string& text) = 0;
    virtual void setGameTypeFilter(const std::string& text) = 0;
    virtual void setMapFilter(const std::string& text) = 0;
    virtual void setNonPasswordOnlyFilter(bool on) = 0;
    virtual void setDedicatedOnlyFilter(bool on) = 0;
    virtual void setCustomGameFilter(const std::string& value) = 0;
    virtual void setNonEmptyOnlyFilter(bool on) = 0;
    virtual void setFavoritesOnlyFilter(bool on) = 0;
    virtual void setPureOnlyFilter(bool on) = 0;
    virtual void setOfficialStatsOnlyFilter(bool on) = 0;

protected:
    ~IFilterPage() = default;
};

}  // namespace quor::gw
