#pragma once
// The console rows of a kind's settings (world/template/SettingRows.h), on the active template of class C
// (as T, the class that has the settings), whose settings T's member Get answers. A table lists them in its
// registration order by field; the row's name, console form and type name come from the kind's row list:
//
//   using GunRows = SettingConsole<Gun, CID_GunTemplate, gunSettingRows, &Gun::gunSettings>;
//   static const ConsoleTable table{
//       SetConsoleClassDefaults("ObjectTemplate", 2),
//       GunRows::row<&GunSettings::magSize>(),
//       GunRows::row<&GunSettings::type>("magType"),          // a second name of one setting
//       GunRows::onTemplate(property(GunRows::nameOf<&GunSettings::coolingPerTick>(),  // a row of its own
//           on(gun, &Gun::getCoolDownPerSec), on(gun, &Gun::setCoolDownPerSec))),
//   };
// Rows::all() gives every row that has a console row, in list order.
#include "core/Debug.h"
#include "world/template/ActiveTemplate.h"
#include "world/template/SettingRows.h"

#include <vector>

namespace quor::tal2::world {

template <auto Rows>
using RowsSettings = typename std::remove_cvref_t<decltype(Rows())>::Settings;

template <class T, unsigned int C, auto Rows, RowsSettings<Rows>& (T::*Get)()>
struct SettingConsole {
    using S = RowsSettings<Rows>;

    // The active template's settings; the rows run only while it exists.
    static S* settings() { return &(activeTemplateOf<T, C>()->*Get)(); }
    // A row of the table's own making, on the same templates.
    static console::ConsoleRow onTemplate(const console::ConsoleRow& row) { return onActive<T, C>(row); }

    // The row of the field, under its own name or the one given.
    template <auto Field>
    static console::ConsoleRow row(const char* name = nullptr) {
        const SettingRow<S>* r = Rows().find(&kFieldId<Field>);
        if (!r || !r->makeConsoleRow) {
            debugError() << "the settings' rows make no console row " << (name ? name : "") << " of this field";
            return onActive<T, C>(console::method(name ? name : "", [] {}));
        }
        return onActive<T, C>(r->makeConsoleRow(*r, name ? name : r->name, &settings));
    }
    // The name the list gives the field.
    template <auto Field>
    static const char* nameOf() {
        return Rows().template nameOf<Field>();
    }
    // Every row that has a field, in list order.
    static std::vector<console::ConsoleRow> all() {
        std::vector<console::ConsoleRow> rows;
        for (const SettingRow<S>& r : Rows().rows())
            if (r.makeConsoleRow)
                rows.push_back(onActive<T, C>(r.makeConsoleRow(r, r.name, &settings)));
        return rows;
    }
};

}  // namespace quor::tal2::world
