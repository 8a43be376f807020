// What the project service needs of the main frame beyond the bars: its commands, the parse of
// a file's functions, the source editors and the keyboard focus among the bars.
#pragma once

#include <string>

namespace ide {

class ControlBar;

// Frame commands the service runs.
inline constexpr int kCmdActivateMenuDesigner = 268;
inline constexpr int kCmdActivateFormDesigner = 35038;

class FrameLink {
public:
    virtual ~FrameLink() = default;

    // Runs a command of the frame (show and activate a bar).
    virtual void RunCommand(int command) = 0;
    // Parses the functions of the file node of that id, before returning.
    virtual void TagFile(int fileId) = 0;
    // The quick parse of the file node of that id, for the function list.
    virtual void QuickParseFile(int fileId) = 0;
    // Whether an editor shows the file.
    virtual bool IsSourceOpen(const std::string& path) const = 0;
    // Puts the caret at the start of the line (1-based) in the editor of the file (opened before).
    virtual void GotoLine(const std::string& path, int line) = 0;
    // Appends the text at the end of the editor of the file (opened before); not saved.
    virtual void AppendTextToSource(const std::string& path, const std::string& text) = 0;
    // The bar that holds the keyboard focus; null when none.
    virtual ControlBar* GetFocusedBar() const = 0;
    // Gives the keyboard focus to the bar.
    virtual void FocusBar(ControlBar* bar) = 0;
    // Puts the designer of that bar kind (the form or the menu designer) in front of the tab group
    // it shares with the other designer, leaving the keyboard focus where it is. Nothing when the
    // two are not tabs of one shown group.
    virtual void ShowDesignerInFront(int barKind) = 0;
};

}  // namespace ide
