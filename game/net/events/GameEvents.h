#pragma once
// Every game event class of the catalogue.
#include "game/net/events/ChatEvents.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/net/events/SilentEvents.h"
#include "game/net/events/StatsEvents.h"
