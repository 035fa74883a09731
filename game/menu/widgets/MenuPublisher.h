#pragma once
// How an owner (a HUD element, a menu page, the root menu object) publishes its state as menu data and its
// commands as menu functions, entry by entry in its table's order, each under a group ("Chat/Divider"; null:
// the root) and a name. The menu system owns what it registers; the owner keeps the answered pointers to update
// its entries later.
#include <utility>

#include "menu/Function.h"

namespace quor::vyne {
class Data;
class System;
}  // namespace quor::vyne

namespace quor::gw::menu {

class MenuPublisher {
public:
    enum class Flavour {
        // An HUD element or a page: a data the allocator cannot make is reported in the "Error RegisterData" box
        // and left out; the entries after it are published.
        Element,
        // The root menu object: the first data the allocator cannot make stops the publishing, silently.
        Root,
    };

    explicit MenuPublisher(vyne::System& system, Flavour flavour = Flavour::Element)
        : mSystem(system), mFlavour(flavour) {}

    // A data of kind T made from the leading arguments and the name (an int member's address for IntRefData,
    // the mirror's text for StringData, nothing more for the widget data), entered under the group. Null when it
    // was not made, when the system refused it (it is deleted then) or once the root flavour has stopped.
    template <class T, class... Leading>
    T* data(const char* group, const char* name, Leading&&... leading) {
        if (mStopped)
            return nullptr;
        return static_cast<T*>(enter(new T(std::forward<Leading>(leading)..., name), group, name));
    }

    // As data(), but a data the allocator cannot make is no box: false, and the owner stops publishing. True
    // with the data made (null when the system refused it).
    template <class T, class... Leading>
    bool required(T*& made, const char* group, const char* name, Leading&&... leading) {
        T* allocated = new T(std::forward<Leading>(leading)..., name);
        made = allocated ? static_cast<T*>(enter(allocated, group, name)) : nullptr;
        return allocated != nullptr;
    }

    // The owner's member function as a menu function; a function the allocator cannot make still goes to the
    // system, which refuses it with its own report.
    template <class Owner>
    void function(const char* group, const char* name, Owner* owner, bool (Owner::*member)()) {
        enterFunction(new vyne::MemberFunction<Owner>(name, owner, member), group);
    }

    // What registerMenuData answers: false once the root flavour has stopped, true otherwise.
    bool result() const { return !mStopped; }

private:
    vyne::Data* enter(vyne::Data* made, const char* group, const char* name);
    void enterFunction(vyne::Function* made, const char* group);

    vyne::System& mSystem;
    Flavour mFlavour;
    bool mStopped = false;
};

}  // namespace quor::gw::menu
