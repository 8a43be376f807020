#include "kovra/project/step_change.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "qencompiler/records.h"

namespace {

// What the walk found: nothing while empty; a change with neither side when only the order of
// the elements changed, which names no one of them (two neighbours swap places either way).
using Found = std::optional<StepChange>;

bool OrderOnly(const Found& found) { return found && !found->from && !found->to; }

// Walks the two lists in their order, the elements matched by key: the first element added,
// taken away or changed. An element in both whose content differs is handed to `inside`, which
// finds what in it changed.
template <typename T, typename Key, typename Place, typename Inside>
Found FirstDifference(const std::vector<T>& from, const std::vector<T>& to, Key key, Place place, Inside inside) {
    const auto indexIn = [&key](const std::vector<T>& list, const T& element) -> long {
        const auto at = std::find_if(list.begin(), list.end(), [&](const T& e) { return key(e) == key(element); });
        return at == list.end() ? -1 : static_cast<long>(at - list.begin());
    };
    bool moved = false;
    const std::size_t longest = std::max(from.size(), to.size());
    for (std::size_t i = 0; i < longest; ++i) {
        if (i < to.size()) {
            const T& added = to[i];
            const long was = indexIn(from, added);
            if (was < 0) return StepChange{std::nullopt, place(added, static_cast<long>(i))};
            const T& before = from[static_cast<std::size_t>(was)];
            if (!(before == added)) return inside(before, was, added, static_cast<long>(i));
            moved = moved || was != static_cast<long>(i);
        }
        if (i < from.size() && indexIn(to, from[i]) < 0)
            return StepChange{place(from[i], static_cast<long>(i)), std::nullopt};
    }
    return moved ? Found(StepChange{}) : std::nullopt;
}

Found ItemChange(int barId, const MenuRecord& from, long fromAt, const MenuRecord& to, long toAt) {
    const auto menu = [barId](long at) { return ObjectPlace{barId, at}; };
    const Found item = FirstDifference(
        from.items, to.items, [](const MenuItemRecord& r) { return r.id; },
        [](const MenuItemRecord& r, long) { return ObjectPlace{r.id, -1, true}; },
        [](const MenuItemRecord& a, long, const MenuItemRecord& b, long) {
            return StepChange{ObjectPlace{a.id, -1, true}, ObjectPlace{b.id, -1, true}};
        });
    const bool sameHead = from.name == to.name && from.title == to.title && from.reserved == to.reserved;
    if (item && sameHead) return item;
    return StepChange{menu(fromAt), menu(toAt)};
}

Found MenuChange(const MenuBarRecord& from, const MenuBarRecord& to) {
    const int barId = to.id;
    const auto place = [barId](const MenuRecord&, long at) { return ObjectPlace{barId, at}; };
    // A snapshot does not number menus: they are matched by name.
    const Found menu = FirstDifference(
        from.menus, to.menus, [](const MenuRecord& r) { return r.name; }, place,
        [barId](const MenuRecord& a, long aAt, const MenuRecord& b, long bAt) {
            return ItemChange(barId, a, aAt, b, bAt);
        });
    if (menu) return menu;
    return StepChange{ObjectPlace{from.id}, ObjectPlace{to.id}};
}

Found InsideForm(const FormRecord& from, const FormRecord& to) {
    const auto byId = [](const auto& r) { return r.id; };
    const auto place = [](const auto& r, long) { return ObjectPlace{r.id}; };
    const auto whole = [](const auto& a, long, const auto& b, long) { return StepChange{ObjectPlace{a.id}, ObjectPlace{b.id}}; };
    if (Found control = FirstDifference(from.controls, to.controls, byId, place, whole)) return control;
    if (Found bar = FirstDifference(
            from.menuBars, to.menuBars, byId, place,
            [](const MenuBarRecord& a, long, const MenuBarRecord& b, long) { return MenuChange(a, b); }))
        return bar;
    return StepChange{ObjectPlace{from.id}, ObjectPlace{to.id}};
}

}  // namespace

std::optional<StepChange> FirstChangedObject(const PalmProject& from, const PalmProject& to) {
    const Found found = FirstDifference(
        from.forms, to.forms, [](const FormRecord& r) { return r.id; }, [](const FormRecord& r, long) { return ObjectPlace{r.id}; },
        [](const FormRecord& a, long, const FormRecord& b, long) { return InsideForm(a, b); });
    return OrderOnly(found) ? std::nullopt : found;
}
