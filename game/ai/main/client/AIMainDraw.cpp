// The game's AI debug displays: the 3D pass (path finding's view, the bots' paths and aims, the debug
// renderer's shapes) and the text pass (frustums, strategies, the bots' blocks, the statistics period and
// the debug renderer's texts).
#include "fx/api/IFont.h"
#include "game/ai/api/IAIDebugRenderer.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/AISingletons.h"
#include "game/ai/api/IAIPathfindingSetup.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/AISingletons.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/main/AIMain.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/main/LocalCamera.h"
#include "game/ai/main/client/BotBlock.h"
#include "game/ai/main/client/StrategicDisplays.h"
#include "game/ai/render/AIRenderUtil.h"
#include "game/ai/api/IAIEnvironment.h"
#include "rend/api/Color32.h"

namespace quor::gw::ai {

using namespace quor::tal2;

void AIMain::draw(rend::IRenderView* view) {
    // This stamp is what isDrawEnabled measures from, so it is taken even when every display is
    // switched off.
    mLastDrawTime = mGameTime;
    if (aiPathfindingSetup)
        aiPathfindingSetup->draw(view);
    if (mDisplays.getShowBotStats() && mBotManager)
        for (int i = 0; i < mBotManager->getBotCount(); ++i) {
            Bot* bot = mBotManager->getBot(static_cast<unsigned int>(i));
            AIRenderUtil::renderWaypointList(bot);
            AIRenderUtil::renderPathFinding(bot);
            AIRenderUtil::renderAiming(bot);
        }
    if (mSAIEnable && mDisplays.getShowStrategicAreas())
        drawStrategicAreas();
    if (mDebugRenderer)
        mDebugRenderer->draw();
}

void AIMain::drawStrategicAreas() {
    if (aiStrategicObjectManager)
        for (IAIStrategicArea* area : aiStrategicObjectManager->getStrategicAreas())
            renderStrategicAreaDraw(area, mEnvironment);
}

// The text pass. It also drives the statistics period, so the per-bot rates advance only while
// this runs with the bot blocks shown.
void AIMain::renderStats(fx::IFont* font, fx::IFont* font2) {
    mLastStatisticsTime = mGameTime;
    checkpointPassed("AIRend Begin");
    drawFrustums();
    if (font)
        font->setColor(rend::Color32::fromArgb(0xFF000000));
    if (mSAIEnable) {
        if (mDisplays.getShowStrategies())
            renderStrategyLines(font, mGameTime, getSAI(1), getSAI(2));
        // setRenderSide stores any number, so the side is checked here before it is used to look
        // up a strategic AI.
        ISAI* shown = mRenderSide >= 0 && mRenderSide <= sideCount() ? getSAI(mRenderSide) : nullptr;
        if (mDisplays.getShowSAIStats() && shown)
            shown->renderStats(font, font2);
        if (mDisplays.getShowStrategicAreas() && aiStrategicObjectManager)
            for (IAIStrategicArea* area : aiStrategicObjectManager->getStrategicAreas())
                renderStrategicAreaText(font, area);
    }
    if (mDisplays.getShowBotStats()) {
        // The frame is counted before the camera is looked up, so the period's time goes on even
        // in passes that draw no blocks.
        mStatistics.countFrame(mTimeIncrease);
        world::IObject* camera = localCameraObject();
        // Without a local camera the pass ends here: no blocks, no new statistics and no debug
        // texts.
        if (!camera)
            return;
        renderBotBlocks(font, camera);
        // The entries are renewed after the blocks are drawn, so a block shows the last finished
        // period. At the default speed of 3 s the numbers change about every 3 s of counted time.
        if (mStatistics.periodOver())
            mStatistics.update(mBotManager);
        if (mDebugRenderer)
            mDebugRenderer->render(font, font2);
    }
    checkpointPassed("AIRend End");
}

// Draws either the attached bot alone or every bot near enough to the camera.
void AIMain::renderBotBlocks(fx::IFont* font, world::IObject* camera) {
    if (!mBotManager)
        return;
    // Gathers what one block shows. The statistics are looked up by the bot's id, and the
    // strategic AI is that of the bot's own side.
    const auto contextOf = [this](Bot* bot) {
        BotBlockContext context;
        const int id = bot->getBotId();
        context.gameTime = mGameTime;
        context.plan = getPlanStatistics(id);
        context.decision = getDecisionStatistics(id);
        context.sensing = getSensingStatistics(id);
        context.behaviourUpdatesPerDecision = getBehaviourStatistics(id);
        context.showUrgencies = mDisplays.getShowBotUrgencies();
        context.showSpawnCoordinate = mDisplays.getShowBotSpawnCoord();
        context.sai = getSAI(bot->getSide());
        return context;
    };
    // With the attached camera on, only the followed bot gets a block, with no distance test, and
    // the other bots are left out even if they are close.
    if (mCamera.isOn()) {
        if (Bot* bot = mBotManager->getBot(mCamera.bot()))
            renderBotInfo(font, bot, false, contextOf(bot));
        return;
    }
    const Vec3 eye = camera->getAbsolutePosition();
    // Without settings the reach is 0, and since no distance is below 0, no block is drawn.
    const float reach = aiSettings ? aiSettings->getStatsViewDistance() : 0.0f;
    for (int i = 0; i < mBotManager->getBotCount(); ++i) {
        Bot* bot = mBotManager->getBot(static_cast<unsigned int>(i));
        IInformation* information = bot ? getInformationOf(bot->getCurrentEquipment()) : nullptr;
        IAIObject* record = information ? information->getAIObject() : nullptr;
        // The position comes from the AI object of the bot's current equipment, so a bot without
        // one can't be placed and gets no block.
        if (!record)
            continue;
        const Vec3 offset = Vec3(record->getPosition()) - eye;
        // The distance is measured in all three dimensions: an offset of (3, 0, 4) is 5 away and
        // is shown for a reach of 6 but not for 5.
        if (std::sqrt(offset.dot(offset)) < reach)
            renderBotInfo(font, bot, true, contextOf(bot));
    }
}

// A hook, when set, replaces the default set-up of the drawing helpers instead of adding to it.
void AIMain::initRenderUtilities() {
    if (initAIRenderUtil)
        initAIRenderUtil();
    else
        AIRenderUtil::init();
}

// For a known id the stored frustum stays as first given and the new one is ignored; a changed
// shape shows only under another id or after the old record has expired.
void AIMain::addFrustumToDraw(unsigned int id, const Frustum& frustum) {
    auto found = mFrustums.find(id);
    if (found != mFrustums.end())
        found->second.time = mGameTime;
    else
        mFrustums.emplace(id, FrustumRecord{mGameTime, frustum});
}

// Expired records are removed here and nowhere else in this pass, so frustums pile up while the
// text pass doesn't run.
void AIMain::drawFrustums() {
    for (auto it = mFrustums.begin(); it != mFrustums.end();) {
        if (mGameTime - it->second.time > 10.0f) {
            // erase returns the next record, so the loop goes on from there without the increment
            // at its end, which would skip one.
            it = mFrustums.erase(it);
            continue;
        }
        // A reference, not a copy: calculatePoints works on the stored frustum, and the strips
        // below read their corners from it.
        Frustum& frustum = it->second.frustum;
        frustum.calculatePoints();
        const auto strip = [&frustum](std::initializer_list<int> corners, float width) {
            std::list<Pos3> points;
            for (int corner : corners)
                points.push_back(frustum.getWorldPoint(corner));
            AIRenderUtil::renderAreaLine(points, 0xFFFFFFFF, width);
        };
        strip({4, 0, 2, 6, 0, 2, 4}, 0.025f);
        strip({5, 1, 3, 7, 1, 3, 5}, 0.1f);
        ++it;
    }
}

}  // namespace quor::gw::ai
