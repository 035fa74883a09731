#include "fx/visual/client/VisualCommands.h"

#include "fx/weather/WeatherBindings.h"

namespace quor::tal2::fx {

namespace {

using RowList = std::vector<console::ConsoleRow> (*)();

// The objects in registration order: the weather's Weather and WPart follow Cloud.
constexpr RowList kVisualObjects[] = {skyRows, cloudRows, weatherBindingRows};

std::vector<console::ConsoleRow> joinedRows() {
    std::vector<console::ConsoleRow> rows;
    for (RowList list : kVisualObjects) {
        const std::vector<console::ConsoleRow> more = list();
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
}

}  // namespace

const ConsoleTable& visualCommands() {
    static const ConsoleTable table(joinedRows());
    return table;
}

}  // namespace quor::tal2::fx
