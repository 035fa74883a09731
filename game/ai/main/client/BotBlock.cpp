/*
 * Turns one bot's state into a list of text lines and then draws that list downwards from a screen
 * anchor. renderBotInfo finds the AI record of the bot's current equipment, settles the anchor and
 * only then lets blockLines collect the text, so a bot that cannot be shown costs no formatting.
 * blockLines reads the bot's display info once, adds the caller's statistics from the context and
 * ends with the plan from appendPlanLines. Nothing is kept between calls.
 */
#include "game/ai/main/client/BotBlock.h"

#include "fx/api/IFont.h"
#include "game/ai/api/AISingletons.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/plan/BAPStatement.h"
#include "game/ai/plan/client/PrettyPrinter.h"
#include "game/ai/render/AIRenderUtil.h"
#include "rend/api/IRenderView.h"
#include "rend/api/TransformUtil.h"
#include "world/api/IObject.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace quor::gw::ai {

using namespace quor::tal2;

namespace {

// The indent is counted in screen units from the anchor; a marked line also gets a ">" at the
// anchor itself.
struct BlockLine {
    float indent;
    std::string text;
    bool marked = false;
};

std::string triple(const Vec3& v) {
    std::ostringstream out;
    out << v.x << "/" << v.y << "/" << v.z;
    return out.str();
}

const char* pathCacheName(int cache) {
    static const char* const kNames[] = {"LTP", "STP", "LTO", "STO", "Avoid"};
    // An index outside the table prints as nothing, so the caller can pass the bot's value
    // unchecked.
    return cache >= 0 && cache < 5 ? kNames[cache] : "";
}

const char* lodName(BotLodLevel level) {
    switch (static_cast<int>(level)) {
    case 0:
        return "Full   / Physics ";
    case 1:
        return "Medium / Physics ";
    case 2:
        return "Light  / Physics ";
    default:
        return "";
    }
}

std::string rates(const char* label, const std::pair<float, float>& statistic) {
    std::ostringstream out;
    out << label << statistic.first << " c/s " << statistic.second << " us/f";
    return out.str();
}

// Two blanks per depth level, 8 units right of the anchor; the running lines marked.
void appendPlanLines(Bot* bot, std::vector<BlockLine>& lines) {
    // The cast gives null both for a missing plan and for one that is not a BAPStatement, and both
    // end in the same notice.
    auto* root = dynamic_cast<BAPStatement*>(bot->getPlan());
    if (!root) {
        lines.push_back({8.0f, "***NO PLAN***"});
        return;
    }
    const PrettyPrinter printer(root, bot);
    std::vector<std::string> texts;
    std::vector<int> depths;
    std::vector<PrettySpecialInfo> marks;
    // The three lists run in parallel: entry i of each describes the same printed line.
    printer.getLineStrings(texts);
    printer.getLineDepths(depths);
    printer.getLineSpecialInfos(marks);
    // A line at depth 3 gets six blanks. A negative depth counts as 0, since converting it to an
    // unsigned length would ask for a huge string.
    for (std::size_t i = 0; i < texts.size(); ++i)
        lines.push_back(
            {8.0f, std::string(2 * std::size_t(std::max(depths[i], 0)), ' ') + texts[i], marks[i] == PSIActive});
}

std::vector<BlockLine> blockLines(Bot* bot, IAIObject* record, bool fixedAnchor, const BotBlockContext& context) {
    const BotDisplayInfo info = bot->getDisplayInfo();
    std::vector<BlockLine> lines;
    const auto add = [&lines](std::string text) { lines.push_back({0.0f, std::move(text)}); };
    std::ostringstream line;
    // Emptying the stream's text does not reset its number format, so a line that changes the
    // format has to restore it before the next one is written.
    const auto flush = [&] {
        add(line.str());
        line.str(std::string());
    };
    // Speed and throttle are left out of a block that floats above the bot.
    if (fixedAnchor && info.hasMotion) {
        line << "Sp: " << info.speed << " " << info.throttle;
        flush();
    }
    line << "FTS: " << context.gameTime - info.lastPreciseAimTime;
    flush();
    // The search time is scaled by a million for the "us" display: 0.00025 prints as 250.0000us.
    // Default notation and precision 6 are put back straight afterwards because later lines share
    // the stream.
    line << "Pathf: " << (info.pathfindingRunning ? "Yes " : "No  ") << (info.pathfindingStalls ? "Stall " : "")
         << (info.lastSearchSucceeded ? "S " : "F ") << std::fixed << std::setprecision(4)
         << info.lastSearchTime * 1000000.0 << std::defaultfloat << std::setprecision(6) << "us "
         << pathCacheName(info.pathCache) << (info.obstructed ? " Stuck " : " ----- ") << info.obstructionCount;
    flush();
    add(rates("Sensing: ", context.sensing));
    line << "DecisionM: " << context.decision.first << " c/s " << context.behaviourUpdatesPerDecision << " b/c "
         << context.decision.second << " us/f";
    flush();
    add(rates("PlanExec: ", context.plan));
    // A missing behaviour manager and an empty name both lead to "Behaviour: None".
    const std::string behaviour =
        botBehaviourManager ? botBehaviourManager->getBehaviourName(bot->getActiveBehaviour()) : std::string();
    add(behaviour.empty() ? "Behaviour: None" : "Behaviour: " + behaviour);
    line << "[F: " << info.incomingFire << "/" << info.incomingFireStrength << ", S: " << info.spottedEnemies << "("
         << info.spottedNeutrals << ")"
         << ", H: " << info.heardEnemies << "]";
    flush();
    line << "LodLevel: " << lodName(bot->getLodLevel());
    // Whether physics is enabled is shown just for a record with the physical plug-in; otherwise
    // the line ends in N/A.
    if (!record->hasPlugIn(AIOFPhysical))
        line << "N/A";
    else
        line << (info.physicsEnabled ? "enabled" : "disabled");
    flush();
    if (info.hasControlInfo) {
        line << "Ctrl: " << info.rotationX[0] << "/" << info.rotationX[1] << "/" << info.rotationX[2] << " "
             << info.rotationY[0] << "/" << info.rotationY[1] << "/" << info.rotationY[2];
        flush();
    }
    world::IObject* object = record->getObject();
    // Two positions stand side by side, the AI record's own and the one in the world object's
    // transformation, so a difference between them can be seen. Without a world object the second
    // reads 0/0/0.
    line << "Pos: " << triple(record->getPosition()) << " "
         << (object ? triple(object->getAbsoluteTransformation().at(3)) : std::string("0/0/0"));
    if (info.hasMotion && !info.sectorName.empty())
        line << " Sector: " << info.sectorName;
    flush();
    if (context.sai) {
        line << "C: " << context.sai->getBotCurrentPos(bot) << " O: " << context.sai->getBotOrderedPos(bot)
             << (context.sai->isBotFree(bot) ? " F" : " -") << (context.sai->isBotAssigned(bot) ? " A" : " -");
        flush();
    }
    if (context.showUrgencies)
        for (std::size_t b = 0; b < info.urgencies.size(); ++b) {
            // The position in the list doubles as the behaviour's number for the name lookup, so
            // the list's order matters.
            const BehaviourUrgency& urgency = info.urgencies[b];
            line << (botBehaviourManager ? botBehaviourManager->getBehaviourName(static_cast<int>(b)) : "") << ": ";
            // Without a generator a dash takes the place of the urgency, while the modifier is
            // still printed.
            if (urgency.hasGenerator)
                line << urgency.urgency << " (";
            else
                line << "- (";
            line << urgency.modifier << ")";
            flush();
        }
    appendPlanLines(bot, lines);
    return lines;
}

}  // namespace

void renderBotInfo(fx::IFont* font, Bot* bot, bool aboveBot, const BotBlockContext& context) {
    IInformation* information = bot ? getInformationOf(bot->getCurrentEquipment()) : nullptr;
    IAIObject* record = information ? information->getAIObject() : nullptr;
    if (!font || !record)
        return;
    // This comes before the screen test below, so the line to the spawn coordinate is submitted
    // even when the text block is off screen.
    if (context.showSpawnCoordinate)
        AIRenderUtil::renderAreaLine({record->getPosition(), bot->getDisplayInfo().spawnCoord}, 0x777700FF, 0.25f);
    // The fixed anchor is the default; the projection overwrites it when the block belongs above
    // the bot.
    Vec3 anchor(0.0f, 400.0f, 0.0f);
    if (aboveBot) {
        world::IObject* object = record->getObject();
        if (!object)
            return;
        Vec3 raised = object->getAbsolutePosition();
        // The text floats half a unit above the bounding radius, which is capped at 10 to keep it
        // near a very large object: radius 3 raises it by 3.5, radius 40 by 10.5.
        raised.y += 0.5f + std::min(object->getBoundingRadius(), 10.0f);
        if (!rend::TransformUtil::convertWorldPosToScreenPos(raised, anchor, rend::renderView))
            return;
    }
    // Rounding down puts the text on whole screen coordinates.
    const float x = std::floor(anchor.x);
    float y = std::floor(anchor.y);
    for (const BlockLine& line : blockLines(bot, record, !aboveBot, context)) {
        // The mark fits in the gap left of the text, because the lines that can be marked are
        // indented by 8.
        if (line.marked)
            font->draw(x, y, ">");
        font->draw(x + line.indent, y, line.text);
        y += 10.0f;
    }
}

}  // namespace quor::gw::ai
