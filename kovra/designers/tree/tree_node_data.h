// What a project-tree item carries: the id of its model object, or, for a symbol found in a
// source file, the symbol's line. The kind is stored, never guessed from the item's image, so a
// line number is never taken for an object id.
#pragma once

#include <wx/treebase.h>

namespace designers {

enum class TreeNodeKind { Object, Symbol };

class TreeNodeData : public wxTreeItemData {
public:
    static TreeNodeData* ForObject(int id) { return new TreeNodeData(TreeNodeKind::Object, id, 0); }
    static TreeNodeData* ForSymbol(int line) { return new TreeNodeData(TreeNodeKind::Symbol, 0, line); }

    TreeNodeKind Kind() const { return kind_; }
    bool IsSymbol() const { return kind_ == TreeNodeKind::Symbol; }
    int ObjectId() const { return id_; }
    int Line() const { return line_; }

private:
    TreeNodeData(TreeNodeKind kind, int id, int line) : kind_(kind), id_(id), line_(line) {}
    TreeNodeKind kind_;
    int id_;
    int line_;
};

}  // namespace designers
