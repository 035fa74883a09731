#pragma once
// Every game event class of the catalogue.
#include "game/net/ChatEvents.h"
#include "game/net/ObjectEvents.h"
#include "game/net/PlayerEvents.h"
#include "game/net/RuleEvents.h"
#include "game/net/SessionEvents.h"
#include "game/net/SilentEvents.h"
#include "game/net/StatsEvents.h"
