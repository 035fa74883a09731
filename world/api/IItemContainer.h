#pragma once
// What holds items (the soldier) and its template, as far as other code asks them.
#include "core/IBase.h"

namespace quor::tal2::world {

class IObject;
class IPlayerObject;

inline constexpr unsigned int IID_IItemContainerTemplate = 50331;
inline constexpr unsigned int IID_IItemContainerObject = 50333;

class IItemContainerTemplate : public IBase {
public:
    static constexpr unsigned int IID = IID_IItemContainerTemplate;

    // The container type its objects start with.
    virtual int getItemContainerType() const = 0;

protected:
    ~IItemContainerTemplate() = default;
};

class IItemContainerObject : public IBase {
public:
    static constexpr unsigned int IID = IID_IItemContainerObject;

    // The item in the slot, or null.
    virtual IObject* getItem(int slot) = 0;
    // Puts the item into the slot (-1: the container chooses); false when it does not take it. The
    // soldier's item slots replace these.
    virtual bool addItem(IPlayerObject*, int) { return false; }
    // Takes the item out of its slot; the item, or null when the container does not hold it.
    virtual IPlayerObject* removeItem(IPlayerObject*) { return nullptr; }
    // The item type of the kits it takes; -1 for none.
    virtual int getItemContainerType() const { return -1; }

protected:
    ~IItemContainerObject() = default;
};

}  // namespace quor::tal2::world
