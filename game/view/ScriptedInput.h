#pragma once
// An event script played into a running program frame by frame: before a frame its input events go to the
// window system's queue (the pad's to the virtual pad), after it its screenshots are written as the developer
// option writes its picture (game/view/FrontBufferShot.h).
#include "game/view/EventScript.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvos::host {
class VirtualPad;
}

namespace quor::gw {

class ScriptedInput {
public:
    ScriptedInput() = default;
    // Relative screenshot names are the folder's given here.
    ScriptedInput(std::vector<ScriptedEvent> events, std::filesystem::path shotFolder)
        : mEvents(std::move(events)), mShotFolder(std::move(shotFolder)) {}

    // The pad that the script's pad events move (null: they do nothing).
    void setPad(tarvos::host::VirtualPad* pad) { mPad = pad; }
    // Queues the input events of the frame (0 the first) and of any frame before it not played yet.
    void beforeFrame(long frame);
    // Counts the events (input and screenshots) of the frames before this one as played: a run that goes on from
    // there (a relaunch) plays none of them again.
    void skipBefore(long frame);
    // Writes the frame's screenshots; false, with the reasons in why, when one could not be written.
    bool afterFrame(long frame, std::string& why);

private:
    void queue(const ScriptedEvent& event);

    std::vector<ScriptedEvent> mEvents;
    std::filesystem::path mShotFolder;
    tarvos::host::VirtualPad* mPad = nullptr;
    std::size_t mNextInput = 0;
    std::size_t mNextShot = 0;
};

}  // namespace quor::gw
