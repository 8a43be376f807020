// The Inspection bar: the properties and events of one model object in a grid, by category or
// alphabetically. It keeps only the object's id. Edits are checked, written, recorded as one
// undo step and announced; the grid is rebuilt or refreshed only after its own change events.
#pragma once

#include <wx/panel.h>

#include "kovra/project/services/bar_interfaces.h"
#include "kovra/workbench/frame/command_ids.h"

class wxPropertyGridEvent;
class wxAuiToolBar;

namespace ui {
class Defined;
}

namespace designers {

class CPropertiesList;
class CRowDescription;

inline constexpr int kCmdSortCategorized = workbench::cmd::kSortCategorized;
inline constexpr int kCmdSortAlphabetic = workbench::cmd::kSortAlphabetic;

class CPropertiesViewBar : public wxPanel, public ide::PropertiesViewBar {
public:
    explicit CPropertiesViewBar(wxWindow* parent);

    CPropertiesList& Grid() const { return *grid_; }
    CRowDescription& Description() const { return *description_; }
    int GetObjectId() const;
    bool IsAlphabetic() const { return alphabetic_; }
    void SetAlphabetic(bool alphabetic);

    // ide::PropertiesViewBar.
    void RefreshProperties(int id) override;
    void UpdateRows() override;
    void SetObject(int id) override;
    void ObjectRemoved(int id) override;
    void OnSourceFileChanged(const std::string& path) override;
    void Clear() override;
    int Selected() const override { return GetObjectId(); }
    void PropertySet(int propId, int value) override;
    bool HasPendingEdit() const override;
    bool TakePendingEdit() override;
    void DropPendingEdit() override;
    void GiveKeysBackToPendingEdit() override;
    bool HasGivenUpEdit() const override;
    void BringBackGivenUpEdit() override;

    // Rebuilds the grid from the inspected object.
    void OnShowProperties();
    void UpdateEventRows();

private:
    ui::Defined* Inspected() const;
    const ui::Defined* SourceFileOf(const ui::Defined& object) const;
    void OnShowEvents(ui::Defined& object);
    void ForgetVanishedObject();

    void OnChanging(wxPropertyGridEvent& event);
    void OnChanged(wxPropertyGridEvent& event);
    void OnDoubleClick(wxPropertyGridEvent& event);
    void OnRightClick(wxPropertyGridEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnSelected(wxPropertyGridEvent& event);
    void OnLongTextDoubleClick(wxMouseEvent& event);
    void DescribeSelection();
    // The input box for a long text row; the accepted text goes through the edit road.
    void EditLongText(int propId);

    wxAuiToolBar* toolBar_;
    CPropertiesList* grid_;
    CRowDescription* description_;
    bool alphabetic_ = false;
    bool refreshPending_ = false;
};

}  // namespace designers
