#pragma once
// The hosted game's answers to the matchmaking services' basic, info, players, teams and rules queries: each
// reply writes its keys into the advertised server's record, which the services turn into their answer. The
// keys and their formats are what every browser of the game reads. The context is the lobby's host share.
#include "game/api/HostMatchmaking.h"

namespace quor::gw {

void gwBasicCallback(void* context, void* request);
void gwInfoCallback(void* context, void* request);
void gwPlayersCallback(void* context, void* request);
void gwTeamsCallback(void* context, void* request);
void gwRulesCallback(void* context, void* request);

// The five above, without a context (the lobby's host share gives itself).
matchmaking::HostCallbacks hostReplies();

// What differs between the programs: the game's frame rate (the render setup's in the game application, the
// server's own in the server program) and the "dedicated" text ("1" for a dedicated server, "mac" for a game
// hosted from the game application).
float replyFrameRate();
const char* replyDedicated(bool serverDedicated);

// The "status" band of a frame rate: "1" below 15, "2" from 15, "3" from 30, "4" from 50.
const char* frameRateBand(float framesPerSecond);

}  // namespace quor::gw
