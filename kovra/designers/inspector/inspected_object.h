// The inspector's work on the inspected object, as plain code: the rows of its categories, the
// value a row shows (X and Y relative to the parent), writing a row's value into the object,
// and the event handlers found in the object's source file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kovra/designers/inspector/property_row_spec.h"
#include "kovra/model/core/symbol.h"

namespace ui {
class Defined;
}

namespace designers {

struct GroupSpec {
    std::string caption;
    int index = 0;
    std::vector<RowSpec> rows;
};

// The category groups of the object with the rows of the properties it has, in order.
std::vector<GroupSpec> BuildGroups(ui::Defined& object);
// The row of one property as the grid shows it now (X and Y of a drawable relative to its parent).
std::optional<RowSpec> RowOf(ui::Defined& object, int propId);

// What writing a row's text into the object gave.
struct RowWrite {
    bool written = false;
    std::string error;  // why it was refused; shown in the balloon when not empty
};

// Checks a row's text for the property: the value it gives, the object's own check, and a Name
// that another object of the resource tree holds. Nothing is changed.
RowWrite CheckRowText(ui::Defined& object, int propId, const std::string& text);
// Checks and then stores the value (X and Y of a drawable taken relative to its parent).
RowWrite WriteRowText(ui::Defined& object, int propId, const std::string& text);

// The source-file node of the object: the first object up its parents with a Source property
// names it among the children of the folder (letter case ignored). Null when none.
const ui::Defined* FindObjectSourceFile(const ui::Defined& object, const ui::Defined* sourceFolder);
// Looks the handler up among the file's symbols (kind, name and qualifier exactly); on a match
// the symbol takes its line and true is returned.
bool MatchEventHandler(const ui::Defined* file, ui::Symbol& symbol);

struct EventRowSpec {
    ui::Symbol symbol;  // the handler the row stands for, with its line when it exists
    std::string description;
};

// The event rows of a programmable object with a source file; nothing otherwise.
struct EventGroupSpec {
    bool present = false;
    std::string caption;
    std::vector<EventRowSpec> rows;
};
EventGroupSpec BuildEventGroup(ui::Defined& object, const ui::Defined* sourceFolder);

}  // namespace designers
