#pragma once
// The client's clock synchronisation from ping round trips: until 32 round trips under a second are in,
// the client pings at the short interval; from then on every response whose round trip is among the
// fastest third of the last 32 moves the clock to the server's time plus half the round trip. Forward
// corrections are applied only beyond the threshold, backward ones always.
#include <array>
#include <cstdint>

namespace quor::tal2::io {

class TimeSync {
public:
    static constexpr int kSamples = 32;
    // The sorted samples kept as markers: the 11th, 16th and 27th smallest.
    static constexpr int kMarkers[3] = {10, 15, 26};

    // Starts over: enabled, not complete, no samples.
    void enable(unsigned int threshold, unsigned int interval);
    bool isEnabled() const { return mEnabled; }
    bool isComplete() const { return mComplete; }
    unsigned int getInterval() const { return mInterval; }
    int getSampleCount() const { return mCount; }
    unsigned int getMarker(int index) const { return mMarkers[std::size_t(index)]; }

    // A ping response with round trip r, the server's time server and the client clock client at its
    // arrival: the correction to add to the clock offset, 0 for none.
    std::int32_t step(unsigned int r, unsigned int server, unsigned int client);

private:
    unsigned int mThreshold = 0;
    unsigned int mInterval = 0;
    bool mEnabled = false;
    bool mComplete = false;
    std::array<unsigned int, kSamples> mSamples{};
    int mCount = 0;
    std::array<unsigned int, 3> mMarkers{};
};

}  // namespace quor::tal2::io
