// The phases of the map's cycle: each runs until it is done or the slice's deadline, resuming at its row or
// handle in the next call.
#include "game/ai/strategic/SAIMap.h"

#include "game/ai/api/InformationType.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai::strategic {

namespace {

// Values are run in numeric order by ++p.phase, so a new phase needs both its number and a case in
// runPhase; a number without a case lands in default and ends the cycle early. Each smoothing
// takes two numbers: 9 smooths the temperature out and 10 brings it back, which is why 10, 12, 14,
// 18, 20 and 22 have no name here.
enum MapPhase : int {
    MPStart = 0,
    MPClearSquares = 1,
    MPClearStrengths = 2,
    MPNeutralHandles = 3,
    MPOwnHandles = 4,
    MPFriendlyCounts = 5,
    MPHostileCounts = 6,
    MPInformation = 7,
    MPTemperatures = 8,
    MPSmoothTemperature = 9,
    MPSmoothStatic = 11,
    MPSmoothBalance = 13,
    MPStatuses = 15,
    MPSecurities = 16,
    MPSmoothSecurity = 17,
    MPSmoothFriendlyStrength = 19,
    MPSmoothHostileStrength = 21,
    MPStates = 23,
    MPFinish = 24,
};

// The shift binds tighter than the mask, so this tests the single bit numbered ITNoTemperature.
bool takesTemperature(const Information& record) { return !(record.getTypes() >> ITNoTemperature & 1u); }

}  // namespace

// Runs at most one phase per call. True means that the phase is finished, not that the cycle is;
// false means that the deadline came first and the same phase must be called again.
bool SAIMap::runPhase(Slice& slice, ISAI* sai) {
    // Writes go to the back buffer b, while currentBuffer keeps the last finished cycle until
    // MPFinish.
    const int b = 1 - currentBuffer;
    const int w = mapDimensionX;
    MapUpdateProgress& p = progress;
    // The rows from the resume row on, a deadline check before each.
    const auto rows = [&](auto&& cell) {
        for (int y = p.resumeIndex; y < mapDimensionY; ++y) {
            // A row is never split: stopping at y = 5 leaves rows 0 to 4 complete, and the next
            // call begins with 5.
            if (slice.reached()) {
                p.resumeIndex = y;
                return false;
            }
            for (int x = 0; x < w; ++x)
                cell(x, y);
        }
        return true;
    };
    // Smooths the map into the scratch map in the phase's first half and back in its second.
    const auto smoothing = [&](int first, ScalarMap& map) {
        // For first = 9, phase 9 reads the map and fills smoothingMap, and phase 10 does the
        // reverse. The one scratch map serves five smoothings, so both halves of one must end
        // before another begins.
        const bool there = p.phase == first;
        return (there ? map : *smoothingMap)
            .smooth(there ? *smoothingMap : map, slice.deadline, p.resumeIndex, *mCounter);
    };
    bool done = true;
    switch (p.phase) {
    case MPStart:
        break;
    case MPClearSquares:
        done = rows([&](int x, int y) {
            squares[b][x + y * w].reset();
            balanceMap[b]->at(x, y) = 0.0f;
        });
        if (done)
            clearStates(friendlyStates[b], hostileStates[b]);
        break;
    case MPClearStrengths:
        done = rows([&](int x, int y) { friendlyStrengthMap[b]->at(x, y) = hostileStrengthMap[b]->at(x, y) = 0.0f; });
        break;
    case MPNeutralHandles:
        collectHandles(0, false);
        break;
    case MPOwnHandles:
        collectHandles(side, true);
        break;
    case MPFriendlyCounts:
        // Sized like the squares so that a cell number indexes both. The counts must stand before
        // MPInformation raises them and last until MPStatuses has read them.
        p.friendlyUnitCounts.assign(squares[b].size(), 0);
        break;
    case MPHostileCounts:
        p.hostileUnitCounts.assign(squares[b].size(), 0);
        break;
    case MPInformation:
        for (; p.resumeIndex < static_cast<int>(p.handles.size()); ++p.resumeIndex) {
            if (slice.reached())
                return false;
            // Handles may have been collected in an earlier call, so the record is looked up anew
            // and skipped if it is gone.
            Information* record = lookUpInformation(p.handles[p.resumeIndex]);
            // Skipping a record here also skips its seats, as they are gathered further down.
            if (!record || !takesTemperature(*record) || record->getSecurity() == 0.0f)
                continue;
            addInformation(*record, sai, b);
            std::vector<Information*> seats;
            // A record and its seats are added between two deadline checks, so a resumed call
            // never adds part of them twice.
            secondaryInformation(*record, side, seats);
            for (Information* seat : seats)
                if (takesTemperature(*seat) && seat->getSecurity() > 0.0f)
                    addInformation(*seat, sai, b);
        }
        // Reached only after the last handle; a stop at the deadline keeps the list for the next
        // call.
        p.handles.clear();
        break;
    case MPTemperatures:
        // Needs the squares complete, so it follows MPInformation; the smoothing phases then work
        // on these copies, not on the squares.
        done = rows([&](int x, int y) {
            const SAIMapSquare& square = squares[b][x + y * w];
            temperatureMap[b]->at(x, y) = square.getTemperature(TTNTop);
            staticTemperatureMap[b]->at(x, y) = square.getTemperature(TTNStatic);
        });
        break;
    case MPSmoothTemperature:
    case MPSmoothTemperature + 1:
        done = smoothing(MPSmoothTemperature, *temperatureMap[b]);
        break;
    case MPSmoothStatic:
    case MPSmoothStatic + 1:
        done = smoothing(MPSmoothStatic, *staticTemperatureMap[b]);
        break;
    case MPSmoothBalance:
    case MPSmoothBalance + 1:
        done = smoothing(MPSmoothBalance, *balanceMap[b]);
        break;
    case MPStatuses:
        // Runs after the balance is smoothed, so a square holding no record can still change
        // status through its neighbours' balance.
        done = rows([&](int x, int y) { statusMap[b]->at(x, y) = newStatus(x, y, b); });
        break;
    case MPSecurities:
        done = rows([&](int x, int y) { securityMap[b]->at(x, y) = squares[b][x + y * w].getSecurity(TTNTop); });
        break;
    case MPSmoothSecurity:
    case MPSmoothSecurity + 1:
        done = smoothing(MPSmoothSecurity, *securityMap[b]);
        break;
    case MPSmoothFriendlyStrength:
    case MPSmoothFriendlyStrength + 1:
        done = smoothing(MPSmoothFriendlyStrength, *friendlyStrengthMap[b]);
        break;
    case MPSmoothHostileStrength:
    case MPSmoothHostileStrength + 1:
        done = smoothing(MPSmoothHostileStrength, *hostileStrengthMap[b]);
        break;
    case MPStates:
        if (sai)
            sai->updateStates(friendlyStates[b], hostileStates[b]);
        break;
    case MPFinish:
    default:
        p.friendlyUnitCounts = {};
        p.hostileUnitCounts = {};
        p.phase = MPStart;
        p.resumeIndex = 0;
        // The swap comes last, so readers of the current buffer get a whole cycle. Returning here
        // also keeps the phase at MPStart, which the ++p.phase below would otherwise skip.
        currentBuffer = b;
        return true;
    }
    if (!done)
        return false;
    // Rows and handles share this index, so it must be back at 0 before the next phase starts.
    p.resumeIndex = 0;
    ++p.phase;
    return true;
}

}  // namespace quor::gw::ai::strategic
