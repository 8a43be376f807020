// Which docking bar sits in which tab group, which are shown and which tab of each group is in
// front: the frame's layout without any window, so that its rules are tested without a display.
// The bar host makes the windows follow it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kovra/workbench/frame/bar_content.h"

namespace workbench {

// The tab groups of the frame: Project, Source and ToolBox on the left; the designers at the
// right top; the inspection bar under them; the output at the bottom.
enum class BarGroup { Left, RightTop, Right, Bottom };
inline constexpr int kBarGroupCount = 4;

// The frame's side where an auto-hidden group keeps its strip of tabs.
enum class DockSide { Left, Top, Right, Bottom };
inline constexpr int kDockSideCount = 4;

class BarLayout {
public:
    // Every bar shown in its own group of the default layout, the first of each group in front.
    static BarLayout Default();
    // The text of Serialize; nothing when it is not one (an older or damaged layout).
    static std::optional<BarLayout> Parse(const std::string& text);
    std::string Serialize() const;

    BarGroup GroupOf(BarSlot bar) const;
    bool IsShown(BarSlot bar) const;
    // The shown bars of the group in tab order.
    std::vector<BarSlot> ShownIn(BarGroup group) const;
    // The bar in front of its group; nothing when the group shows none.
    std::optional<BarSlot> ActiveIn(BarGroup group) const;
    // Shown, and its group shows at least one other bar.
    bool IsTabOfGroup(BarSlot bar) const;

    // Shows a hidden bar: activated when it is alone in its group (a tab joining others stays
    // behind them). Hides a shown one; its group brings another bar to the front.
    void Toggle(BarSlot bar);
    void Show(BarSlot bar);
    void Hide(BarSlot bar);
    // Shown and in front of its group.
    void Activate(BarSlot bar);
    // Makes the bar the last tab of another group (it keeps its shown state).
    void MoveToGroup(BarSlot bar, BarGroup group);
    // The group shows the bar in front (the user chose its tab).
    void SetActive(BarSlot bar);

    // Auto-hide works on a whole tab group: its bars leave the dock for tabs on a strip at the
    // side, and slide out over the editors one at a time.
    void AutoHide(BarGroup group, DockSide side);
    void Dock(BarGroup group);
    std::optional<DockSide> AutoHideSide(BarGroup group) const;
    bool IsAutoHidden(BarSlot bar) const { return AutoHideSide(GroupOf(bar)).has_value(); }
    // The tabs of a side's strip: the shown bars of each group auto-hidden there, group by group
    // in group order, each in tab order.
    std::vector<std::vector<BarSlot>> StripOf(DockSide side) const;

    bool operator==(const BarLayout&) const = default;

private:
    struct Place {
        BarGroup group = BarGroup::Left;
        bool shown = true;
        bool operator==(const Place&) const = default;
    };
    void FixActive(BarGroup group);

    std::array<Place, kBarSlotCount> places_{};
    // Tab order of each group (all its bars, shown or not).
    std::array<std::vector<BarSlot>, kBarGroupCount> order_{};
    std::array<std::optional<BarSlot>, kBarGroupCount> active_{};
    std::array<std::optional<DockSide>, kBarGroupCount> autoHide_{};
};

// The title of each bar's tab.
const char* BarTitle(BarSlot bar);
// The bar kind of its content (ide::BarKind); -1 for the toolbox, which has none.
int BarKindOf(BarSlot bar);

}  // namespace workbench
