// The Window menu: the open editors (the active one checked), chosen to activate them, and the
// Windows dialog; the Help menu's Keyboard Map.
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/menu.h>

#include "kovra/workbench/frame/command_descriptions.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/editor_book.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/keyboard_map_dialog.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/windows_dialog.h"

namespace workbench {
namespace {

// The editors' entries at the menu's top, then a separator.
void FillWindowMenu(CMainFrame& frame, wxMenu& menu, const std::vector<ListedEntry>& entries) {
    while (menu.GetMenuItemCount() > 0) {
        wxMenuItem* first = menu.FindItemByPosition(0);
        const int command = frame.CommandOf(first->GetId());
        if (!first->IsSeparator() && (command < cmd::kWindowFirst || command > cmd::kWindowLast)) break;
        menu.Destroy(first);
    }
    const int active = frame.DocumentBook()->GetSelection();
    for (size_t i = 0; i < entries.size(); ++i) {
        const int command = entries[i].command;
        wxMenuItem* item = menu.Insert(i, frame.WxIdOf(command), wxString::FromUTF8(entries[i].text), CommandDescription(command), entries[i].kind);
        item->Check(static_cast<int>(i) == active);
    }
    if (!entries.empty()) menu.InsertSeparator(entries.size());
}

}  // namespace

std::vector<ListedEntry> OpenEditorEntries(CMainFrame& frame) {
    wxAuiNotebook* book = frame.DocumentBook();
    const size_t count = std::min<size_t>(book->GetPageCount(), cmd::kWindowLast - cmd::kWindowFirst + 1);
    std::vector<ListedEntry> entries;
    // Numbered as their mnemonics.
    for (size_t i = 0; i < count; ++i)
        entries.push_back({cmd::kWindowFirst + static_cast<int>(i),
                           wxString::Format("&%d %s", static_cast<int>(i + 1), book->GetPageText(i)).utf8_string(), wxITEM_CHECK});
    return entries;
}

void CMainFrame::RefreshWindowMenu() {
    if (!windowMenu_) return;
    std::vector<ListedEntry> entries = EntriesOf(MenuList::OpenEditors);
    if (entries == windowEntries_) return;
    FillWindowMenu(*this, *windowMenu_, entries);
    windowEntries_ = std::move(entries);
}

void AddWindowCommands(CMainFrame& frame) {
    for (int command = cmd::kWindowFirst; command <= cmd::kWindowLast; ++command) {
        const size_t index = static_cast<size_t>(command - cmd::kWindowFirst);
        frame.AddCommand(command, [&frame, index] {
            wxAuiNotebook* book = frame.DocumentBook();
            if (index < book->GetPageCount()) book->SetSelection(index);
        }, [&frame, index](wxUpdateUIEvent& event) { event.Check(frame.DocumentBook()->GetSelection() == static_cast<int>(index)); });
    }
    frame.AddCommand(cmd::kWindowsDialog, [&frame] {
        WindowsDialog dialog(frame);
        dialog.ShowModal();
    });
    frame.AddCommand(cmd::kKeyboardMap, [&frame] {
        KeyboardMapDialog dialog(&frame, GatherKeyboardMap(frame));
        dialog.ShowModal();
    });
    // The toolkit sizes a menu before it tells that the menu opens, so the entries follow the
    // editors while the menu is closed: when the book says its list may have changed, and the
    // list or a title did.
    frame.EditorArea().Bind(EVT_EDITORS_CHANGED, [&frame](wxCommandEvent& event) {
        event.Skip();
        frame.RefreshWindowMenu();
    });
}

}  // namespace workbench
