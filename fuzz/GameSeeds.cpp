// Seeds of the animation files (by the animation file writer), the distributions' text (as templates
// write it), lexicons (by the lexicon writer), the replicated records (written by server-side players,
// score and spawn-point managers into packed bits) and a level's saved scripts.
#include "fuzz/Seeds.h"

#include "core/Random.h"
#include "core/SmartPtr.h"
#include "fuzz/PackedBitStream.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/ScoreManager.h"
#include "game/rules/spawn/GWSpawnGroup.h"
#include "game/rules/spawn/GWSpawnPointManager.h"
#include "tools/content/AnimationFileWriter.h"
#include "tools/content/LexiconWriter.h"
#include "world/api/ISpawnPointManager.h"
#include "world/template/RandomDistributionText.h"

#include <cmath>
#include <sstream>

namespace tarvos::fuzz::seeds {

using namespace quor::tal2;

namespace {

std::string withMode(unsigned char mode, const std::string& bytes) { return std::string(1, char(mode)) + bytes; }

Mat4 placed(float x, float y, float z) {
    Mat4 m;
    m.setIdentity();
    m[3] = Vec4(x, y, z, 1);
    return m;
}

Quat yaw(float radians) { return Quat(0, std::sin(radians / 2), 0, std::cos(radians / 2)); }

std::string clip() {
    quor::tal2::tool::Clip clip;
    clip.bones.push_back(quor::tal2::tool::clipBone("FuzzArm", {yaw(0), yaw(0.5f), yaw(1.0f), yaw(1.0f)},
        {Vec3(), Vec3(0.1f, 0, 0), Vec3(0.2f, 0, 0), Vec3(0.2f, 0, 0)}));
    clip.bones.push_back(
        quor::tal2::tool::clipBone("FuzzHand", {yaw(0.2f), yaw(0.2f), yaw(0.2f), yaw(0.2f)}, {Vec3(), Vec3(), Vec3(), Vec3()}));
    return quor::tal2::tool::clipBytes(clip);
}

// One update of a server-side record, written into packed bits.
template <class Record>
std::string update(Record& server, unsigned int extraMask = 0) {
    unsigned int mask = extraMask;
    server.updateStateMask(&mask);
    PackedBitStream stream;
    server.getNetUpdate(stream, nullptr, mask, 0, false);
    return stream.bytes();
}

}  // namespace

std::vector<std::string> animations() {
    const std::vector<quor::tal2::tool::SkeletonBone> bones = {{"FuzzRoot", -1, placed(0, 1, 0)}, {"FuzzArm", 0, placed(0, 0, 1)},
        {"FuzzHand", 1, placed(1, 0, 0)}};
    const std::string skin = quor::tal2::tool::skinBytes({{Vec3(1, 2, 3), {{0, 0.7f, Vec3(1, 0, 0)}, {1, 0.3f, Vec3(0, 1, 0)}}},
                                                 {Vec3(), {{2, 1.0f, Vec3(0, 0, 1)}}}, {Vec3(), {}}},
        {"fuzzroot", "fuzzhand", "nobone"}, 2);
    return {withMode(0, clip()), withMode(1, quor::tal2::tool::skeletonBytes(bones, 1)), withMode(1, quor::tal2::tool::skeletonBytes(bones, 2)),
        withMode(2, skin), withMode(3, quor::tal2::tool::animationCacheBytes({{"Animations/fuzz.baf", clip()}}))};
}

std::vector<std::string> randomDistributions() {
    std::vector<std::string> texts;
    const struct {
        ContRandDist kind;
        float first, second;
        bool randomSign;
    } kinds[] = {{CRD_UNIFORM, 0.5f, 2.0f, false}, {CRD_EXPONENTIAL, 1e-7f, -0.0f, true},
        {CRD_NORMAL, -3.25f, 1e30f, false}, {CRD_NONE, 1.0f, 0.0f, false}};
    for (const auto& kind : kinds) {
        RandomDistribution distribution;
        distribution.mType = kind.kind;
        distribution.mParam1 = kind.first;
        distribution.mParam2 = kind.second;
        distribution.mRandomSign = kind.randomSign;
        std::ostringstream out;
        out << distribution;
        texts.push_back(out.str());
    }
    texts.push_back("CRD_EXPONENTIAL");
    texts.push_back("CRD_NONE/5");
    return texts;
}

std::vector<std::string> lexicons() {
    using quor::tal2::tool::LexiconWriter;
    const LexiconWriter table({LexiconWriter::row({"Key", "English", "German", "French"}),
        {u"HELLO", u"Hello", u"Hallo", u"Bonjour"}, {u"Bye", u"Goodbye", u"Tsch\u00fcss", u"Au revoir"},
        {u"Empty", u"", u"", u""}, {u"Kanji", u"\u65e5\u672c", u"x"}});
    return {withMode(0, table.bytes()), withMode(1, table.bytes()), withMode(4, LexiconWriter({}).bytes())};
}

std::vector<std::string> replication() {
    SmartPtr<quor::gw::GWPlayer> player(new quor::gw::GWPlayer());
    player->setSpawnGroup(3);
    player->setCarriesFlag(true);
    for (int i = 0; i < 9; ++i)
        player->setRoundCounter(static_cast<quor::gw::GWPlayer::Counter>(i), 5 * i - 12);
    player->setFiring(true);
    player->setRespawnTime(3.7f);
    player->setPlaces({1, 2, 3});
    player->setKit(4);

    SmartPtr<world::ScoreManager> scores(new world::ScoreManager());
    scores->init(nullptr);
    scores->getTeamScore(1)->setTickets(100);
    scores->getTeamScore(2)->roundScore = -7;
    scores->setWinner(2);
    scores->setVictoryType(2);

    SmartPtr<quor::gw::IGWSpawnPointManager> made(static_cast<quor::gw::IGWSpawnPointManager*>(
        quor::gw::GWSpawnPointManager::create(world::IID_ISpawnPointManager, nullptr)));
    auto& spawns = static_cast<quor::gw::GWSpawnPointManager&>(*made);
    for (unsigned int group = 1; group <= 4; ++group) {
        spawns.setGroup(group * 3);
        spawns.getGroupPtr()->team = static_cast<int>(group % 3) - 1;
        spawns.getGroupPtr()->active = group != 2;
    }
    spawns.init(nullptr);
    // Bits 0 and 1 the record, bit 2 a reset, bits 3 to 7 the client's spawn groups.
    return {withMode(4, update(*player)), withMode(0, update(*player, 0xFFFFFF)), withMode(1, update(*scores)),
        withMode(5, update(*scores, 0xFFFFFF)), withMode(2 | 4 | 4 << 3, update(spawns, 0xFFFFFFFFu))};
}

std::vector<std::string> levelScripts() {
    const std::string templates =
        "rem\nrem *** crate ***\nrem\n"
        "ObjectTemplate.create SimpleObject crate\nObjectTemplate.hasCollisionPhysics 1\n"
        "ObjectTemplate.create SimpleObject \"my decal\"\n"
        "ObjectTemplate.create Bundle pile\nObjectTemplate.hasCollisionPhysics 1\nObjectTemplate.addTemplate crate\n"
        "ObjectTemplate.create SpawnPoint spawn\nObjectTemplate.create ControlPoint flag\n"
        "ObjectTemplate.create ObjectSpawner depot\nObjectTemplate.create Vehicle jeep\n";
    const std::string objects =
        "rem\nrem *** box one ***\nrem\n"
        "Object.create crate \nObject.name \"box one\"\nObject.absolutePosition 1234.5677/0/-2\n"
        "Object.rotation 30/80/20\n"
        "Object.create \"my decal\" \nObject.name d1\nObject.absolutePosition 5/0/5\n"
        "Object.create pile \nObject.name pile1\nObject.absolutePosition 20/0/20\n"
        "Object.create spawn \nObject.absolutePosition 40/0/40\nObject.create jeep \nObject.name jeep1\n";
    return {templates + std::string(1, '\0') + objects, templates, std::string(1, '\0') + objects};
}

}  // namespace tarvos::fuzz::seeds
