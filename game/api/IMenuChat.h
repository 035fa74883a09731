#pragma once
// What the application's keys ask of the root menu's chat box.
#include "io/api/Input.h"

namespace quor::gw {

class IMenuChat {
public:
    // The open box takes the keys; true when its line is finished (the toggle key closes it).
    virtual bool handleChatInput(quor::tal2::io::GameInput&, int) = 0;
    // Open the box for all or for the team and set the application's chat-open flag.
    virtual void enableSayAllChatBox() = 0;
    virtual void enableSayTeamChatBox() = 0;
    // One of the two boxes is open.
    virtual bool isChatBoxOpen() = 0;
    virtual bool ignorePlayerInput() = 0;

protected:
    ~IMenuChat() = default;
};

// The root menu as these callers reach it (the gwMenu slot); null in a program without menus.
IMenuChat* menuChat();

}  // namespace quor::gw
