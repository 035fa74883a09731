/*
 * Builds the control lists of four panes from cell positions in the window. Each function starts a
 * Pane with its page's signature, chains calls that append controls or alter the last one, and
 * returns a copy of the list. The order of the calls is therefore the focus order. Rows count from
 * the window's top, so the contents start at row 3, inside the pane that begins at row 2.
 */
#include "setup/SetupPanes.h"

#include "setup/Dialog.h"

namespace tarvos::setup {

namespace {

using Kind = tarvos::host::tui::ControlKind;

struct Pane {
    std::uint32_t signature;
    std::vector<PSL::NibControl> controls;

    // Takes the width before the title and the height last, while the rectangle wants rows before
    // columns. Returning the pane itself is what allows chaining.
    Pane& add(int id, Kind kind, int row, int column, int columns, std::string title = {}, int rows = 1) {
        controls.push_back({{signature, id}, kind, {row, column, rows, columns}, std::move(title), 0, {}});
        return *this;
    }
    // This and the two modifiers below change the control added last, so an add must come first;
    // on an empty list back() is undefined.
    Pane& choices(std::vector<std::string> entries) {
        controls.back().items = std::move(entries);
        return *this;
    }
    Pane& masked() {
        controls.back().masked = true;
        return *this;
    }
    Pane& multiline() {
        controls.back().multiline = true;
        return *this;
    }
    // A caption, its slider and the slider's value label on one row.
    Pane& slider(int caption, int id, int label, int row, int column, int captionWidth, int sliderWidth,
        std::string title = {}) {
        add(caption, Kind::StaticText, row, column, captionWidth, std::move(title));
        add(id, Kind::Slider, row, column + captionWidth + 1, sliderWidth);
        // One free column separates the three parts. With column 40 and widths 13 and 15, the
        // slider starts at 54 and the label at 70, ending at 77, the last of the window's 78
        // columns.
        return add(label, Kind::StaticText, row, column + captionWidth + sliderWidth + 2, 8);
    }
};

}  // namespace

std::vector<PSL::NibControl> generalPaneControls() {
    Pane pane{sig("GENE"), {}};
    pane.add(1024, Kind::StaticText, 3, 1, 14).add(1016, Kind::EditText, 3, 16, 22);
    pane.add(1025, Kind::StaticText, 4, 1, 14).add(1017, Kind::EditText, 4, 16, 22).masked();
    // Two rows high, one for each choice, so it fills rows 6 and 7.
    pane.add(1042, Kind::RadioGroup, 6, 1, 30, "", 2).choices({"Internet server", "Local network only"});
    pane.slider(1027, 1018, 1019, 3, 40, 13, 15);
    pane.slider(1026, 1022, 1023, 4, 40, 13, 15);
    pane.slider(1030, 1031, 1032, 5, 40, 13, 15);
    pane.slider(1028, 1020, 1021, 6, 40, 13, 15);
    pane.add(1029, Kind::StaticText, 9, 1, 40).add(1011, Kind::EditText, 10, 1, 76).multiline();
    pane.add(1047, Kind::StaticText, 12, 1, 40);
    pane.add(1046, Kind::Popup, 13, 1, 34, "Upload limit").add(1050, Kind::Popup, 13, 40, 37, "Slowest client");
    return pane.controls;
}

std::vector<PSL::NibControl> gamePlayPaneControls() {
    Pane pane{sig("GAME"), {}};
    pane.add(1036, Kind::CheckBox, 3, 1, 30, "Friendly fire");
    pane.add(1064, Kind::StaticText, 3, 40, 11, "Team kills").add(1063, Kind::Popup, 3, 52, 16);
    // Ids of caption, slider and label for each row. They follow no regular step, so they are
    // listed in display order.
    const int rows[][3] = {{1031, 1008, 1040}, {1032, 1011, 1041}, {1033, 1013, 1039}, {1034, 1009, 1038},
        {1035, 1010, 1037}, {1046, 1015, 1048}, {1047, 1016, 1049}, {1042, 1012, 1044}, {1043, 1014, 1045}};
    // Nine sliders fill rows 5 to 13; the team ratios sit on row 15, so there is room for one
    // more.
    int row = 5;
    for (const auto& ids : rows)
        pane.slider(ids[0], ids[1], ids[2], row++, 1, 34, 30);
    // Fixed captions share id 0, so signature and id together do not single one out.
    pane.add(0, Kind::StaticText, 15, 1, 18, "Allied team ratio").add(1052, Kind::EditText, 15, 20, 2);
    pane.add(0, Kind::StaticText, 15, 30, 16, "Axis team ratio").add(1051, Kind::EditText, 15, 47, 2);
    return pane.controls;
}

std::vector<PSL::NibControl> advancedPaneControls() {
    Pane pane{sig("ADVA"), {}};
    const std::pair<int, const char*> boxes[] = {{1013, "Free spectator camera"}, {1014, "External views"},
        {1015, "Auto-balance teams"}, {1016, "Nose camera"}, {1017, "Hit indication"},
        {1018, "Crosshair at the centre"}, {1019, "Content check (pure mode)"}, {1020, "Official statistics"},
        {1021, "Event log"}};
    // Nine boxes fill rows 3 to 11, directly above the voting box on row 12; a tenth would cover
    // it.
    int row = 3;
    for (const auto& [id, title] : boxes)
        pane.add(id, Kind::CheckBox, row++, 1, 34, title);
    // The right-hand column begins at 38, clear of the check boxes, which end at column 34.
    pane.slider(1044, 1043, 1045, 3, 38, 18, 10);
    pane.slider(1050, 1049, 1051, 4, 38, 18, 10);
    pane.add(1065, Kind::Popup, 6, 38, 28, "Death camera");
    pane.add(0, Kind::StaticText, 7, 38, 16, "Reserved slots").add(1067, Kind::EditText, 7, 55, 3);
    pane.add(1069, Kind::LittleArrows, 7, 59, 2);
    pane.add(0, Kind::StaticText, 8, 38, 18, "Reserved password").add(1068, Kind::EditText, 8, 57, 20).masked();
    pane.add(1078, Kind::CheckBox, 12, 1, 30, "Player voting");
    pane.slider(1079, 1053, 1054, 13, 1, 22, 30, "Map vote majority");
    pane.slider(1080, 1055, 1056, 14, 1, 22, 30, "Kick vote majority");
    pane.slider(1081, 1057, 1058, 15, 1, 22, 30, "Voting time");
    return pane.controls;
}

std::vector<PSL::NibControl> ipPaneControls() {
    Pane pane{sig("IPSE"), {}};
    pane.add(1057, Kind::CheckBox, 3, 1, 50, "Let the server choose its address and port");
    pane.add(0, Kind::StaticText, 5, 1, 10, "Address").add(1056, Kind::EditText, 5, 12, 16);
    pane.add(0, Kind::StaticText, 6, 1, 10, "Port").add(1058, Kind::EditText, 6, 12, 6);
    // Starts with no title and no entries.
    pane.add(1059, Kind::Popup, 8, 1, 50);
    return pane.controls;
}

}  // namespace tarvos::setup
