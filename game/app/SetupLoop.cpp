#include "game/app/SetupLoop.h"

#include "game/app/DebugCallback.h"

namespace quor::gw {

SetupLoop::SetupLoop(Setup& setup) : mLogFiles(setup), mInput(setup), mFrames(setup, mInput) {}

bool SetupLoop::initDebugCallBack() { return quor::gw::initDebugCallBack(); }

bool SetupLoop::openPureLog(const quor::tal2::io::GamePath& path) { return mLogFiles.openPureLog(path); }

float SetupLoop::getThreadedInputRate() {
    return mInput.getThreadedInput() ? mInput.getThreadedInput()->getRate() : 0.0f;
}

}  // namespace quor::gw
