#pragma once
// A template kind keeps its settings in one struct whose member initialisers are the defaults, and one list
// of rows {name, &Settings::field} that makes both its saved lines and its console rows. The list runs in the
// order of the saved lines; write() adds the line of every setting that differs from a default-built struct
// (or from the kind's own defaults). A console table takes the rows it binds from the list by their fields,
// in its own registration order (world/template/SettingConsole.h), so a name is written once.
//
//   // GunTemplate.h: the struct and the list's declaration.
//   struct GunSettings {
//       int magSize = 30;
//       float reloadTime = 1.0f;
//       ...
//   };
//   const SettingRows<GunSettings>& gunSettingRows();
//
//   // GunTemplate.cpp: the list, in the order of the saved lines.
//   const SettingRows<GunSettings>& gunSettingRows() {
//       using S = GunSettings;
//       static const SettingRows<S> rows{
//           row<&S::velocity>("velocity"),                              // a property; its line when changed
//           row<&S::magSize>("magSize").always(),                       // also at its default
//           row<&S::reloadTime>("reloadTime").savedAs("reloadtime"),    // the line's command differs
//           row<&S::recoilSpeed>("recoilSpeed").savedWith(&S::hasRecoil),  // only while that is on
//           row<&S::height>("setHeight").command(),                     // a one-argument command, no property
//           row<&S::limits>("setLimits"),                               // a pair: a two-argument command
//           row<&S::team>("team").shownAs("U32"),                       // the console's type name
//           row<&S::crossHair>("setCrossHairType").command().text<wordOf>(),  // written through a function
//           row<&S::projectile>("projectileTemplate").writtenBy<addProjectileLines>(),  // lines of its own
//           row<&S::muzzle>("projectilePosition").notSaved(),           // another row's lines carry it
//           savedRow<&S::coolingPerTick>("coolDownPerSec").text<perSecond>(),  // the table binds its own row
//           extraLines<S, addFireDevLine>(),                            // a line of several settings
//           templateLines<S>(),                       // the template's lines of what it keeps elsewhere
//       };
//       return rows;
//   }
//   bool GunTemplate::makeScript(io::IStream* stream) {
//       ScriptLines lines;
//       gunSettingRows().write(lines, mGun);
//       return lines.writeTo(stream);
//   }
#include "core/ConsoleBinding.h"
#include "core/VectorConsole.h"
#include "world/object/ScriptText.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace quor::tal2::world {

template <class M>
struct MemberOf;
template <class S, class V>
struct MemberOf<V S::*> {
    using Settings = S;
    using Value = V;
};
template <auto Field>
using SettingsOf = typename MemberOf<decltype(Field)>::Settings;
template <auto Field>
using ValueOf = typename MemberOf<decltype(Field)>::Value;

// One address per field: how a console table names the row of a field.
template <auto Field>
inline constexpr char kFieldId = 0;

template <class S>
struct SettingRow {
    // Adds the row's lines for the settings s, whose defaults are d.
    using Write = void (*)(const SettingRow& row, ScriptLines& lines, const S& s, const S& d);
    // The console row on the settings that settingsOf answers (the active template's).
    using MakeConsoleRow = console::ConsoleRow (*)(const SettingRow& row, const char* name, S* (*settingsOf)());
    enum class Saved : unsigned char { WhenChanged, Always, Never };

    const char* name = "";
    const char* savedName = nullptr;  // null: the name
    const void* field = nullptr;
    Write write = nullptr;
    MakeConsoleRow makeConsoleRow = nullptr;
    Saved saved = Saved::WhenChanged;
    bool S::*savedWith = nullptr;  // the line is written only while this switch is on
    bool command = false;
    const char* typeName = nullptr;

    const char* lineName() const { return savedName ? savedName : name; }
    // Whether the row writes its value's line for s.
    bool written(const S& s, bool changed) const {
        if (saved == Saved::Never || (savedWith && !(s.*savedWith)))
            return false;
        return saved == Saved::Always || changed;
    }
};

template <class V>
struct IsPair : std::false_type {};
template <class T>
struct IsPair<std::array<T, 2>> : std::true_type {};

// The line of a field: its value as it is (a pair as two arguments), or through Text (a function of the
// value).
template <auto Field, auto Text>
void writeField(const SettingRow<SettingsOf<Field>>& row, ScriptLines& lines, const SettingsOf<Field>& s,
    const SettingsOf<Field>& d) {
    const auto& value = s.*Field;
    bool changed = true;  // a value without == (a random distribution) counts as changed
    if constexpr (std::equality_comparable<ValueOf<Field>>)
        changed = !(value == d.*Field);
    if (!row.written(s, changed))
        return;
    if constexpr (!std::is_same_v<decltype(Text), std::nullptr_t>)
        lines.add(row.lineName(), Text(value));
    else if constexpr (IsPair<ValueOf<Field>>::value)
        lines.add(row.lineName(), value[0], value[1]);
    else
        lines.add(row.lineName(), value);
}

// Lines a function makes from the whole settings (several values in one line, lists, conditions).
template <class S, auto Lines>
void writeBy(const SettingRow<S>&, ScriptLines& lines, const S& s, const S& d) {
    Lines(lines, s, d);
}

// A property on the field, or a one-argument command that stores it (a two-argument one for a pair).
template <auto Field>
console::ConsoleRow fieldConsoleRow(const SettingRow<SettingsOf<Field>>& row, const char* name,
    SettingsOf<Field>* (*settingsOf)()) {
    using V = ValueOf<Field>;
    if constexpr (IsPair<V>::value) {
        using T = typename V::value_type;
        return console::method(name, [settingsOf](const T& a, const T& b) { settingsOf()->*Field = {a, b}; });
    } else {
        const auto store = [settingsOf](const V& value) { settingsOf()->*Field = value; };
        if (row.command) {
            const console::ConsoleRow command = console::method(name, store);
            return row.typeName ? command.argType(0, row.typeName) : command;
        }
        const console::ConsoleRow property = console::property(
            name, [settingsOf] { return settingsOf()->*Field; }, store);
        return row.typeName ? property.returnType(row.typeName).argType(0, row.typeName) : property;
    }
}

// The row being declared, with the modifiers of its saved line and its console row.
template <auto Field>
struct FieldRow : SettingRow<SettingsOf<Field>> {
    using S = SettingsOf<Field>;
    using Row = SettingRow<S>;

    FieldRow savedAs(const char* lineName) const {
        return with([&](Row& r) { r.savedName = lineName; });
    }
    FieldRow always() const {
        return with([](Row& r) { r.saved = Row::Saved::Always; });
    }
    FieldRow notSaved() const {
        return with([](Row& r) { r.saved = Row::Saved::Never; });
    }
    FieldRow savedWith(bool S::*on) const {
        return with([&](Row& r) { r.savedWith = on; });
    }
    FieldRow command() const {
        return with([](Row& r) { r.command = true; });
    }
    FieldRow shownAs(const char* typeName) const {
        return with([&](Row& r) { r.typeName = typeName; });
    }
    // The value is written as Text(value) gives it.
    template <auto Text>
    FieldRow text() const {
        return with([](Row& r) { r.write = &writeField<Field, Text>; });
    }
    // Lines(lines, settings, defaults) writes the row's lines.
    template <auto Lines>
    FieldRow writtenBy() const {
        return with([](Row& r) { r.write = &writeBy<S, Lines>; });
    }

private:
    template <class Change>
    FieldRow with(Change change) const {
        FieldRow copy = *this;
        change(copy);
        return copy;
    }
};

// A row whose saved line is the field's but whose console row its table binds itself (a value kept in
// other units or another form than its command takes).
template <auto Field>
FieldRow<Field> savedRow(const char* name) {
    FieldRow<Field> r;
    r.name = name;
    r.field = &kFieldId<Field>;
    r.write = &writeField<Field, nullptr>;
    return r;
}

template <auto Field>
FieldRow<Field> row(const char* name) {
    FieldRow<Field> r = savedRow<Field>(name);
    r.makeConsoleRow = &fieldConsoleRow<Field>;
    return r;
}

// Lines of no single field, at their place in the list.
template <class S, auto Lines>
SettingRow<S> extraLines() {
    SettingRow<S> r;
    r.write = &writeBy<S, Lines>;
    return r;
}

// Where the template's own lines of settings kept elsewhere go (write's last argument).
template <class S>
SettingRow<S> templateLines() {
    return SettingRow<S>();
}

template <class S>
class SettingRows {
public:
    using Settings = S;

    SettingRows(std::initializer_list<SettingRow<S>> rows) : mRows(rows) {}

    // Every row's lines, in list order, against the kind's defaults.
    void write(ScriptLines& lines, const S& settings, const S& defaults = S()) const {
        write(lines, settings, defaults, [](ScriptLines&) {});
    }
    // The same, with more lines where the list has its templateLines row.
    template <class More>
    void write(ScriptLines& lines, const S& settings, const S& defaults, More more) const {
        for (const SettingRow<S>& r : mRows) {
            if (r.write)
                r.write(r, lines, settings, defaults);
            else
                more(lines);
        }
    }
    // The row of that field (kFieldId); null when the list has none.
    const SettingRow<S>* find(const void* field) const {
        for (const SettingRow<S>& r : mRows)
            if (r.field == field)
                return &r;
        return nullptr;
    }
    // The name the list gives the field; empty when it has none.
    template <auto Field>
    const char* nameOf() const {
        const SettingRow<S>* r = find(&kFieldId<Field>);
        return r ? r->name : "";
    }
    const std::vector<SettingRow<S>>& rows() const { return mRows; }

private:
    std::vector<SettingRow<S>> mRows;
};

}  // namespace quor::tal2::world
