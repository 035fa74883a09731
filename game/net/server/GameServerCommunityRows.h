#pragma once
// The game server's answers for its players as people, each handed to the part that owns it, as rows
// F(result, name, (parameters), call): chat and radio (ServerChat), the host's ballots and the votes' rules
// (ServerVotes), kicks (ServerKicks), the ban list and passwords (ServerBans), the admin's map changes and
// player list (ServerAdmin) and the debug lines (ServerDisplay). The call names the game server's parts.
#define GAME_SERVER_COMMUNITY_ROWS(F)                                                                                 \
    F(void, handleChatMessage, (const ChatMessage& message), mParts.chat.handleChatMessage(message))                  \
    F(void, addTextToChatWindow, (const char* text), ServerChat::addTextToChatWindow(text))                           \
    F(bool, say, (int id, Text text, bool team, bool server), mParts.chat.say(id, text, team, server))                \
    F(void, serverMessage, (Text text), void(mParts.chat.say(-1, text, false, true)))                                 \
    F(void, radioMessage, (int sender, int message, bool team), mParts.chat.radioMessage(sender, message, team))      \
    F(bool, voteMap, (int index), mParts.votes.voteAsHost(Vote::kMap, index, false))                                  \
    F(bool, voteKickPlayer, (int id), mParts.votes.voteAsHost(Vote::kKickPlayer, id, false))                          \
    F(bool, voteKickPlayer, (Text name), mParts.votes.voteAsHost(Vote::kKickPlayer, name, false))                     \
    F(bool, voteKickTeamPlayer, (int id), mParts.votes.voteAsHost(Vote::kKickTeamPlayer, id, true))                   \
    F(bool, voteKickTeamPlayer, (Text name), mParts.votes.voteAsHost(Vote::kKickTeamPlayer, name, true))              \
    F(void, setVoteMapMajority, (float m), mParts.votes.setMapMajority(m))                                            \
    F(float, getVoteMapMajority, (), mParts.votes.getMapMajority())                                                   \
    F(void, setVoteKickPlayerMajority, (float m), mParts.votes.setKickMajority(m))                                    \
    F(float, getVoteKickPlayerMajority, (), mParts.votes.getKickMajority())                                           \
    F(void, setVoteKickTeamPlayerMajority, (float m), mParts.votes.setTeamKickMajority(m))                            \
    F(float, getVoteKickTeamPlayerMajority, (), mParts.votes.getTeamKickMajority())                                   \
    F(void, setEnableMapVote, (bool on), mParts.votes.setMapEnabled(on))                                              \
    F(bool, getEnableMapVote, (), mParts.votes.getMapEnabled())                                                       \
    F(void, setEnableKickPlayerVote, (bool on), mParts.votes.setKickEnabled(on))                                      \
    F(bool, getEnableKickPlayerVote, (), mParts.votes.getKickEnabled())                                               \
    F(void, setEnableKickTeamPlayerVote, (bool on), mParts.votes.setTeamKickEnabled(on))                              \
    F(bool, getEnableKickTeamPlayerVote, (), mParts.votes.getTeamKickEnabled())                                       \
    F(void, kickPlayer, (int id, bool), mParts.kicks.queue(id))                                                       \
    F(void, kickPlayer, (int id, Text message), mParts.kicks.kickWithMessage(id, message))                            \
    F(void, kickPlayerByName, (Text name), mParts.kicks.kickByName(name))                                             \
    F(void, banPlayer, (int id), mParts.kicks.ban(id, std::string()))                                                 \
    F(void, banPlayer, (int id, Text time), mParts.kicks.ban(id, time))                                               \
    F(void, banPlayer, (Text name), mParts.kicks.banByName(name, std::string()))                                      \
    F(void, banPlayer, (Text name, Text time), mParts.kicks.banByName(name, time))                                    \
    F(bool, addAddressToBanList, (Text address), ServerBans::add(net(), address, std::string()))                      \
    F(bool, addAddressToBanList, (Text address, Text time), ServerBans::add(net(), address, time))                    \
    F(bool, removeAddressFromBanList, (Text address), ServerBans::remove(net(), address))                             \
    F(void, clearBanList, (), ServerBans::clear(net()))                                                               \
    F(bool, getBanList, (std::list<std::string> & lines), ServerBans::lines(net(), lines))                            \
    F(std::string, listBannedAddresses, (), ServerBans::listing(net()))                                               \
    F(bool, setPassword, (Text password), ServerBans::setPassword(net(), password))                                   \
    F(std::string, getPassword, (), ServerBans::password(net()))                                                      \
    F(bool, setReservedPassword, (Text password, int slots), ServerBans::setReservedPassword(net(), password, slots)) \
    F(void, changeMap, (int index), ServerAdmin::changeMap(index))                                                    \
    F(void, changeMap, (Text level, Text mode, Text mod), ServerAdmin::changeMap(level, mode, mod))                   \
    F(std::string, listPlayers, (), ServerAdmin::listPlayers(net()))                                                  \
    F(void, clearDebugLines, (), ServerPlayerServices::clearDebugLines(mParts.debugLines))                            \
    F(void, drawDebug, (), mParts.display.drawDebug(mParts.debugLines))
