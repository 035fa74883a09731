/*
 * Builds the console lines that ask the server about its bots, and turns the replies and the XML
 * event log into typed values. Queries and readers are matched by position alone: sampleListLines
 * and sampleBotLines give the order readSample expects, and middleAreaLines the one for
 * readMiddleArea, so a change on one side needs the same on the other. The bot list is read twice,
 * first to make up the queries and then in readSample to assign the answers, so both must use the
 * same reply. Text that doesn't fit gives an empty optional, a skipped line or a default number.
 * Only ServerClock keeps state between calls.
 */
#include "tests/server/CoopAnswers.h"

#include "tests/support/DemoRootCopy.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace tarvos::test {

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    // A first non-blank character exists here, so the search for the last one can't fail. For " ab
    // " the two are at 1 and 2, which gives 2 characters.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

namespace {

// A whole number, or none for any other text.
std::optional<long> wholeNumber(const std::string& text) {
    const std::string word = trimmed(text);
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    // The whole word must be used up: "12" gives 12 and "12 m" gives none. Empty text needs its
    // own check, since strtol stops at once on the terminator and would pass as 0.
    if (word.empty() || *end != '\0')
        return std::nullopt;
    return value;
}

// The text between the quotes after key in the element from at; empty when missing.
std::string attribute(const std::string& xml, std::size_t at, std::size_t end, const std::string& key) {
    const std::size_t from = xml.find(key + "=\"", at);
    // The search runs on through the whole text, so a match beyond end belongs to a later element
    // and counts as missing.
    if (from == std::string::npos || from > end)
        return {};
    // Skips the key and the two characters of the equals sign and opening quote.
    const std::size_t start = from + key.size() + 2;
    const std::size_t stop = xml.find('"', start);
    return stop == std::string::npos || stop > end ? std::string() : xml.substr(start, stop - start);
}

}  // namespace

// Reads one "id name" pair a line and keeps the order of the reply, on which readSample relies.
// Only the first blank separates, so a name may contain blanks itself.
std::vector<std::pair<unsigned int, std::string>> readAllBots(const std::string& text) {
    std::vector<std::pair<unsigned int, std::string>> bots;
    for (const std::string& line : linesOf(text)) {
        const std::size_t blank = line.find(' ');
        const std::optional<long> id = wholeNumber(line.substr(0, blank));
        // Lines without a blank, without a number in front or with a negative id are left out; the
        // ids are unsigned.
        if (blank == std::string::npos || !id || *id < 0)
            continue;
        bots.emplace_back(static_cast<unsigned int>(*id), trimmed(line.substr(blank + 1)));
    }
    return bots;
}

std::optional<Place> readPlace(const std::string& text) {
    if (const std::optional<Place> three = readPosition(trimmed(text)))
        return three;
    // A point of the ground plane prints as x/z.
    Place at;
    char slash = 0;
    std::istringstream words(trimmed(text));
    // Text left after the second number makes the whole reply invalid. "10/20" gives x 10 and z
    // 20, and y stays as a new Place has it.
    if (!(words >> at.x >> slash >> at.z) || slash != '/' || !(words >> std::ws).eof())
        return std::nullopt;
    return at;
}

std::map<int, std::string> readAIPlayers(const std::string& text) {
    std::map<int, std::string> players;
    for (const std::string& line : linesOf(text)) {
        // The name lies between the first " - " and the last " is remote" or " is local.", so a
        // name that contains such words itself is kept whole.
        const std::size_t dash = line.find(" - ");
        std::size_t end = line.rfind(" is remote");
        if (end == std::string::npos)
            end = line.rfind(" is local.");
        const std::optional<long> id = dash == std::string::npos || !startsWith(line, "Id:")
                                           ? std::nullopt
                                           : wholeNumber(line.substr(3, dash - 3));
        if (!id || end == std::string::npos || end < dash || !trimmed(line).ends_with("is an AI bot."))
            continue;
        players[static_cast<int>(*id)] = line.substr(dash + 3, end - dash - 3);
    }
    return players;
}

// The behaviour list has the same "id name" lines as the bot list, so the same reader serves both.
std::map<int, std::string> readBehaviourNames(const std::string& text) {
    std::map<int, std::string> names;
    for (const auto& [id, name] : readAllBots(text))
        names[static_cast<int>(id)] = name;
    return names;
}

// All the text after the mark must be one number, so the count has to come last in the reply.
// Without the mark or with other text behind the number the result is 0.
int readHeard(const std::string& senses) {
    const std::size_t at = senses.find("H: ");
    return at == std::string::npos ? 0 : static_cast<int>(wholeNumber(senses.substr(at + 3)).value_or(0));
}

std::vector<std::string> middleAreaLines() {
    return {"AIStrategicArea.setActive centre", "AIStrategicArea.getPosition", "AIStrategicArea.getTopLeftCorner"};
}

std::optional<GroundBox> readMiddleArea(const std::vector<std::string>& reply) {
    // The first reply tells whether the area could be made active. Without that, the two positions
    // that follow wouldn't be those of the area asked for.
    if (reply.size() < 3 || !startsWith(reply[0], "1"))
        return std::nullopt;
    const std::optional<Place> centre = readPlace(reply[1]);
    const std::optional<Place> corner = readPlace(reply[2]);
    if (!centre || !corner)
        return std::nullopt;
    // Mirrors the known corner through the centre: a centre at 50 and a corner at 20 give 80.
    // Taking the smaller and larger values below makes it irrelevant which corner was given.
    const float x = 2 * centre->x - corner->x;
    const float z = 2 * centre->z - corner->z;
    return GroundBox{std::min(x, corner->x), std::min(z, corner->z), std::max(x, corner->x), std::max(z, corner->z)};
}

std::vector<std::string> sampleListLines() {
    return {"AI.getBotCount", "AI.getAllBots", "AI.getActiveStrategy 1", "AI.getActiveStrategy 2", "game.listPlayers"};
}

// Seven queries for each bot, bot after bot. Their number and order must agree with kAnswers and
// the indexes used in readSample.
std::vector<std::string> sampleBotLines(const std::vector<std::pair<unsigned int, std::string>>& bots) {
    std::vector<std::string> lines;
    for (const auto& [id, name] : bots)
        for (const char* query : {"AI.getBotSide ", "AI.getBotVitals ", "AI.getBotPosition ", "AI.getBotGoalPosition ",
                 "AI.getActiveBehaviour ", "AI.getBotSenses ", "AI.getBotVehicle "})
            lines.push_back(query + std::to_string(id));
    return lines;
}

std::optional<BotSample> readSample(double time, const std::vector<std::string>& listReply,
    const std::vector<std::string>& botReply) {
    if (listReply.size() < sampleListLines().size())
        return std::nullopt;
    BotSample sample;
    sample.time = time;
    sample.count = static_cast<int>(wholeNumber(listReply[0]).value_or(0));
    sample.strategy1 = trimmed(listReply[2]);
    sample.strategy2 = trimmed(listReply[3]);
    sample.aiPlayers = readAIPlayers(listReply[4]);
    const auto bots = readAllBots(listReply[1]);
    constexpr std::size_t kAnswers = 7;
    // With 8 bots at least 56 answers are needed. A shorter reply is rejected whole, since its
    // answers can't be assigned with certainty and the reads below would run past its end.
    if (botReply.size() < kAnswers * bots.size())
        return std::nullopt;
    for (std::size_t i = 0; i < bots.size(); ++i) {
        // Points to this bot's first answer: the bot at index 2 starts at answer 14.
        const std::string* answer = &botReply[kAnswers * i];
        BotState bot;
        bot.id = bots[i].first;
        bot.name = bots[i].second;
        bot.side = static_cast<int>(wholeNumber(answer[0]).value_or(0));
        // Only the exact answer "0" counts as alive, so an empty or unexpected reply makes the bot
        // not alive.
        bot.alive = trimmed(answer[1]) == "0";
        const std::optional<Place> at = readPlace(answer[2]);
        const std::optional<Place> goal = readPlace(answer[3]);
        // -1 stands for an unreadable answer, since 0 could be a behaviour's own id.
        bot.behaviour = static_cast<int>(wholeNumber(answer[4]).value_or(-1));
        bot.heard = readHeard(answer[5]);
        bot.vehicle = trimmed(answer[6]);
        // One bot without a readable position discards the whole sample, so callers don't get one
        // with a bot missing.
        if (!at)
            return std::nullopt;
        bot.position = *at;
        // A goal at exactly 0/0/0 is taken as having none, and the optional stays empty.
        if (goal && (goal->x != 0.0f || goal->y != 0.0f || goal->z != 0.0f))
            bot.goal = goal;
        sample.bots.push_back(bot);
    }
    return sample;
}

EventLogRead readEventLog(const std::string& xml) {
    EventLogRead log;
    const std::string open = "<gw:event ";
    const std::string close = "</gw:event>";
    // Takes the latest time from all stamps in the text, also from events that are skipped below
    // or not yet closed, so the clock can run ahead of the events returned.
    for (std::size_t at = xml.find("timestamp=\""); at != std::string::npos; at = xml.find("timestamp=\"", at + 1)) {
        const char* start = xml.c_str() + at + 11;
        char* end = nullptr;
        const double stamp = std::strtod(start, &end);
        // The number must reach its closing quote. A stamp cut off in the middle of writing would
        // otherwise be read as a smaller, wrong time.
        if (end != start && *end == '"')
            log.latest = std::max(log.latest, stamp);
    }
    for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        const std::size_t end = xml.find(close, at);
        if (end == std::string::npos)
            break;  // still being written
        LogEvent event;
        event.name = attribute(xml, at, end, "name");
        if (event.name != "scoreEvent" && event.name != "spawnEvent" && event.name != "reSpawnEvent" &&
            event.name != "createPlayer" && event.name != "roundInit")
            continue;
        const std::string param = "<gw:param ";
        for (std::size_t p = xml.find(param, at); p != std::string::npos && p < end; p = xml.find(param, p + 1)) {
            const std::size_t valueStart = xml.find('>', p) + 1;
            const std::size_t valueEnd = xml.find("</gw:param>", valueStart);
            // A missing bracket makes find give npos, and npos + 1 wraps round to 0, hence the
            // test for 0. A value that ends beyond this event isn't its own; the event is still
            // kept with the parameters read so far.
            if (valueStart == 0 || valueEnd == std::string::npos || valueEnd > end)
                break;
            const std::string name = attribute(xml, p, valueStart, "name");
            const std::string value = xml.substr(valueStart, valueEnd - valueStart);
            if (name == "score_type")
                event.scoreType = value;
            else if (name == "player_id")
                event.player = static_cast<int>(wholeNumber(value).value_or(-1));
            else if (name == "victim_id")
                event.victim = static_cast<int>(wholeNumber(value).value_or(-1));
            else if (name == "team")
                event.team = static_cast<int>(wholeNumber(value).value_or(-1));
            else if (name == "is_ai")
                event.isAI = static_cast<int>(wholeNumber(value).value_or(-1));
            else if (name == "tickets_team1")
                event.tickets1 = static_cast<int>(wholeNumber(value).value_or(-1));
            else if (name == "tickets_team2")
                event.tickets2 = static_cast<int>(wholeNumber(value).value_or(-1));
        }
        log.events.push_back(event);
    }
    return log;
}

void ServerClock::noteStamp(double serverTime, double wallNow) {
    // Takes a stamp only if it is ahead of the clock's own reading, so time doesn't step back.
    // With the reading at 12.4, a stamp of 12.0 is ignored and one of 13.0 becomes the new anchor.
    if (serverTime > now(wallNow)) {
        mAnchorServer = serverTime;
        mAnchorWall = wallNow;
    }
}

}  // namespace tarvos::test
