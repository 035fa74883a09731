#pragma once
// The machine's interface list for the setup tool's IP page: the records given here in place of the system's
// while the object lives.
#include "platform/host/Interfaces.h"

#include <vector>

namespace tarvos::test {

class FakeNetworkInterfaces {
public:
    FakeNetworkInterfaces() { tarvos::host::installInterfaceSource(&answer); }
    ~FakeNetworkInterfaces() {
        tarvos::host::installInterfaceSource(nullptr);
        list().clear();
        failing() = false;
    }
    FakeNetworkInterfaces(const FakeNetworkInterfaces&) = delete;
    FakeNetworkInterfaces& operator=(const FakeNetworkInterfaces&) = delete;

    // An IPv4 interface a.b.c.d (a Linux socket address: family 2 in host order, port 0, the address bytes).
    static tarvos::host::InterfaceAddress ipv4(int a, int b, int c, int d, bool loopback = false) {
        tarvos::host::InterfaceAddress record;
        record.ipv4 = record.up = record.hasAddress = true;
        record.loopback = loopback;
        record.broadcast = record.multicast = !loopback;
        record.address[0] = 2;
        record.address[4] = static_cast<std::uint8_t>(a);
        record.address[5] = static_cast<std::uint8_t>(b);
        record.address[6] = static_cast<std::uint8_t>(c);
        record.address[7] = static_cast<std::uint8_t>(d);
        return record;
    }
    void add(const tarvos::host::InterfaceAddress& record) { list().push_back(record); }
    void fail() { failing() = true; }

private:
    static std::vector<tarvos::host::InterfaceAddress>& list() {
        static std::vector<tarvos::host::InterfaceAddress> records;
        return records;
    }
    static bool& failing() {
        static bool fails = false;
        return fails;
    }
    static bool answer(std::vector<tarvos::host::InterfaceAddress>& out) {
        out = list();
        return !failing();
    }
};

}  // namespace tarvos::test
