#include "kovra/workbench/frame/bar_host.h"

#include <algorithm>
#include <utility>

#include <wx/aui/aui.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include "kovra/project/profile.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/workbench/controls/class_look.h"
#include "kovra/workbench/frame/tab_rows_look.h"
#include "kovra/workbench/frame/auto_hide_strip.h"
#include "kovra/workbench/frame/command_descriptions.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "kovra/workbench/frame/pin_button.h"
#include "kovra/workbench/frame/size_freeze.h"
#include "kovra/workbench/frame/slide_out_panel.h"
#include "kovra/workbench/frame/toolbar_pane_fit.h"
#include "kovra/workbench/frame/toolbox_link.h"

namespace workbench {
namespace {

constexpr const char* kSection = "Workspace";

struct GroupPlace {
    const char* name;
    int direction;
    int position;
    wxSize size;
    // The share of its dock's length: the inspector's rows get more of the right side than the
    // designers, which show a 160-pixel form.
    int proportion;
};

// Where each group sits in the default layout, with the sizes of its bars.
const GroupPlace kGroupPlaces[kBarGroupCount] = {
    {"group.left", wxAUI_DOCK_LEFT, 0, wxSize(200, 600), 1},
    {"group.righttop", wxAUI_DOCK_RIGHT, 0, wxSize(280, 240), 2},
    {"group.right", wxAUI_DOCK_RIGHT, 1, wxSize(280, 400), 3},
    {"group.bottom", wxAUI_DOCK_BOTTOM, 0, wxSize(600, 150), 1},
};

// The order in which the bars are made.
constexpr BarSlot kCreationOrder[kBarSlotCount] = {BarSlot::Source,       BarSlot::Project,      BarSlot::ToolBox,
                                                   BarSlot::FormDesigner, BarSlot::MenuDesigner, BarSlot::Inspection,
                                                   BarSlot::Output};

constexpr const char* kStripPaneNames[kDockSideCount] = {"strip.left", "strip.top", "strip.right", "strip.bottom"};
constexpr int kStripDirections[kDockSideCount] = {wxAUI_DOCK_LEFT, wxAUI_DOCK_TOP, wxAUI_DOCK_RIGHT,
                                                  wxAUI_DOCK_BOTTOM};
// The strips lie outside every bar group (their layers count outward from the editors) and
// inside the toolbars.
constexpr int kStripLayer = 5;
constexpr int kAutoHideMenuId = 1;

DockSide SideOfDirection(int direction) {
    switch (direction) {
    case wxAUI_DOCK_TOP: return DockSide::Top;
    case wxAUI_DOCK_RIGHT: return DockSide::Right;
    case wxAUI_DOCK_BOTTOM: return DockSide::Bottom;
    default: return DockSide::Left;
    }
}

bool IsInside(wxWindow* window, wxWindow* container) {
    for (; window; window = window->GetParent())
        if (window == container) return true;
    return false;
}

// Gives the tab row of a group's notebook its pin button. The notebook makes its tab row anew
// once its last page has gone, so this follows every change of pages.
void AddPinButton(wxAuiNotebook* book) {
    if (book->GetPageCount() == 0) return;
    wxAuiTabCtrl* tabs = book->GetActiveTabCtrl();
    tabs->RemoveButton(kPinButtonId);
    tabs->AddButton(kPinButtonId, wxRIGHT);
}

// A group's notebook, made with the groups' tab art from the start. Making a notebook gives it
// the generic art and measures its tab row with it, a client DC with the window's style looked
// up anew, for an art replaced at once: while it is made, the row is measured with the groups'
// art, whose copies share what they measured.
class GroupNotebook : public controls::ClassLook<TabRowsKeepLook<PaintsAfterThaw<wxAuiNotebook>>> {
public:
    GroupNotebook(wxWindow* parent, const wxSize& size, long style, BarTabArt& art) : making_(&art) {
        Create(parent, wxID_ANY, wxDefaultPosition, size, style);
        making_ = nullptr;
        SetArtProvider(art.Clone());
    }

protected:
    int CalculateTabCtrlHeight() override {
        if (!making_) return PaintsAfterThaw::CalculateTabCtrlHeight();
        return making_->GetBestTabCtrlSize(this, m_tabs.GetPages(), m_requestedBmpSize);
    }

private:
    BarTabArt* making_;  // the art the notebook is made with, while it is made
};

}  // namespace

BarHost::BarHost(wxFrame* frame, wxAuiManager& manager) : frame_(frame), manager_(manager) {}

BarHost::~BarHost() {
    if (mouseTimer_) mouseTimer_->Stop();
    // The frame's windows go after the host: nothing of theirs may reach it any more.
    if (slidePanel_) {
        frame_->Unbind(wxEVT_CHILD_FOCUS, &BarHost::OnChildFocus, this);
        frame_->Unbind(wxEVT_SIZE, &BarHost::OnFrameSize, this);
        frame_->Unbind(wxEVT_SHOW, &BarHost::OnFrameShow, this);
    }
    UnregisterBars();
}

void BarHost::OnFrameSize(wxSizeEvent& event) {
    event.Skip();
    // The docked area changes with the frame: the slid-out bar follows once it is laid out.
    if (slide_.Current()) frame_->CallAfter([this] { ApplySlide(); });
}

void BarHost::OnFrameShow(wxShowEvent& event) {
    event.Skip();
    if (event.IsShown() && !waitingToFloat_.empty()) frame_->CallAfter([this] { FloatWaitingPanes(); });
}

void BarHost::FloatWaitingPanes() {
    const auto names = std::exchange(waitingToFloat_, {});
    if (names.empty()) return;
    for (const WaitingPane& waiting : names)
        if (wxAuiPaneInfo& info = manager_.GetPane(waiting.name); info.IsOk())
            info.Float().Row(waiting.row).Position(waiting.position);
    manager_.Update();
}

void BarHost::CreateBars() {
    // One art made, copied into each group: making an art looks up its colours, fonts and
    // button images anew, and the copies share the tab height measured once.
    BarTabArt art;
    for (int g = 0; g < kBarGroupCount; ++g) {
        auto* book = new GroupNotebook(frame_, kGroupPlaces[g].size, wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS, art);
        book->SetName(wxString::FromUTF8(kGroupPlaces[g].name));
        book->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &BarHost::OnPageChanged, this);
        book->Bind(wxEVT_AUINOTEBOOK_BUTTON, &BarHost::OnTabButton, this);
        book->Bind(wxEVT_AUINOTEBOOK_TAB_RIGHT_UP, &BarHost::OnTabRightUp, this);
        books_[g] = book;
        manager_.AddPane(book, wxAuiPaneInfo()
                                   .Name(kGroupPlaces[g].name)
                                   .Direction(kGroupPlaces[g].direction)
                                   .Position(kGroupPlaces[g].position)
                                   .BestSize(kGroupPlaces[g].size)
                                   .MinSize(wxSize(150, 150))
                                   .CaptionVisible(false)
                                   .CloseButton(true)
                                   .Floatable(true)
                                   .Dockable(true));
    }
    for (BarSlot bar : kCreationOrder) {
        auto* pane = new BarPane(GroupBook(layout_.GroupOf(bar)), bar);
        pane->Hide();
        panes_[static_cast<int>(bar)] = pane;
        if (ide::ControlBar* registered = pane->Bar()) ide::bars::Register(registered);
        if (auto* toolbox = dynamic_cast<ToolBoxLink*>(pane->Content())) SetTheToolBox(toolbox);
    }
    slidePanel_ = new SlideOutPanel(
        frame_,
        [this] {
            if (const auto bar = slide_.Current())
                frame_->CallAfter([this, group = layout_.GroupOf(*bar)] { Dock(group); });
        },
        [this](const wxPoint& at) {
            if (const auto bar = slide_.Current()) ShowGroupMenu(slidePanel_, layout_.GroupOf(*bar), at);
        });
    mouseTimer_ = std::make_unique<wxTimer>();
    mouseTimer_->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { WatchMouse(); });
    frame_->Bind(wxEVT_CHILD_FOCUS, &BarHost::OnChildFocus, this);
    frame_->Bind(wxEVT_SIZE, &BarHost::OnFrameSize, this);
    frame_->Bind(wxEVT_SHOW, &BarHost::OnFrameShow, this);
    manager_.Bind(wxEVT_AUI_PANE_CLOSE, &BarHost::OnPaneClose, this);
    // The tabs are filled when the frame applies its start layout.
}

void BarHost::UnregisterBars() {
    for (BarPane* pane : panes_) {
        if (!pane) continue;
        if (ide::ControlBar* bar = pane->Bar()) ide::bars::Unregister(bar);
        if (dynamic_cast<ToolBoxLink*>(pane->Content()) == TheToolBox()) SetTheToolBox(nullptr);
    }
    panes_.fill(nullptr);
}

AutoHideStrip* BarHost::Strip(DockSide side) {
    AutoHideStrip*& strip = strips_[static_cast<int>(side)];
    if (strip) return strip;
    strip = new AutoHideStrip(frame_, side, [this](BarSlot bar, bool clicked) { OnStripTab(bar, clicked); });
    // Out of sight until the layout shows its pane.
    strip->Hide();
    manager_.AddPane(strip, wxAuiPaneInfo()
                                .Name(kStripPaneNames[static_cast<int>(side)])
                                .Direction(kStripDirections[static_cast<int>(side)])
                                .Layer(kStripLayer)
                                .BestSize(wxSize(kStripThickness, kStripThickness))
                                .MinSize(wxSize(kStripThickness, kStripThickness))
                                .CaptionVisible(false)
                                .PaneBorder(false)
                                .Gripper(false)
                                .Resizable(false)
                                .DockFixed(true)
                                .Floatable(false)
                                .Movable(false)
                                .CloseButton(false)
                                .Hide());
    return strip;
}

wxWindow* BarHost::Content(BarSlot bar) const { return Pane(bar) ? Pane(bar)->Content() : nullptr; }

void BarHost::Toggle(BarSlot bar) {
    if (layout_.IsShown(bar))
        Hide(bar);
    else
        Show(bar);
}

void BarHost::Show(BarSlot bar) {
    // An auto-hidden bar that is shown comes out of its strip as if activated.
    if (!layout_.IsShown(bar) && layout_.IsAutoHidden(bar)) {
        Activate(bar, false);
        return;
    }
    layout_.Show(bar);
    Sync();
}

void BarHost::Hide(BarSlot bar) {
    layout_.Hide(bar);
    if (slide_.Current() == bar) slide_.Close();
    Sync();
}

void BarHost::Activate(BarSlot bar, bool focus) {
    layout_.Activate(bar);
    if (layout_.IsAutoHidden(bar)) slide_.Open(bar);
    Sync();
    if (focus && Pane(bar)) Pane(bar)->Content()->SetFocus();
}

void BarHost::AutoHide(BarGroup group) {
    wxAuiNotebook* book = GroupBook(group);
    wxAuiPaneInfo& info = manager_.GetPane(book);
    // A floating group pins to the side it was last docked at, and comes back docked there.
    info.Dock();
    // The slid-out bar keeps the group's docked thickness; the saved layout keeps it too.
    if (book->IsShown()) info.BestSize(book->GetSize());
    layout_.AutoHide(group, SideOfDirection(info.dock_direction));
    Sync();
}

void BarHost::Dock(BarGroup group) {
    if (const auto bar = slide_.Current(); bar && layout_.GroupOf(*bar) == group) slide_.Close();
    layout_.Dock(group);
    Sync();
}

void BarHost::MoveToGroup(BarSlot bar, BarGroup group) {
    layout_.MoveToGroup(bar, group);
    Sync();
}

void BarHost::ApplyDefaultLayout() {
    slide_.Close();
    waitingToFloat_.clear();
    // The toolbars dock again where they were docked before they floated.
    wxAuiPaneInfoArray& panes = manager_.GetAllPanes();
    for (std::size_t i = 0; i < panes.GetCount(); ++i)
        if (panes.Item(i).IsToolbar() && panes.Item(i).IsFloating()) panes.Item(i).Dock();
    FitToolbarPanes(manager_);
    layout_ = BarLayout::Default();
    // wxAUI keeps a dock's size for as long as the dock holds a pane, whatever size its panes
    // ask for; a layout pass with every group hidden empties the docks, so the groups come
    // back at their default sizes.
    for (wxAuiNotebook* book : books_) manager_.GetPane(book).Hide();
    manager_.Update();
    PlaceGroupsAsDefault();
    Sync();
}

int BarHost::TabsWidth(int group) const {
    wxAuiNotebook* book = books_[group];
    wxClientDC dc(book);
    int width = 0;
    for (BarSlot bar : BarLayout::Default().ShownIn(static_cast<BarGroup>(group))) {
        int extent = 0;
        const wxSize tab = book->GetArtProvider()->GetTabSize(dc, book, wxString::FromUTF8(BarTitle(bar)), wxNullBitmap,
                                                             true, wxAUI_BUTTON_STATE_HIDDEN, &extent);
        width += std::max(extent, tab.x);
    }
    return width + 8 + 24;  // the tab row's own margins and its pin button
}

int BarHost::ContentHeight(int group) const {
    wxAuiNotebook* book = books_[group];
    wxClientDC dc(book);
    // The tab row as the art draws it, whether or not the tabs are in the book yet.
    int height = 0;
    int tabRow = book->GetTabCtrlHeight();
    for (BarSlot bar : BarLayout::Default().ShownIn(static_cast<BarGroup>(group))) {
        int extent = 0;
        const wxSize tab = book->GetArtProvider()->GetTabSize(dc, book, wxString::FromUTF8(BarTitle(bar)), wxNullBitmap,
                                                             true, wxAUI_BUTTON_STATE_HIDDEN, &extent);
        tabRow = std::max(tabRow, tab.y + 2);
        if (!Pane(bar)) continue;
        // The group is as high as its bars' windows need, so they are made to be measured (the
        // bar in front makes them as it is shown anyway).
        if (auto* content = dynamic_cast<MadeWhenShown*>(Pane(bar)->Content())) content->MakeShownWindows();
        height = std::max(height, Pane(bar)->GetBestSize().y);
    }
    return tabRow + height + 4;  // and the borders
}

void BarHost::PlaceGroupsAsDefault() {
    for (int g = 0; g < kBarGroupCount; ++g) {
        // Wide enough for every tab caption of the group and the pin, so that none is cut; a group
        // docked across the frame high enough for what its bars draw (the Output bar's own tab row).
        const bool across = kGroupPlaces[g].direction == wxAUI_DOCK_BOTTOM || kGroupPlaces[g].direction == wxAUI_DOCK_TOP;
        const wxSize size(std::max(kGroupPlaces[g].size.x, TabsWidth(g)),
                          across ? std::max(kGroupPlaces[g].size.y, ContentHeight(g)) : kGroupPlaces[g].size.y);
        wxAuiPaneInfo& info = manager_.GetPane(books_[g]);
        // The side groups run the frame's whole height, the Output bar between them, so that
        // the inspector below the designers has room for its rows.
        info.Dock()
            .Direction(kGroupPlaces[g].direction)
            .Layer(across ? 0 : 1)
            .Row(0)
            .Position(kGroupPlaces[g].position)
            .BestSize(size)
            .FloatingPosition(wxDefaultPosition);
        info.dock_proportion = kGroupPlaces[g].proportion;
        books_[g]->SetSize(size);
    }
}

void BarHost::SaveLayout(Profile& profile) const {
    profile.WriteInt(kSection, "LayoutVersion", kLayoutVersion);
    profile.WriteString(kSection, "Bars", layout_.Serialize());
    profile.WriteString(kSection, "Panes", manager_.SavePerspective().utf8_string());
}

bool BarHost::RestoreLayout(const Profile& profile) {
    if (profile.ReadInt(kSection, "LayoutVersion", 0) != kLayoutVersion) return false;
    const auto layout = BarLayout::Parse(profile.ReadString(kSection, "Bars", ""));
    const wxString panes = wxString::FromUTF8(profile.ReadString(kSection, "Panes", ""));
    if (!layout || panes.empty()) return false;
    // The saved panes must be exactly our groups: a perspective naming others is not ours.
    for (int g = 0; g < kBarGroupCount; ++g)
        if (!panes.Contains(wxString("name=") + kGroupPlaces[g].name + ";")) return false;
    if (!manager_.LoadPerspective(panes, false)) return false;
    // The toolbars are made and filled already: their panes ask for the bars as they are, not
    // for the sizes saved (which an older Kovra may have saved stale, or for other buttons).
    FitToolbarPanes(manager_);
    // A floating pane lives in a window of its own over the frame. Made before the frame is on
    // the screen, that window comes up first, and the window manager, which keeps such a window
    // above its owner only when it knows the owner as it maps it, stacks the frame over it: the
    // pane would be hidden behind the frame for good. So it waits docked and floats, at its
    // saved place and size, once the frame is shown.
    // It waits in a row of its own past the others of its side: at its saved place, where a
    // docked pane may stand now, it would shove that pane aside for good.
    waitingToFloat_.clear();
    if (!frame_->IsShown()) {
        wxAuiPaneInfoArray& all = manager_.GetAllPanes();
        for (std::size_t i = 0; i < all.GetCount(); ++i) {
            wxAuiPaneInfo& pane = all.Item(i);
            if (!pane.IsFloating()) continue;
            waitingToFloat_.push_back({pane.name, pane.dock_row, pane.dock_pos});
            int row = 0;
            for (std::size_t j = 0; j < all.GetCount(); ++j) {
                const wxAuiPaneInfo& other = all.Item(j);
                if (other.dock_direction == pane.dock_direction && other.dock_layer == pane.dock_layer)
                    row = std::max(row, other.dock_row + 1);
            }
            pane.Dock().Row(row).Position(0);
        }
    }
    slide_.Close();
    layout_ = *layout;
    Sync();
    return true;
}

void BarHost::Sync() {
    syncing_ = true;
    for (int g = 0; g < kBarGroupCount; ++g) {
        wxAuiNotebook* book = books_[g];
        const bool autoHidden = layout_.AutoHideSide(static_cast<BarGroup>(g)).has_value();
        // An auto-hidden group's bars wait in the slide-out window, out of sight.
        const auto shown = autoHidden ? std::vector<BarSlot>{} : layout_.ShownIn(static_cast<BarGroup>(g));
        // Rebuild the tabs only when they differ, so that a toggle elsewhere does not flicker.
        bool same = book->GetPageCount() == shown.size();
        for (std::size_t i = 0; same && i < shown.size(); ++i) same = book->GetPage(i) == Pane(shown[i]);
        if (!same) {
            while (book->GetPageCount() > 0) book->RemovePage(0);
            const auto place = [&](BarSlot bar, std::size_t at) {
                BarPane* pane = Pane(bar);
                if (pane->GetParent() != book) pane->Reparent(book);
                book->InsertPage(at, pane, wxString::FromUTF8(BarTitle(bar)), false);
            };
            // The bar in front goes in first, the others then at their places: a notebook shows
            // the first page it is given, and a bar shown makes its content's windows, which a
            // bar behind another does not need yet.
            const auto active = layout_.ActiveIn(static_cast<BarGroup>(g));
            const auto front = static_cast<std::size_t>(
                active ? std::find(shown.begin(), shown.end(), *active) - shown.begin() : 0);
            if (front < shown.size()) place(shown[front], 0);
            for (std::size_t i = 0; i < shown.size(); ++i)
                if (i != front) place(shown[i], i);
            AddPinButton(book);
        }
        // Hidden bars of this group stay out of sight.
        for (int b = 0; b < kBarSlotCount; ++b) {
            const auto bar = static_cast<BarSlot>(b);
            if (!Pane(bar) || layout_.GroupOf(bar) != static_cast<BarGroup>(g)) continue;
            if (autoHidden) {
                if (Pane(bar)->GetParent() != slidePanel_) Pane(bar)->Reparent(slidePanel_);
                if (slide_.Current() != bar) Pane(bar)->Hide();
            } else if (!layout_.IsShown(bar)) {
                if (Pane(bar)->GetParent() != book) Pane(bar)->Reparent(book);
                Pane(bar)->Hide();
            }
        }
        if (const auto active = layout_.ActiveIn(static_cast<BarGroup>(g))) {
            const int page = book->GetPageIndex(Pane(*active));
            if (page != wxNOT_FOUND && book->GetSelection() != page) book->SetSelection(page);
        }
        wxAuiPaneInfo& info = manager_.GetPane(book);
        info.Show(!shown.empty());
        if (!shown.empty()) info.Caption(wxString::FromUTF8(BarTitle(*layout_.ActiveIn(static_cast<BarGroup>(g)))));
    }
    // A slid-out bar that was hidden or docked meanwhile is no longer out.
    if (const auto bar = slide_.Current(); bar && (!layout_.IsAutoHidden(*bar) || !layout_.IsShown(*bar)))
        slide_.Close();
    for (int side = 0; side < kDockSideCount; ++side) {
        const auto tabs = layout_.StripOf(static_cast<DockSide>(side));
        if (tabs.empty() && !strips_[side]) continue;
        AutoHideStrip* strip = Strip(static_cast<DockSide>(side));
        strip->SetTabs(tabs);
        manager_.GetPane(strip).Show(strip->HasTabs());
    }
    manager_.Update();
    syncing_ = false;
    ApplySlide();
}

void BarHost::ApplySlide() {
    const auto bar = slide_.Current();
    for (AutoHideStrip* strip : strips_)
        if (strip) strip->SetCurrent(bar);
    if (!bar) {
        mouseTimer_->Stop();
        if (slidePanel_->IsShown() || slidePanel_->Current()) slidePanel_->Retract();
        return;
    }
    BarPane* pane = Pane(*bar);
    if (pane->GetParent() != slidePanel_) pane->Reparent(slidePanel_);
    slidePanel_->ShowBar(pane, SlideRect(layout_.GroupOf(*bar)));
    // Only a bar brought out by the mouse goes back when the mouse leaves.
    if (slide_.Sticky())
        mouseTimer_->Stop();
    else if (!mouseTimer_->IsRunning())
        mouseTimer_->Start(100);
}

wxRect BarHost::SlideRect(BarGroup group) const {
    // The docked area: the editors and the docked groups, inside the strips and the toolbars.
    wxRect area;
    const wxAuiPaneInfoArray& panes = manager_.GetAllPanes();
    for (std::size_t i = 0; i < panes.GetCount(); ++i) {
        const wxAuiPaneInfo& info = panes.Item(i);
        if (!info.IsShown() || info.IsFloating() || info.IsToolbar() || info.dock_layer == kStripLayer) continue;
        area = area.IsEmpty() ? info.rect : area.Union(info.rect);
    }
    if (area.IsEmpty()) area = frame_->GetClientRect();
    const wxSize docked = manager_.GetPane(GroupBook(group)).best_size;
    const DockSide side = *layout_.AutoHideSide(group);
    const int extent = IsVertical(side) ? area.width : area.height;
    const int wanted = IsVertical(side) ? docked.x : docked.y;
    const int thickness = std::clamp(wanted, 150, std::max(150, extent * 2 / 3));
    switch (side) {
    case DockSide::Left: return wxRect(area.x, area.y, thickness, area.height);
    case DockSide::Right: return wxRect(area.GetRight() + 1 - thickness, area.y, thickness, area.height);
    case DockSide::Top: return wxRect(area.x, area.y, area.width, thickness);
    case DockSide::Bottom: return wxRect(area.x, area.GetBottom() + 1 - thickness, area.width, thickness);
    }
    return area;
}

void BarHost::OnStripTab(BarSlot bar, bool clicked) {
    if (clicked) {
        slide_.Open(bar);
        ApplySlide();
        // The clicked bar takes the focus, so that it goes back when the focus leaves it.
        if (Pane(bar)) Pane(bar)->Content()->SetFocus();
        return;
    }
    const auto before = slide_.Current();
    slide_.HoverTab(bar);
    if (slide_.Current() != before) ApplySlide();
}

void BarHost::OnChildFocus(wxChildFocusEvent& event) {
    event.Skip();
    if (!slide_.Current()) return;
    wxWindow* focus = wxWindow::FindFocus();
    if (!focus) return;
    slide_.FocusMoved(IsInside(focus, slidePanel_));
    ApplySlide();
}

void BarHost::WatchMouse() {
    if (!slide_.Current() || slide_.Sticky()) {
        mouseTimer_->Stop();
        return;
    }
    const wxPoint mouse = wxGetMousePosition();
    bool over = slidePanel_->GetScreenRect().Contains(mouse);
    for (AutoHideStrip* strip : strips_)
        over = over || (strip && strip->IsShownOnScreen() && strip->GetScreenRect().Contains(mouse));
    slide_.MouseAt(over, static_cast<long>(wxGetLocalTimeMillis().GetValue()));
    if (!slide_.Current()) ApplySlide();
}

int BarHost::GroupIndexOf(wxWindow* book) const {
    for (int g = 0; g < kBarGroupCount; ++g)
        if (books_[g] == book) return g;
    return -1;
}

void BarHost::OnTabButton(wxAuiNotebookEvent& event) {
    if (event.GetInt() != kPinButtonId) {
        event.Skip();
        return;
    }
    // The tab row reports the click from inside its own mouse handler: act after it.
    auto* tabs = dynamic_cast<wxWindow*>(event.GetEventObject());
    const int g = GroupIndexOf(tabs ? tabs->GetParent() : nullptr);
    if (g >= 0) frame_->CallAfter([this, g] { AutoHide(static_cast<BarGroup>(g)); });
}

void BarHost::OnTabRightUp(wxAuiNotebookEvent& event) {
    // The tab row tells it and the notebook tells it again; the first one is answered.
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (window && !dynamic_cast<wxAuiNotebook*>(window)) window = window->GetParent();
    const int g = GroupIndexOf(window);
    if (g < 0) {
        event.Skip();
        return;
    }
    ShowGroupMenu(window, static_cast<BarGroup>(g), window->ScreenToClient(wxGetMousePosition()));
}

void BarHost::ShowGroupMenu(wxWindow* window, BarGroup group, const wxPoint& at) {
    wxMenu menu;
    menu.AppendCheckItem(kAutoHideMenuId, "Auto Hide", CommandDescription(cmd::kGroupAutoHide));
    // A floating group's tabs are in a window of their own, outside the frame.
    if (auto* main = dynamic_cast<CMainFrame*>(frame_)) main->GiveHelpOfMenu(menu);
    const bool autoHidden = layout_.AutoHideSide(group).has_value();
    menu.Check(kAutoHideMenuId, autoHidden);
    if (window->GetPopupMenuSelectionFromUser(menu, at) != kAutoHideMenuId) return;
    if (autoHidden)
        Dock(group);
    else
        AutoHide(group);
}

void BarHost::OnPageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    if (syncing_) return;
    auto* book = dynamic_cast<wxAuiNotebook*>(event.GetEventObject());
    if (!book || event.GetSelection() < 0) return;
    if (auto* pane = dynamic_cast<BarPane*>(book->GetPage(event.GetSelection()))) layout_.SetActive(pane->Slot());
}

void BarHost::OnPaneClose(wxAuiManagerEvent& event) {
    // Closing a group's pane hides every bar of the group.
    for (int g = 0; g < kBarGroupCount; ++g) {
        if (!event.GetPane() || event.GetPane()->window != books_[g]) continue;
        for (BarSlot bar : layout_.ShownIn(static_cast<BarGroup>(g))) layout_.Hide(bar);
    }
    event.Skip();
}

}  // namespace workbench
