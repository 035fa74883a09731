#pragma once
// The game server's answers for its network, each handed to the part that owns it, as rows
// F(result, name, (parameters), call): the network server's (ServerNetwork), the connections' link classes
// and bandwidth (ServerConnections) and the ghosts' registrations and confirmations (ServerScoping). The call
// names the game server's parts.
#define GAME_SERVER_NETWORK_ROWS(F)                                                                                   \
    F(float, getPacketDropRatio, (), mParts.network.packetDropRatio())                                                \
    F(void, setPacketDropRatio, (float ratio), mParts.network.setPacketDropRatio(ratio))                              \
    F(unsigned int, getTime, (), mParts.network.time())                                                               \
    F(bool, getConnectionStatus, (int id, quor::tal2::io::ConnectionStatus& status),                                  \
        mParts.network.connectionStatus(id, status))                                                                  \
    F(InfoBuffer*, getGhostManagerInfoBuffer, (int id), mParts.scoping.ghostInfo(id))                                 \
    F(void, setStatsGatheringEnabled, (int id, bool on), mParts.network.setStatsGathering(id, on))                    \
    F(bool, getStatsGatheringEnabled, (int id), mParts.network.statsGathering(id))                                    \
    F(std::string, getServerAddress, (), mParts.network.address())                                                    \
    F(std::string, getIP, (), mParts.network.address())                                                               \
    F(int, getPort, (), mParts.network.port())                                                                        \
    F(std::string, getPlayerIPAndPort, (int id), mParts.network.playerAddress(id))                                    \
    F(bool, isClientReady, (int id), mParts.connections.isReady(id))                                                  \
    F(void, setMaxAllowedConnectionType, (ConnectionType type), mParts.connections.setMaxAllowedConnectionType(type)) \
    F(void, setBandwidthChokeLimit, (int limit), mParts.connections.setBandwidthChokeLimit(limit))                    \
    F(void, addScopableGhost, (quor::tal2::io::NetworkableDescriptor * d), mParts.scoping.addScopableGhost(d))        \
    F(void, removeGhost, (quor::tal2::io::NetworkableDescriptor * d), mParts.scoping.removeGhost(d))                  \
    F(void, addStaticGhost, (quor::tal2::io::NetworkableDescriptor * d), mParts.scoping.addStaticGhost(d))            \
    F(bool, confirmGhost, (int id, unsigned int networkId), mParts.scoping.confirmGhost(id, networkId))               \
    F(void, confirmReset, (int id), mParts.scoping.confirmReset(id))                                                  \
    F(void, drawGhostPriorities, (quor::tal2::fx::IFont * font, int id), mParts.scoping.drawPriorities(id, font))
