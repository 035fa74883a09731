/*
 * Writes the connections' figures over the view and feeds the network graphs. The entry function
 * at the end gets the game's networked interface and then serves the server and the client
 * independently, so a process that is both shows both. The text depends on the statistics switch
 * and the graphs on one of their own. The graphs gain one sample per call while they are shown, so
 * their pace is that of the calls.
 */
#include "game/view/NetworkStatistics.h"

#include "core/ProfilerGraph.h"
#include "core/StringHelpers.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IGameClient.h"
#include "game/api/IGameServer.h"
#include "game/view/RenderSetup.h"
#include "io/api/ConnectionStatus.h"
#include "io/api/INetworkManager.h"
#include "io/api/INetworkableStats.h"
#include "world/api/IPlayer.h"
#include "world/api/ISoldierView.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr int kLinesPerColumn = 17;
constexpr int kColumnWidth = 200;

// Sums over the connections listed; a kilobyte is 1000 bytes here.
struct Totals {
    float sentPackets = 0, sentKilobytes = 0, receivedPackets = 0, receivedKilobytes = 0;
};

void drawConnectionLine(RenderSetup& render, int x, int y, int id, const io::ConnectionStatus& s) {
    render.drawText(x, y,
        formatString("C:%d P:%03d ms S:(%2.1f p/s|%2.1f kB/s|%2.1f) R:(%2.1f p/s|%2.1f kB/s|%2.1f)", id,
            static_cast<int>(s.roundTripTime), s.datagramsSent, s.bytesSent / 1000.0f, s.outgoingLosses,
            s.dataReceived, s.bytesReceived / 1000.0f, s.incomingLosses));
}

void drawServerConnections(RenderSetup& render, IGameServer& server) {
    int row = 0;
    int column = 204;
    int counted = 0;
    Totals totals;
    if (world::playerManager) {
        for (world::IPlayer* player : world::playerManager->getPlayers()) {
            io::ConnectionStatus status;
            // Local players and those without a status take no row and do not enter the totals.
            if (!player || !player->getIsRemote() || !server.getConnectionStatus(player->getId(), status))
                continue;
            drawConnectionLine(render, column, 200 + 12 * row, player->getId(), status);
            totals.sentPackets += status.datagramsSent;
            totals.sentKilobytes += status.bytesSent / 1000.0f;
            totals.receivedPackets += status.dataReceived;
            totals.receivedKilobytes += status.bytesReceived / 1000.0f;
            ++counted;
            // Lines are 12 apart from y = 200, so the 17th stands at 392 and the 18th starts a new
            // column at x = 404, y = 200.
            if (++row == kLinesPerColumn) {
                row = 0;
                column += kColumnWidth;
            }
        }
    }
    const int descriptors = io::networkManager ? static_cast<int>(io::networkManager->getDescriptorMap().size()) : 0;
    // This line and the next stand at x = 4, left of the columns, at the height where the last
    // column stopped: 20 connections leave row at 3, which gives y = 236.
    render.drawText(4, 200 + 12 * row, formatString("NumANetw. %d", descriptors));
    // With nobody counted the division below would be by zero.
    if (counted == 0)
        return;
    // What is printed is the mean per connection, not the sum: two clients sent 10 and 30 kB/s
    // show as 20.0.
    const float n = static_cast<float>(counted);
    render.drawText(4, 200 + 12 * (row + 1),
        formatString("Server Totals Send:(%2.1f p/s|%2.1f kB/s) Recv:(%2.1f p/s|%2.1f kB/s)", totals.sentPackets / n,
            totals.sentKilobytes / n, totals.receivedPackets / n, totals.receivedKilobytes / n));
}

// The name of the template of what the local human player's soldier last touched; empty for nothing.
std::string contactObjectName() {
    world::IPlayer* local = world::playerManager ? world::playerManager->getLocalHumanPlayer() : nullptr;
    IGWPlayer* player = getGWPlayer(local);
    // The vehicle is asked for just when the player is alive; a dead one has no contact to name.
    if (!player || !player->getIsAlive())
        return std::string();
    world::ISoldierView* soldier = world::getSoldierView(local->getVehicle());
    world::IObject* contact = soldier ? soldier->getContactObject() : nullptr;
    return contact && contact->getTemplate() ? contact->getTemplate()->getName() : std::string();
}

void drawClientStatus(RenderSetup& render, IGameClient& client, IGameNetworked& networked) {
    io::ConnectionStatus status;
    // A failed query may have left the status partly filled, so it is put back to its defaults
    // before it is shown or sampled.
    if (!client.getConnectionStatus(status))
        status = io::ConnectionStatus();
    if (render.getShowStats()) {
        render.drawText(4, 390,
            formatString("Time: %.2f Sent: %.1f kB/s Rcvd: %.1f kB/s", networked.getTime() / 1000.0f,
                status.bytesSent / 1000.0f, status.bytesReceived / 1000.0f));
        render.drawText(4, 400,
            formatString("Sent: %.1f p/s Rcvd: %.1f p/s Ping %4d ms", status.datagramsSent, status.dataReceived,
                static_cast<int>(status.roundTripTime)));
        if (const std::string contact = contactObjectName(); !contact.empty())
            render.drawText(4, 410, formatString("ContactObject: %s", contact.c_str()));
        if (io::networkManager && io::networkManager->getSpecialPredict())
            render.drawText(4, 420, "** SpecialPredictActive **");
    }
    io::INetworkableStats* graphs = io::networkableStats;
    // The graphs are tested apart from the text above, so they can run with the statistics page
    // off.
    if (!render.getShowNetGraph() || !graphs)
        return;
    // The sent graph stands for the whole set: when it is missing, all are initialised. Each is
    // still tested for null as it is fed.
    if (!graphs->getSentGraph())
        graphs->initGraphs();
    const auto feed = [](ProfilerGraph* graph, float sample) {
        if (graph)
            graph->addSample(sample);
    };
    feed(graphs->getSentGraph(), status.bytesSent / 1000.0f);
    feed(graphs->getRcvdGraph(), status.bytesReceived / 1000.0f);
    feed(graphs->getSentPacketsGraph(), status.datagramsSent);
    feed(graphs->getRcvdPacketsGraph(), status.dataReceived);
    // Drawing comes after feeding, so that this call's sample is already in the picture.
    graphs->drawGraphs();
}

}  // namespace

void drawNetworkStatistics(RenderSetup& render) {
    auto* networked = game ? static_cast<IGameNetworked*>(game->queryInterface(IID_IGameNetworked)) : nullptr;
    if (!networked)
        return;
    if (IGameServer* server = getGameServer(); server && render.getShowStats())
        drawServerConnections(render, *server);
    // The client is served whatever the statistics switch says, because the graph switch is tested
    // inside; testing the former here would stop the graphs too.
    if (IGameClient* client = getGameClient())
        drawClientStatus(render, *client, *networked);
}

}  // namespace quor::gw
