// The "Form Designer" bar's content: one Palm form with its controls, magnified by the zoom,
// with the grid of dots; selection, drags, keys, the context menu and the toolbox drop.
#pragma once

#include "kovra/designers/form/control_tracker.h"

#include "kovra/designers/form/grid_snap.h"
#include "kovra/designers/form/tracker_window.h"
#include "kovra/project/gui/object_clipboard.h"
#include "kovra/project/services/bar_interfaces.h"
#include "kovra/workbench/options/options_observers.h"

namespace designers {

class CFormDesignerBar : public TrackerWindow, public ide::FormDesignerBar {
public:
    explicit CFormDesignerBar(wxWindow* parent);
    ~CFormDesignerBar() override;

    // ide::FormDesignerBar.
    void AddObject(int id) override;
    void ShowObject(int id) override { ShowObjectOf(id); }
    int ShownFormId() const override { return formId_ > 0 ? formId_ : 0; }
    void RemoveAllTrackers() override { Clear(); }
    void RemoveTracker(int id) override { Tracker().RemoveObject(id); }
    void SyncRects() override;
    void Clear() override;
    void Reload() override;
    int Zoom() const override { return zoom_; }
    void SetZoom(int zoom) override;
    ui::Size GetGridSize() const override { return {grid_.cellWidth, grid_.cellHeight}; }
    bool GetDrawGrid() const override { return grid_.drawGrid; }
    bool GetSnapToGrid() const override { return grid_.snapToGrid; }
    ui::Point SnapPoint(int x, int y) const override { return designers::SnapPoint(grid_, x, y); }
    void InvalidateObject(int id) override;

    // ide::ControlBar.
    void Copy() override;
    void Paste() override;
    void Cut() override;
    bool CanPaste() const override;
    bool CanCopy() const override { return !Tracker().Selection().empty(); }
    void PasteInto(int formId) override;

    bool ShowObjectOf(int id);
    void SelectAll() override { Tracker().SelectAll(); }
    std::vector<int> SelectedIds() const override { return Tracker().SelectedIds(); }
    void SelectIds(const std::vector<int>& ids) override { SelectTrackedIds(Tracker(), ids); }
    void SetGridSize(int width, int height);
    void SetDrawGrid(bool on);
    void SetSnapToGrid(bool on);
    // Grid options from the project service's options (at start-up and after the options dialog).
    void ReadGridOptions() override;
    // The grid as the options dialog applied it.
    void ApplyGridOptions(const workbench::GridOptions& options);
    void DropToolboxControl(const ui::Point& point);

    int ViewZoom() const override { return zoom_; }
    FormPoints ToForm(const wxPoint& point) const override;

    // Carries out a context-menu command on the object of that id, at that form point.
    void RunContextCommand(int command, int objectId, const ui::Point& point) override;

protected:
    PaintRequest MakePaintRequest(int width, int height) const override;
    ui::Size ContentSize() const override;
    bool PressHook(const FormPoints& point) override;
    void DragFinished(const DragOutcome& outcome) override;
    void ArrowKey(int dx, int dy) override;
    void DeleteKey() override;
    const wxCursor* OverrideCursor() const override;
    bool AlignsSelection() const override { return true; }

private:
    // Shows the form's trackers, nothing selected; false when the id names no form.
    bool ShowForm(int formId);
    // Every control's tracker is kept inside the form.
    void KeepControlsOnForm();

    ClipboardAnswer pasteAnswer_;
    int zoom_ = 1;
    GridSettings grid_;
    int formId_ = 0;  // -1: none, and the next show rebuilds
    workbench::OptionsObserverToken optionsObserver_;
};

}  // namespace designers
