#include "kovra/workbench/frame/bar_host.h"

#include <algorithm>

#include <wx/aui/aui.h>
#include <wx/dcclient.h>
#include <wx/frame.h>

#include "kovra/project/profile.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/workbench/frame/bar_pane.h"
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

}  // namespace

BarHost::BarHost(wxFrame* frame, wxAuiManager& manager) : frame_(frame), manager_(manager) {}

BarHost::~BarHost() { UnregisterBars(); }

void BarHost::CreateBars() {
    for (int g = 0; g < kBarGroupCount; ++g) {
        auto* book = new wxAuiNotebook(frame_, wxID_ANY, wxDefaultPosition, kGroupPlaces[g].size,
                                       wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS);
        book->SetName(wxString::FromUTF8(kGroupPlaces[g].name));
        book->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &BarHost::OnPageChanged, this);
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

wxWindow* BarHost::Content(BarSlot bar) const { return Pane(bar) ? Pane(bar)->Content() : nullptr; }

void BarHost::Toggle(BarSlot bar) {
    layout_.Toggle(bar);
    Sync();
}

void BarHost::Show(BarSlot bar) {
    layout_.Show(bar);
    Sync();
}

void BarHost::Hide(BarSlot bar) {
    layout_.Hide(bar);
    Sync();
}

void BarHost::Activate(BarSlot bar, bool focus) {
    layout_.Activate(bar);
    Sync();
    if (focus && Pane(bar)) Pane(bar)->Content()->SetFocus();
}

void BarHost::MoveToGroup(BarSlot bar, BarGroup group) {
    layout_.MoveToGroup(bar, group);
    Sync();
}

void BarHost::ApplyDefaultLayout() {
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
    return width + 8;  // the tab row's own margins
}

void BarHost::PlaceGroupsAsDefault() {
    for (int g = 0; g < kBarGroupCount; ++g) {
        // Wide enough for every tab caption of the group, so that none is cut.
        const wxSize size(std::max(kGroupPlaces[g].size.x, TabsWidth(g)), kGroupPlaces[g].size.y);
        wxAuiPaneInfo& info = manager_.GetPane(books_[g]);
        info.Dock()
            .Direction(kGroupPlaces[g].direction)
            .Layer(0)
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
    layout_ = *layout;
    Sync();
    return true;
}

void BarHost::Sync() {
    syncing_ = true;
    for (int g = 0; g < kBarGroupCount; ++g) {
        wxAuiNotebook* book = books_[g];
        const auto shown = layout_.ShownIn(static_cast<BarGroup>(g));
        // Rebuild the tabs only when they differ, so that a toggle elsewhere does not flicker.
        bool same = book->GetPageCount() == shown.size();
        for (std::size_t i = 0; same && i < shown.size(); ++i) same = book->GetPage(i) == Pane(shown[i]);
        if (!same) {
            while (book->GetPageCount() > 0) book->RemovePage(0);
            for (BarSlot bar : shown) {
                BarPane* pane = Pane(bar);
                if (pane->GetParent() != book) pane->Reparent(book);
                book->AddPage(pane, wxString::FromUTF8(BarTitle(bar)), false);
            }
        }
        // Hidden bars of this group stay out of sight.
        for (int b = 0; b < kBarSlotCount; ++b) {
            const auto bar = static_cast<BarSlot>(b);
            if (Pane(bar) && layout_.GroupOf(bar) == static_cast<BarGroup>(g) && !layout_.IsShown(bar)) {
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
    manager_.Update();
    syncing_ = false;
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
