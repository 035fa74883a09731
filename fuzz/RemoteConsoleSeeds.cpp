#include "fuzz/RemoteConsoleProgram.h"
#include "fuzz/Seeds.h"

namespace tarvos::fuzz::seeds {

std::vector<std::string> remoteConsolePrograms() {
    using console::Program;
    using console::wireMessage;
    using console::wireNumber;
    const std::string request = wireMessage({"Echo 0", "hi"});
    return {
        // The administrator logs in and asks, once without waiting for its answer; then asks and closes at once.
        Program().connect().login(0).request(0, false, {"game.listMaps", ""}).request(0, true, {"x"}).bytes(),
        Program().connect().login(0).request(0, false, {"a", "b"}).request(0, false, {"c"}).close(0).polls(3).bytes(),
        // Guesses from one address wait their turns while another address logs in.
        Program()
            .connect(1)
            .guess(0, "guess")
            .connect(1)
            .guess(1, "again")
            .connect(1)
            .guess(2, "more")
            .connect(0)
            .login(3)
            .clock(5)
            .polls(4)
            .clock(20)
            .bytes(),
        // Every place taken by silent and waiting connections, then the administrator.
        Program()
            .connect(1)
            .connect(1)
            .connect(2)
            .connect(2)
            .connect(1)
            .guess(4, "x")
            .connect(2)
            .guess(5, "y")
            .connect(1)
            .connect(2)
            .connect(0)
            .login(8)
            .clock(30)
            .bytes(),
        // The wire format's pieces as they come: a request, a string too long, a login field too long, too many
        // strings and a close.
        Program().connect().login(0).raw(0, request).raw(0, wireNumber(1) + wireNumber(0x7fffffff)).bytes(),
        Program().connect().raw(0, wireNumber(64) + std::string(40, 'n')).clock(25).bytes(),
        Program().connect().login(0).raw(0, wireNumber(65536)).clock(10).close(0).bytes(),
        // Silence until the login's time is up, and an idle administrator.
        Program().connect().clock(30).connect().login(1).clock(255).polls(7).bytes(),
    };
}

}  // namespace tarvos::fuzz::seeds
