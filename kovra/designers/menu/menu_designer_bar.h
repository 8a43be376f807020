// The "Menu Designer" bar's content: one menu bar with every menu open; menus and items are
// selected and dragged, items move between menus, and the context menu inserts items.
#pragma once

#include "kovra/designers/form/control_tracker.h"

#include "kovra/designers/form/tracker_window.h"
#include "kovra/project/gui/object_clipboard.h"
#include "kovra/project/services/bar_interfaces.h"

namespace designers {

class CMenuDesignerBar : public TrackerWindow, public ide::MenuDesignerBar {
public:
    explicit CMenuDesignerBar(wxWindow* parent);

    // ide::MenuDesignerBar.
    void AddObject(int id) override;
    void ShowObject(int id) override { ShowObjectOf(id); }
    void ObjectRemoved(int id, int menuFlag) override;
    void Clear() override;
    void Reload() override;

    // ide::ControlBar.
    void Copy() override;
    void Paste() override;
    void Cut() override;
    bool CanPaste() const override;
    bool CanCopy() const override { return !Tracker().Selection().empty(); }
    std::vector<int> SelectedIds() const override { return Tracker().SelectedIds(); }
    void SelectIds(const std::vector<int>& ids) override { SelectTrackedIds(Tracker(), ids); }

    bool ShowObjectOf(int id);
    int ShownBarId() const { return barId_ > 0 ? barId_ : 0; }

    int ViewZoom() const override;
    FormPoints ToForm(const wxPoint& point) const override;

    // Carries out a context-menu command on the object of that id, at that form point.
    void RunContextCommand(int command, int objectId, const ui::Point& point) override;

protected:
    PaintRequest MakePaintRequest(int width, int height) const override;
    bool DragsFrame() const override { return false; }
    void DragFinished(const DragOutcome& outcome) override;
    void ArrowKey(int, int) override {}
    void DeleteKey() override;

private:
    void LayOutAgain(ui::Defined& bar);
    // Lays the bar out and shows its trackers, nothing selected.
    bool ShowBar(ui::IDrawable& bar);
    void ShowBarKeepingSelection(ui::IDrawable& bar);

    ClipboardAnswer pasteAnswer_;
    int barId_ = 0;  // -1: none, and the next show rebuilds
};

}  // namespace designers
