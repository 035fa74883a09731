#pragma once
// The root menu's published table: its 27 menu functions, then its 85 menu data in the order the menu files
// know them, bound to the members the root's parts keep (the HUD frame, the message lines, the chat line, the
// sounds, the front end, the camera keys) and to the few the table keeps itself; then the map is made. The first
// data the allocator cannot make ends the publishing, silently, with false.
#include "game/menu/hud/PublishedText.h"

#include <functional>
#include <string>

namespace quor::vyne {
class GwEditData;
class GwLocaleData;
class System;
}  // namespace quor::vyne

namespace quor::gw {

class ChatLine;
class FrontEndDriver;
class HudFrame;
class MessageLines;
class RootMenuSound;
class ScoutCameraKeys;
namespace menu {
class MenuPublisher;
}

// What the root menu itself answers to the menu files: leaving the program (after saving, or at once after an
// error), and the two web pages that end it.
class RootMenuActions {
public:
    virtual bool exit() = 0;
    virtual bool exitWhenError() = 0;
    virtual bool rentAServer() = 0;
    virtual bool splashscreenURL() = 0;

protected:
    ~RootMenuActions() = default;
};

struct RootMenuParts {
    HudFrame& frame;
    MessageLines& lines;
    ChatLine& chat;
    RootMenuSound& sound;
    FrontEndDriver& frontEnd;
    ScoutCameraKeys& cameras;
    RootMenuActions& actions;
};

class RootMenuData {
public:
    RootMenuData(vyne::System& system, const RootMenuParts& parts) : mSystem(system), mParts(parts) {}
    RootMenuData(const RootMenuData&) = delete;
    RootMenuData& operator=(const RootMenuData&) = delete;

    // The functions, the data with their set-up calls, then the map (false when it could not be made).
    bool registerMenuData(const std::function<bool()>& createMapNode);

    // "AxisTicket" (team 1) and "AlliedTicket" (team 2); other teams change nothing.
    void setTicketText(int team, const std::string& text);

    vyne::GwLocaleData* getLocale() const { return Locale; }
    vyne::GwEditData* getServerChatEdit() const { return ServerChatEdit; }

    // The table's own variables, read and written by the menu files.
    int InhibitMenuBehavior = 0;
    bool IsSplashscreen = false;
    int ShowConfirmText = 0;
    int IsInMultiplayerMenu = 0;
    int GUIIndex = 0;
    bool ShowIngameChat = false;
    bool ShowTicket = true;
    menu::PublishedNarrowText Version;
    menu::PublishedNarrowText ServerChat;
    menu::PublishedNarrowText AxisTicket;
    menu::PublishedNarrowText AlliedTicket;

private:
    void registerFunctions(menu::MenuPublisher& publish);
    void registerFrontData(menu::MenuPublisher& publish);
    void registerGameData(menu::MenuPublisher& publish);

    vyne::System& mSystem;
    RootMenuParts mParts;
    vyne::GwLocaleData* Locale = nullptr;
    vyne::GwEditData* ServerChatEdit = nullptr;
};

}  // namespace quor::gw
