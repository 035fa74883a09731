/*
 * Builds console tables from rows. A row's modifiers write through its pointer to the binding and
 * return a copy of the row, so chained calls on temporaries all shape the one binding the table
 * later owns. Rows without a binding pass through the modifiers unchanged, and the table skips
 * them.
 */
#include "core/ConsoleBinding.h"

namespace quor::tal2::console {

// Reads the defaults at construction, so the SetConsoleClassDefaults row must be constructed
// first; braced lists guarantee this by evaluating left to right.
Binding::Binding(const char* member, int kind)
    : ConsoleObjectBaseImpl(ConsoleObject::mDefaultStaticObjectName, member) {
    mType = kind;
    mAccess = ConsoleObject::mDefaultAccess;
}

void Binding::makeDynamic() {
    // Also reads the current default: after SetConsoleClassDefaults("Debug", 2) the name becomes
    // "debug".
    const char* name = ConsoleObject::mDefaultDynamicObjectName;
    mObjectName = name ? name : "";
    mIsDynamic = true;
}

void Binding::setArgTypeName(int index, const char* name) {
    // Counts from 0, unlike setArgFromString; an index outside the array is ignored.
    if (index >= 0 && index < kConsoleMaxArgs)
        mArgTypes[index] = name;
}

ConsoleRow ConsoleRow::dynamic() const {
    if (mBinding)
        mBinding->makeDynamic();
    return *this;
}

ConsoleRow ConsoleRow::access(unsigned int mask) const {
    if (mBinding)
        mBinding->setAccess(mask);
    return *this;
}

ConsoleRow ConsoleRow::activeWhen(bool (*condition)()) const {
    if (mBinding)
        mBinding->setActiveWhen(condition);
    return *this;
}

ConsoleRow ConsoleRow::returnType(const char* name) const {
    if (mBinding)
        mBinding->setReturnTypeName(name);
    return *this;
}

ConsoleRow ConsoleRow::argType(int index, const char* name) const {
    if (mBinding)
        mBinding->setArgTypeName(index, name);
    return *this;
}

ConsoleTable::ConsoleTable(std::initializer_list<ConsoleRow> rows) {
    for (const ConsoleRow& row : rows)
        add(row);
}

ConsoleTable::ConsoleTable(const std::vector<ConsoleRow>& rows) {
    for (const ConsoleRow& row : rows)
        add(row);
}

void ConsoleTable::add(const ConsoleRow& row) {
    if (Binding* binding = row.binding()) {
        mObjects.push_back(binding);
        // Takes ownership, so a binding may be added only once.
        mBindings.emplace_back(binding);
    }
}

ConsoleObjectList joinedObjects(std::initializer_list<const ConsoleTable*> tables) {
    // Borrows the bindings, so the tables must outlive this list.
    ConsoleObjectList all;
    for (const ConsoleTable* table : tables)
        all.insert(all.end(), table->objects().begin(), table->objects().end());
    return all;
}

}  // namespace quor::tal2::console
