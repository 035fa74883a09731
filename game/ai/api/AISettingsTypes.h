#pragma once
// What the bots' settings hold and hand out, as the settings' interfaces name them: the bots' behaviours,
// plan generators, plan interpreters and their entries, moral admins, and the two enumerations that pick an
// interpreter entry. Their owners define them.
namespace quor::gw::ai {

class BAPEntry;
class BAPInterpreter;
class BotBehaviour;
class BotMoralAdmin;
class PlanGenerator;

// A bot's level of detail (0 full to 3 none) and a plan statement type; defined with their words.
enum BotLodLevel : int;
enum BAPStatementType : int;

}  // namespace quor::gw::ai
