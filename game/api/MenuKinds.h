#pragma once
// The root menu's interfaces (the child of its path node that shows) and the kinds of game the front end starts,
// as the root's menu variable "StartingGame" holds them: the numbers are the menu scripts'.

namespace quor::gw {

enum class MenuInterface : int { None = -1, MainMenu = 0, InGame = 1, Map = 2, LoadingScreen = 3 };

// CampaignAgain, the campaign's other number, counts as a campaign start wherever the campaign does.
enum class GameStart : int { None = -1, Skirmish = 0, Campaign = 1, Join = 2, Host = 3, CampaignAgain = 4 };

constexpr bool isCampaignStart(GameStart start) {
    return start == GameStart::Campaign || start == GameStart::CampaignAgain;
}
constexpr bool isMultiplayerStart(GameStart start) { return start == GameStart::Join || start == GameStart::Host; }
constexpr bool isSingleplayerStart(GameStart start) { return start == GameStart::Skirmish || isCampaignStart(start); }
// The menu variable's number of a start and the start of a number; a number the scripts wrote outside the
// kinds stays that number (a start of no kind).
constexpr int startNumber(GameStart start) { return static_cast<int>(start); }
constexpr GameStart gameStartOf(int number) { return static_cast<GameStart>(number); }

}  // namespace quor::gw
