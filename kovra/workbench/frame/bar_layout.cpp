/*
 * Keeps each bar's group and shown flag, and each group's tab order, front bar and auto-hide side,
 * and turns them into one line of text and back. A bar's group is held twice, in places_ and by
 * the order_ list it sits in, so Default, MoveToGroup and Parse write both together. Show, Hide,
 * MoveToGroup and Parse finish with FixActive, which keeps the front bar among the shown bars of
 * its group. Parse fills a fresh layout and returns it only once its checks have passed, so a bad
 * text gives nothing half read.
 */
#include "kovra/workbench/frame/bar_layout.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "kovra/project/services/control_bar.h"

namespace workbench {
namespace {

int Index(BarSlot bar) { return static_cast<int>(bar); }
// The auto-hide sides in the layout text, in DockSide order.
constexpr char kSideLetters[] = "LTRB";
int Index(BarGroup group) { return static_cast<int>(group); }

// Indexed by BarSlot, so the rows must stay in the order of that enum, as must the titles and
// kinds below.
constexpr BarGroup kDefaultGroup[kBarSlotCount] = {
    BarGroup::Left,     BarGroup::Left,     BarGroup::Left,  // Project, Source, ToolBox
    BarGroup::RightTop, BarGroup::RightTop,                  // Form Designer, Menu Designer
    BarGroup::Right,                                         // Inspection
    BarGroup::Bottom,                                        // Output
};

}  // namespace

const char* BarTitle(BarSlot bar) {
    static const char* const titles[kBarSlotCount] = {"Project",       "Source",     "ToolBox", "Form Designer",
                                                      "Menu Designer", "Inspection", "Output"};
    return titles[Index(bar)];
}

int BarKindOf(BarSlot bar) {
    static const int kinds[kBarSlotCount] = {ide::kResourceTreeBar, ide::kSourceTreeBar,  -1, ide::kFormDesignerBar,
                                             ide::kMenuDesignerBar, ide::kInspectionBar, ide::kOutputBar};
    return kinds[Index(bar)];
}

// Bars join their groups in slot order, which gives Left the tabs Project, Source, ToolBox. Taking
// front() needs at least one default bar in each group.
BarLayout BarLayout::Default() {
    BarLayout layout;
    for (int i = 0; i < kBarSlotCount; ++i) {
        layout.places_[i] = Place{kDefaultGroup[i], true};
        layout.order_[Index(kDefaultGroup[i])].push_back(static_cast<BarSlot>(i));
    }
    for (int g = 0; g < kBarGroupCount; ++g) layout.active_[g] = layout.order_[g].front();
    return layout;
}

BarGroup BarLayout::GroupOf(BarSlot bar) const { return places_[Index(bar)].group; }

bool BarLayout::IsShown(BarSlot bar) const { return places_[Index(bar)].shown; }

std::vector<BarSlot> BarLayout::ShownIn(BarGroup group) const {
    std::vector<BarSlot> shown;
    for (BarSlot bar : order_[Index(group)])
        if (IsShown(bar)) shown.push_back(bar);
    return shown;
}

std::optional<BarSlot> BarLayout::ActiveIn(BarGroup group) const { return active_[Index(group)]; }

bool BarLayout::IsTabOfGroup(BarSlot bar) const { return IsShown(bar) && ShownIn(GroupOf(bar)).size() > 1; }

void BarLayout::Toggle(BarSlot bar) {
    if (IsShown(bar))
        Hide(bar);
    else
        Show(bar);
}

// A group that already has a front bar keeps it, so the new tab stays behind; in a group that
// showed nothing, FixActive puts this bar in front.
void BarLayout::Show(BarSlot bar) {
    if (IsShown(bar)) return;
    places_[Index(bar)].shown = true;
    FixActive(GroupOf(bar));
}

// The bar keeps its place in order_, so showing it again brings the tab back where it was.
void BarLayout::Hide(BarSlot bar) {
    places_[Index(bar)].shown = false;
    FixActive(GroupOf(bar));
}

void BarLayout::Activate(BarSlot bar) {
    places_[Index(bar)].shown = true;
    active_[Index(GroupOf(bar))] = bar;
}

// A hidden bar is ignored, as the front bar must be a shown one; Activate is the call that also
// shows it.
void BarLayout::SetActive(BarSlot bar) {
    if (IsShown(bar)) active_[Index(GroupOf(bar))] = bar;
}

void BarLayout::MoveToGroup(BarSlot bar, BarGroup group) {
    const BarGroup from = GroupOf(bar);
    // Returning here keeps the bar's tab position; going on would move it to the end of its own
    // group.
    if (from == group) return;
    auto& old = order_[Index(from)];
    old.erase(std::remove(old.begin(), old.end(), bar), old.end());
    order_[Index(group)].push_back(bar);
    places_[Index(bar)].group = group;
    if (active_[Index(from)] == bar) active_[Index(from)].reset();
    FixActive(from);
    // The moved bar comes to the front of its new group only if it is shown and that group had no
    // front bar.
    FixActive(group);
}

void BarLayout::AutoHide(BarGroup group, DockSide side) { autoHide_[Index(group)] = side; }

void BarLayout::Dock(BarGroup group) { autoHide_[Index(group)].reset(); }

std::optional<DockSide> BarLayout::AutoHideSide(BarGroup group) const { return autoHide_[Index(group)]; }

std::vector<std::vector<BarSlot>> BarLayout::StripOf(DockSide side) const {
    std::vector<std::vector<BarSlot>> strip;
    for (int g = 0; g < kBarGroupCount; ++g) {
        // A docked group has an empty optional, which differs from each side, so it is skipped
        // here too.
        if (autoHide_[g] != side) continue;
        auto shown = ShownIn(static_cast<BarGroup>(g));
        // A group keeps its auto-hide side while all its bars are hidden, but adds no empty run of
        // tabs to the strip.
        if (!shown.empty()) strip.push_back(std::move(shown));
    }
    return strip;
}

void BarLayout::FixActive(BarGroup group) {
    auto& active = active_[Index(group)];
    const auto shown = ShownIn(group);
    // A front bar that is still shown is left alone. Otherwise the first shown tab takes over, not
    // the nearest one: hiding ToolBox while it is in front of Project and Source brings up
    // Project.
    if (active && std::find(shown.begin(), shown.end(), *active) != shown.end()) return;
    if (shown.empty())
        active.reset();
    else
        active = shown.front();
}

// "group,shown" for each bar in tab order per group, groups separated by "|", then the active
// bar of each group ("-" for none), then the auto-hide side of each group ("-" when docked):
// e.g. "0,1 1,1 2,1|3,1 4,1|5,1|6,1/0 3 5 6/- - - B".
std::string BarLayout::Serialize() const {
    std::ostringstream out;
    for (int g = 0; g < kBarGroupCount; ++g) {
        if (g) out << '|';
        for (std::size_t i = 0; i < order_[g].size(); ++i)
            out << (i ? " " : "") << Index(order_[g][i]) << ',' << (IsShown(order_[g][i]) ? 1 : 0);
    }
    out << '/';
    for (int g = 0; g < kBarGroupCount; ++g) {
        if (g) out << ' ';
        if (active_[g])
            out << Index(*active_[g]);
        else
            out << '-';
    }
    out << '/';
    for (int g = 0; g < kBarGroupCount; ++g) {
        if (g) out << ' ';
        out << (autoHide_[g] ? kSideLetters[static_cast<int>(*autoHide_[g])] : '-');
    }
    return out.str();
}

std::optional<BarLayout> BarLayout::Parse(const std::string& text) {
    const auto slash = text.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const auto sideSlash = text.find('/', slash + 1);
    if (sideSlash == std::string::npos) return std::nullopt;
    const std::string groupsText = text.substr(0, slash);
    if (std::count(groupsText.begin(), groupsText.end(), '|') != kBarGroupCount - 1) return std::nullopt;
    BarLayout layout;
    std::array<bool, kBarSlotCount> seen{};
    std::istringstream groups(text.substr(0, slash));
    std::string groupText;
    int g = 0;
    while (std::getline(groups, groupText, '|')) {
        if (g >= kBarGroupCount) return std::nullopt;
        std::istringstream bars(groupText);
        std::string item;
        while (bars >> item) {
            int bar = -1, shown = -1;
            char comma = 0;
            std::istringstream parts(item);
            // The range tests come before seen[bar], which they keep inside the array. Reading the
            // last number must reach the end of the item: "2,1" passes, while "2,1x" stops at the
            // x and is refused, as is a bar listed twice.
            if (!(parts >> bar >> comma >> shown) || comma != ',' || bar < 0 || bar >= kBarSlotCount || seen[bar] ||
                (shown != 0 && shown != 1) || !parts.eof())
                return std::nullopt;
            seen[bar] = true;
            layout.places_[bar] = Place{static_cast<BarGroup>(g), shown == 1};
            layout.order_[g].push_back(static_cast<BarSlot>(bar));
        }
        ++g;
    }
    if (g != kBarGroupCount || std::find(seen.begin(), seen.end(), false) != seen.end()) return std::nullopt;
    std::istringstream actives(text.substr(slash + 1, sideSlash - slash - 1));
    std::string item;
    for (g = 0; g < kBarGroupCount; ++g) {
        if (!(actives >> item)) return std::nullopt;
        if (item == "-") continue;
        std::size_t used = 0;
        int bar = -1;
        try {
            bar = std::stoi(item, &used);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        // stoi stops quietly at the first character that is not a digit, so "3x" gives 3 with one
        // character used and fails the size test. The bar must also belong to this group as read
        // above: in "0 3 5 6" the 3 has to be a bar of the second group.
        if (used != item.size() || bar < 0 || bar >= kBarSlotCount || Index(layout.places_[bar].group) != g)
            return std::nullopt;
        layout.active_[g] = static_cast<BarSlot>(bar);
    }
    if (actives >> item) return std::nullopt;
    std::istringstream sides(text.substr(sideSlash + 1));
    for (g = 0; g < kBarGroupCount; ++g) {
        if (!(sides >> item) || item.size() != 1) return std::nullopt;
        if (item == "-") continue;
        const char* letter = std::strchr(kSideLetters, item[0]);
        // strchr also finds the closing zero of the letters, which is no side. For a real letter
        // the offset is the DockSide value: "B" is at 3, Bottom.
        if (!letter || !*letter) return std::nullopt;
        layout.autoHide_[g] = static_cast<DockSide>(letter - kSideLetters);
    }
    if (sides >> item) return std::nullopt;
    // The text may name a hidden bar as the front one, or "-" for a group that shows bars; both
    // are put right here.
    for (g = 0; g < kBarGroupCount; ++g) layout.FixActive(static_cast<BarGroup>(g));
    return layout;
}

}  // namespace workbench
