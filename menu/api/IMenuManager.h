#pragma once
// The menu manager as the level loader meets it: the player's video options.
namespace quor::tal2::menu {

struct VideoOptions {
    // The level's lightmaps are loaded.
    bool lightmaps = true;
};

class IMenuManager {
public:
    virtual const VideoOptions& getVideoOptions() = 0;

protected:
    ~IMenuManager() = default;
};

// Null in a program without menus.
extern IMenuManager* menuManager;

}  // namespace quor::tal2::menu
