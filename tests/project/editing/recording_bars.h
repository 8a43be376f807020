// Recording stand-ins for the bars, the main frame and the editing dialogs: every call lands in
// one journal as "<bar>.<operation>(<argument>)", so a test can check which bars were reached
// and in what order.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kovra/model/checks/restriction.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/input_check.h"

using Journal = std::vector<std::string>;

inline std::string Call(const std::string& bar, const std::string& op, const std::string& arg = {}) {
    return bar + "." + op + "(" + arg + ")";
}

// Ids and other numbers are written in decimal: bar "form", operation "AddObject" and 7 give
// "form.AddObject(7)".
inline std::string Call(const std::string& bar, const std::string& op, int arg) {
    return Call(bar, op, std::to_string(arg));
}

class RecordingBar {
public:
    RecordingBar(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

protected:
    // Can be const because only the reference is a member, not the journal behind it. That lets
    // const queries such as IsNameUsed leave an entry.
    void Note(const std::string& op, const std::string& arg = {}) const { journal_.push_back(Call(name_, op, arg)); }
    void Note(const std::string& op, int arg) const { journal_.push_back(Call(name_, op, arg)); }

private:
    // Not owned: the journal must outlive the bar. A test may clear it between steps, and the bars
    // go on writing to the same one.
    Journal& journal_;
    std::string name_;
};

// The clipboard operations every bar has.
template <class Base>
class RecordingClipboard : public Base, protected RecordingBar {
public:
    using RecordingBar::RecordingBar;
    // The inherited constructor passes its arguments to RecordingBar alone, so Base has to be
    // default-constructible.
    void Copy() override { Note("Copy"); }
    void Paste() override { Note("Paste"); }
    void Cut() override { Note("Cut"); }
};

class RecordingTree : public RecordingClipboard<ide::ProjectTreeBar> {
public:
    // Name and kind are parameters so that one class can stand for several tree bars, told apart
    // in the journal by name.
    RecordingTree(Journal& journal, std::string name, int kind) : RecordingClipboard(journal, std::move(name)), kind_(kind) {}
    int GetBarKind() const override { return kind_; }
    void UpdateParentBranch(int id) override { Note("UpdateParentBranch", id); }
    void UpdateNodeText(int id) override { Note("UpdateNodeText", id); }
    void RefreshNode(int id) override { Note("RefreshNode", id); }
    void SelectNode(int id) override { Note("SelectNode", id); }
    void DeleteNode(int id) override { Note("DeleteNode", id); }
    void Retag(const std::string& path) override { Note("Retag", path); }
    void ShowProjectTree() override { Note("ShowProjectTree"); }
    void RemoveProject() override { Note("RemoveProject"); }
    void Rebuild() override { Note("Rebuild"); }
    // Compares with the one name the test set and ignores the id, so an object asking about its
    // own name is told it is used as well.
    bool IsNameUsed(const std::string& name, int id) const override {
        Note("IsNameUsed", name);
        return name == usedName;
    }
    void FocusTreeControl() override { Note("FocusTreeControl"); }

    std::string usedName;

private:
    int kind_;
};

class RecordingFormDesigner : public RecordingClipboard<ide::FormDesignerBar> {
public:
    explicit RecordingFormDesigner(Journal& journal) : RecordingClipboard(journal, "form") {}
    void AddObject(int id) override { Note("AddObject", id); }
    void ShowObject(int id) override { Note("ShowObject", id); }
    // Set by the test alone; ShowObject and Clear leave an entry but do not change it.
    int ShownFormId() const override { return shownForm; }
    void RemoveAllTrackers() override { Note("RemoveAllTrackers"); }
    void RemoveTracker(int id) override { Note("RemoveTracker", id); }
    void SyncRects() override { Note("SyncRects"); }
    void Clear() override { Note("Clear"); }
    void Reload() override { Note("Reload"); }
    int Zoom() const override { return zoom; }
    // Kept as well as noted, so that Zoom gives back the new value.
    void SetZoom(int value) override {
        Note("SetZoom", value);
        zoom = value;
    }
    ui::Size GetGridSize() const override { return {8, 8}; }
    bool GetDrawGrid() const override { return true; }
    bool GetSnapToGrid() const override { return false; }
    // Integer division cuts towards zero: (13, 20) becomes (8, 16), and -3 becomes 0. It snaps
    // even though GetSnapToGrid says false, so a caller that skips that flag shows up in the
    // coordinates.
    ui::Point SnapPoint(int x, int y) const override { return {x / 8 * 8, y / 8 * 8}; }
    void InvalidateObject(int id) override { Note("InvalidateObject", id); }

    int shownForm = 0;
    int zoom = 2;
};

class RecordingMenuDesigner : public RecordingClipboard<ide::MenuDesignerBar> {
public:
    explicit RecordingMenuDesigner(Journal& journal) : RecordingClipboard(journal, "menu") {}
    void AddObject(int id) override { Note("AddObject", id); }
    void ShowObject(int id) override { Note("ShowObject", id); }
    // Both arguments share one entry, joined by a comma: "menu.ObjectRemoved(2001,1)".
    void ObjectRemoved(int id, int menuFlag) override { Note("ObjectRemoved", std::to_string(id) + "," + std::to_string(menuFlag)); }
    void Clear() override { Note("Clear"); }
    void Reload() override { Note("Reload"); }
};

class RecordingInspector : public RecordingClipboard<ide::PropertiesViewBar> {
public:
    explicit RecordingInspector(Journal& journal) : RecordingClipboard(journal, "insp") {}
    void RefreshProperties(int id) override { Note("RefreshProperties", id); }
    void UpdateRows() override { Note("UpdateRows"); }
    // Changes what Selected returns; ObjectRemoved and Clear do not, so a removed id stays
    // selected here until another is set.
    void SetObject(int id) override {
        Note("SetObject", id);
        selected = id;
    }
    void ObjectRemoved(int id) override { Note("ObjectRemoved", id); }
    // The entry is written before the hook runs, so whatever the hook causes comes after it in the
    // journal.
    void OnSourceFileChanged(const std::string& path) override {
        Note("OnSourceFileChanged", path);
        if (onSourceChanged) onSourceChanged();
    }
    void Clear() override { Note("Clear"); }
    int Selected() const override { return selected; }
    void PropertySet(int propId, int value) override { Note("PropertySet", std::to_string(propId) + "=" + std::to_string(value)); }
    // A value typed and not taken yet stands in pending, which takes it (true) or refuses it.
    bool HasPendingEdit() const override { return static_cast<bool>(pending); }
    // With nothing pending this succeeds without an entry. A refusal leaves the edit pending, so
    // it can be tried again; an accepted one is cleared only after the call, because clearing it
    // from within would destroy the function while it runs.
    bool TakePendingEdit() override {
        if (!pending) return true;
        Note("TakePendingEdit");
        if (!pending()) return false;
        pending = nullptr;
        return true;
    }
    // Discards the edit without running it, and leaves an entry even when none was pending.
    void DropPendingEdit() override {
        Note("DropPendingEdit");
        pending = nullptr;
    }
    void GiveKeysBackToPendingEdit() override { Note("GiveKeysBackToPendingEdit"); }
    bool HasGivenUpEdit() const override { return false; }
    void BringBackGivenUpEdit() override { Note("BringBackGivenUpEdit"); }

    int selected = 0;
    std::function<bool()> pending;
    std::function<void()> onSourceChanged;
};

class RecordingOutput : public RecordingClipboard<ide::ControlBar> {
public:
    explicit RecordingOutput(Journal& journal) : RecordingClipboard(journal, "output") {}
    int GetBarKind() const override { return ide::kOutputBar; }
};

class RecordingFrame : public ide::FrameLink, protected RecordingBar {
public:
    explicit RecordingFrame(Journal& journal) : RecordingBar(journal, "frame") {}
    void RunCommand(int command) override { Note("RunCommand", command); }
    void TagFile(int id) override { Note("TagFile", id); }
    void QuickParseFile(int id) override { Note("QuickParseFile", id); }
    // An exact text comparison with a single path: another spelling of the same file counts as not
    // open.
    bool IsSourceOpen(const std::string& path) const override { return path == openSource; }
    void GotoLine(const std::string& path, int line) override { Note("GotoLine", path + ":" + std::to_string(line)); }
    // The journal gets the path only; the text goes to appended, in the order of the calls.
    void AppendTextToSource(const std::string& path, const std::string& text) override {
        Note("AppendTextToSource", path);
        appended.push_back(text);
    }
    ide::ControlBar* GetFocusedBar() const override { return focused; }
    // A null bar is noted as -1. The call does not change focused, which the test sets itself.
    void FocusBar(ide::ControlBar* bar) override { Note("FocusBar", bar ? bar->GetBarKind() : -1); }
    void ShowDesignerInFront(int barKind) override { Note("ShowDesignerInFront", barKind); }

    std::string openSource;
    std::vector<std::string> appended;
    ide::ControlBar* focused = nullptr;
};

// The input box as the developer meets it: each scripted value is tried in turn against the
// box's pattern and check; a refusal is noted and the box stays open; when no value is left the
// developer cancels.
class ScriptedDialogs : public ide::EditDialogs {
public:
    std::optional<std::string> AskInput(const ide::InputBoxRequest& request) override {
        // Stored before any value is tried, so a box that ends in a cancel is counted too.
        requests.push_back(request);
        while (!inputs.empty()) {
            const std::string value = inputs.front();
            inputs.pop_front();
            // With allowEmpty an empty value is not accepted outright: it still has to pass the
            // pattern and the check below.
            if (value.empty() && !request.allowEmpty) {
                refusals.push_back("Please enter a non-empty value!");
                continue;
            }
            if (!CheckRestriction(value, request.restriction)) {
                refusals.push_back(request.restrictionHelp);
                continue;
            }
            std::string error;
            // The check is optional and runs last, so it sees only values that fit the pattern.
            // Each refused value adds exactly one reason, that of the first test it failed.
            if (request.check && !request.check->Check(value, error)) {
                refusals.push_back(error);
                continue;
            }
            return value;
        }
        // Also reached at once when nothing was scripted. Values left over after an accepted one
        // stay queued for the next box.
        return std::nullopt;
    }
    // Unlike the inputs, this answer is not used up: each request gets the same files until the
    // test changes them.
    std::optional<std::vector<std::string>> ChooseFilesToAdd(const ide::AddFilesRequest& request) override {
        fileRequests.push_back(request);
        return files;
    }

    std::deque<std::string> inputs;
    std::vector<ide::InputBoxRequest> requests;
    std::vector<std::string> refusals;
    std::optional<std::vector<std::string>> files;
    std::vector<ide::AddFilesRequest> fileRequests;
};
