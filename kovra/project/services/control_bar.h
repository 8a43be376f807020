// What every docking bar of the IDE offers the project service: its kind, and the clipboard
// operations through which the Edit commands and the dispatcher reach the bar that has the
// focus. The window class of each bar implements this interface; the service never sees the
// window itself.
#pragma once

namespace ide {

// Bar kinds. The same numbers name the sender of a change notification, which then skips the
// bar of that kind; the forms drop-down and the project service send without having a bar.
enum BarKind : int {
    kResourceTreeBar = 0,
    kSourceTreeBar = 1,
    kFormsDropDown = 3,
    kFormDesignerBar = 4,
    kProjectService = 6,
    kInspectionBar = 7,
    kMenuDesignerBar = 8,
    kOutputBar = 9,
};

// One more than the highest kind: the size of a table indexed by kind.
inline constexpr int kBarKindCount = 10;

class ControlBar {
public:
    virtual ~ControlBar() = default;

    virtual int GetBarKind() const = 0;
    // A bar that has nothing to copy or paste keeps these defaults.
    virtual void Copy() {}
    virtual void Paste() {}
    virtual void Cut() {}
    virtual bool CanPaste() const { return false; }
    virtual bool CanCopy() const { return false; }
};

}  // namespace ide
