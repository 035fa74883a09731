// The connection's ping estimate: every 32 delivered packets the samples below 1.5 s are averaged into the
// smoothed ping. On the server that becomes the remote player's ping; on a client, every 8th window sets the
// interpolation and extrapolation times to the time between received packets plus the time the local
// player's actions wait in its buffer.
#include "game/api/SimulationRate.h"
#include "game/rules/ActionBuffer.h"
#include "game/net/ClientConnection.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "io/file/System.h"

#include <cmath>

namespace quor::gw {

namespace {

constexpr float kIgnoredPing = 1.5f;
constexpr int kMaxPlayerPing = 1023;

}  // namespace

bool ClientConnection::closePingWindow() {
    double sum = 0.0;
    int counted = 0;
    for (float sample : mPingSamples)
        if (sample < kIgnoredPing) {
            sum += sample;
            ++counted;
        }
    if (counted > 0)
        mAveragePing = (mAveragePing + sum / counted) * 0.5;
    if (!std::isfinite(mAveragePing)) {
        mSampleCount = 0;
        return false;
    }
    ++mWindowCount;
    mSampleCount = 0;
    const bool localPlayer = mPlayer && !mPlayer->getIsRemote();
    if (localPlayer && mPlayer->getActionBuffer()) {
        mBufferLengthSum += static_cast<float>(mPlayer->getActionBuffer()->size());
        ++mBufferLengthSamples;
    }
    if (mWindowCount >= kWindowsPerAdjustment) {
        mWindowCount = 0;
        if (localPlayer && m_useAutoPingAdjust) {
            if (mAveragePing < 0.0)
                return false;
            adjustInterpolation();
        }
    }
    if (mPlayer && mPlayer->getIsRemote()) {
        const double ping = 1000.0 * mAveragePing;
        mPlayer->setPing(ping >= kMaxPlayerPing ? kMaxPlayerPing : static_cast<int>(ping));
    }
    return true;
}

void ClientConnection::adjustInterpolation() {
    // Without a packet received since the last adjustment there is no time per packet: the times stay.
    if (mPacketsReceived == 0 || mBufferLengthSamples == 0)
        return;
    const double now = quor::tal2::io::exactTime();
    const double elapsed = now > mLastAdjustmentTime ? now - mLastAdjustmentTime : 0.0;
    const auto perPacket = static_cast<unsigned int>(1000.0 * elapsed / mPacketsReceived);
    mLastAdjustmentTime = now;
    mPacketsReceived = 0;
    const float meanBufferLength = mBufferLengthSum / static_cast<float>(mBufferLengthSamples);
    const auto bufferTime = static_cast<unsigned int>(1000.0f * meanBufferLength / g_simulationFps);
    mBufferLengthSum = 0.0f;
    mBufferLengthSamples = 0;
    if (quor::tal2::io::networkManager) {
        quor::tal2::io::networkManager->setInterpolationTime(perPacket + bufferTime);
        quor::tal2::io::networkManager->setExtrapolationTime(perPacket + bufferTime);
    }
}

}  // namespace quor::gw
