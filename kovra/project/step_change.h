// The object an undo step changed, found by comparing the snapshots on either side of the step,
// so that undoing or redoing it can show that object whoever was selected since.
#pragma once

#include <optional>

struct PalmProject;

// Where an object of a snapshot is: by its id, or, for a menu (a snapshot does not number
// menus), by its menu bar's id and its place in that bar.
struct ObjectPlace {
    int id = 0;
    long menuIndex = -1;  // with id the menu bar's: the menu at this place of the bar
    bool item = false;    // a menu item, found by its id
    bool operator==(const ObjectPlace&) const = default;
};

// The first form, control, menu bar, menu or menu item that differs between the two snapshots,
// forms and controls in their order: where it is in each; absent on the side without it (the
// side before an add or after a deletion).
struct StepChange {
    std::optional<ObjectPlace> from;
    std::optional<ObjectPlace> to;
};

// Nothing when the snapshots differ outside the forms only, or only in the order of some
// objects (two neighbours swapped name neither one).
std::optional<StepChange> FirstChangedObject(const PalmProject& from, const PalmProject& to);
