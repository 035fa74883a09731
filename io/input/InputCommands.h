#pragma once
// The InputDevices console object (axis inversion and scale of one device) and the ControlMap object
// (control maps built by scripts, on the map the control map manager made active). Their rows join
// the io module's binding list after the Utils object's.
namespace quor::tal2::console {
class ConsoleTable;
}

namespace quor::tal2::io {

const console::ConsoleTable& inputCommands();

}  // namespace quor::tal2::io
