#pragma once
// The buddy list of the map: the ids of the buddies present in the game and the names of all of them, both
// newest first, the names saved in the profile's "BuddyList.con" as one "game.addPlayerToBuddyListByName" line
// each. Running that file (whenever a player comes into being) binds the names to the players present again;
// while it runs nothing is written.
#include <functional>
#include <string>
#include <vector>

namespace quor::gw {

namespace menu {
class FrontEndHost;
}

class BuddyList {
public:
    // The current profile's name ("" without one); the application's host confines the file's folder (null: the
    // path stays as it is).
    using ProfileSource = std::function<std::string()>;
    BuddyList(ProfileSource profile, menu::FrontEndHost* host) : mProfile(std::move(profile)), mHost(host) {}

    bool isInBuddyList(int id) const;
    bool isInBuddyListName(const std::string& name) const;
    void addNameToList(const std::string& name);
    bool addPlayerToBuddyList(int id);
    bool addPlayerToBuddyListByName(const std::string& name);
    void removePlayerFromBuddyList(int id);
    void removePlayerFromBuddyListNoSave(int id);
    std::string buddyList();
    void saveBuddyList();
    void loadBuddyList();
    void clear();

    // The file's text for the names.
    std::string fileText() const;
    // The profile's file as the settings folders place it; empty when the path is refused.
    std::string filePath(bool forWriting) const;
    const std::vector<int>& ids() const { return mBuddyIds; }
    const std::vector<std::string>& names() const { return mBuddyNames; }

private:
    ProfileSource mProfile;
    menu::FrontEndHost* mHost;
    std::vector<int> mBuddyIds;
    std::vector<std::string> mBuddyNames;
    bool mBuddyNoSave = false;
};

}  // namespace quor::gw
