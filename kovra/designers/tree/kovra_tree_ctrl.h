// The tree view of one project tree (resources or files). Each item mirrors one model object and
// carries only its id (or a symbol's line); every operation looks the object up again. Clicks,
// keys and context commands become selection notifications and dispatcher actions.
#pragma once

#include <functional>
#include <string>

#include <wx/treectrl.h>

#include "kovra/designers/tree/expand_memory.h"
#include "kovra/designers/tree/tree_node_data.h"

class wxMenu;

namespace ui {
class Defined;
}

namespace designers {

class CKovraTreeCtrl : public wxTreeCtrl {
public:
    // Picks a command of a context menu shown at a point of the tree; wxID_NONE for none. The
    // default shows the menu and waits for the choice; tests script it.
    using MenuChooser = std::function<int(wxWindow* owner, wxMenu& menu, const wxPoint& at)>;

    CKovraTreeCtrl(wxWindow* parent, wxWindowID id, int barKind);

    int BarKind() const { return barKind_; }

    // By object id; each takes the first item in walk order whose object has that id.
    wxTreeItemId InsertNode(ui::Defined* object, const wxTreeItemId& parent);
    bool DeleteNode(int id);
    bool UpdateNode(int id);
    bool UpdateBranch(int id);
    bool UpdateNodeText(int id);
    wxTreeItemId FindNode(int id) const;
    bool SelectNode(int id);
    std::string GetNodeText(int id) const;
    int GetSelectedObjectId() const;
    void RefillBranch(const wxTreeItemId& item, ui::Defined* object);

    // Whole tree.
    void ShowTree(int id, bool withSelf);
    void DeleteAllNodes();
    void SaveExpandState();
    void RestoreExpandState();
    // Forgets every remembered state, that of deleted branches too (the project is closed).
    void ForgetExpandState() { expandMemory_.ClearAll(); }
    void ExpandToDepth(const wxTreeItemId& item, bool expand, int depth);
    void ExpandBranch(const wxTreeItemId& item, bool expand);

    // Source files and their symbols: the branch of the file at the path shows its symbols again
    // (parsed already); the file of the item is parsed and its branch filled again.
    void Retag(const std::string& path);
    void RetagItem(const wxTreeItemId& item);
    wxTreeItemId FindSourceFileNode(const std::string& path) const;
    void GotoSymbol(const wxTreeItemId& item);

    // Every item in pre-order (an item, its subtree, then its next sibling); with under, only
    // the items below that one.
    void Walk(const std::function<bool(const wxTreeItemId&)>& visit, const wxTreeItemId& under = wxTreeItemId()) const;
    // The object of an object item; null for a symbol item or a stale one.
    ui::Defined* ObjectOf(const wxTreeItemId& item) const;
    bool IsSymbolItem(const wxTreeItemId& item) const;

    // Shows the context menu of the item (selecting it) and carries out the chosen command.
    void ShowContextMenu(const wxTreeItemId& item, const wxPoint& at);
    // The command of a context menu on the selected object item, placing new controls at 20,20.
    void RunContextCommand(int commandId);
    void SetMenuChooser(MenuChooser chooser) { chooser_ = std::move(chooser); }

private:
    const TreeNodeData* DataOf(const wxTreeItemId& item) const;
    // The object id the item carries; 0 for a symbol item.
    int ItemObjectId(const wxTreeItemId& item) const;
    void SelectQuietly(const wxTreeItemId& item);

    // The inspector shows the selected object (when it shows another one).
    void ShowSelectionInInspector();

    void OnSelChanged(wxTreeEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnItemMenu(wxTreeEvent& event);

    int barKind_;
    bool quiet_ = false;
    bool keyboardMove_ = false;
    ExpandMemory expandMemory_;
    MenuChooser chooser_;
};

}  // namespace designers
