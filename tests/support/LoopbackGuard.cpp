#include "tests/support/LoopbackGuard.h"

#include "platform/mac/Sockets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>

namespace tarvos::test {

namespace {

namespace psock = PSL::sockets;

std::mutex refusalLock;
std::vector<std::string> refusals;
psock::OutgoingCheck previousCheck = nullptr;

void refuse(std::string what) {
    std::fprintf(stderr, "loopback guard: refused %s\n", what.c_str());
    std::lock_guard<std::mutex> hold(refusalLock);
    refusals.push_back(std::move(what));
}

bool dotted(const char* name) {
    return name && (psock::inet_addr(name) != psock::INADDR_NONE || std::string(name) == "255.255.255.255");
}

bool loopbackOnly(psock::Outgoing kind, std::uint32_t address, int port, const char* name) {
    if (kind == psock::Outgoing::Lookup) {
        if (dotted(name))
            return true;
        refuse(std::string("lookup ") + (name ? name : "(null)"));
        return false;
    }
    if ((psock::ntohl(address) >> 24) == 127)
        return true;
    psock::in_addr in{address};
    refuse(std::string(kind == psock::Outgoing::Connect ? "connect " : "send ") + psock::inet_ntoa(in) + ":" +
           std::to_string(port));
    return false;
}

}  // namespace

LoopbackGuard::LoopbackGuard() {
    previousCheck = psock::setOutgoingCheck(&loopbackOnly);
    std::lock_guard<std::mutex> hold(refusalLock);
    refusals.clear();
}

LoopbackGuard::~LoopbackGuard() {
    psock::setOutgoingCheck(previousCheck);
    for (const std::string& refused : takeRefusals())
        ADD_FAILURE() << "the loopback guard refused " << refused;
}

std::vector<std::string> LoopbackGuard::takeRefusals() {
    std::lock_guard<std::mutex> hold(refusalLock);
    std::vector<std::string> taken;
    taken.swap(refusals);
    return taken;
}

}  // namespace tarvos::test
