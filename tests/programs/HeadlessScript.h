#pragma once
// The headless client's scripted play, once it has joined: one command a line ("#" begins a comment), each
// run tick by tick at the simulation's 30 Hz in real time, every wait bounded:
//   spawn [S]         asks for the assault kit and a spawn in its team's group until the server seats it
//                     anew (S s, 20)
//   throttle V N      N ticks with the throttle at V (-1 to 1)
//   turn V N          N ticks turning at V
//   fire K            K single shots, the trigger let go between them
//   idle S            S seconds without input
//   until STATUS S    idles until the round is "playing" or "endgame", at most S s
//   await FILE S      idles until the file exists (the test's signal), at most S s
//   view              appends its view to the output file
//   leave             says goodbye and ends the script
// A view is a block "view N" ... "end": its own player, every player (id, team, alive, name), its vehicle's
// network id, every soldier it knows with its position, its firearm's rounds, the round's status, its action
// buffer's size, the shots the server counted for it (template id and count), its traffic a second
// ("traffic up BYTES DATAGRAMS down BYTES DATAGRAMS lost DATAGRAMS", data datagrams only), the wall clock ("clock
// SECONDS" since the epoch) and, since the view before, its ghosts' ages and the server's full packets
// (GhostAges.h). A lost connection ends the play with "dropped" and a failure.
#include "tests/programs/GhostAges.h"

#include <fstream>
#include <string>

namespace quor::gw {
class GameClient;
}

namespace quor::tal2::world {
class IObject;
}

namespace tarvos::test {

class HeadlessScript {
public:
    HeadlessScript(quor::gw::GameClient& client, const std::string& output, int team);
    // Plays the file; false when a line was not understood, a wait ran out or the connection went.
    bool run(const std::string& script);

private:
    bool runLine(const std::string& line);
    // One tick with the input (values per input id, PINumInput long) given to the own player; false once
    // the connection went.
    bool tick(const float* input);
    bool idleFor(double seconds);
    bool spawn(double seconds);
    bool until(int status, double seconds);
    bool await(const std::string& file, double seconds);
    void writeView();
    // Counts the own player's seatings in a soldier: a new soldier, or alive again in one.
    void noteSeating();
    // The network id of the own player's vehicle, -1 for none.
    int ownVehicle() const;
    // The rounds of the own soldier's firearms (one without end counts none), -1 without a soldier or firearm.
    int ownRounds() const;

    quor::gw::GameClient& mClient;
    std::ofstream mOut;
    int mSeatings = 0;
    const quor::tal2::world::IObject* mSeat = nullptr;
    int mTeam;
    int mViews = 0;
    double mNextTick = 0.0;
    GhostAges mAges;
};

}  // namespace tarvos::test
