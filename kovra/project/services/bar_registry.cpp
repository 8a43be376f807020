#include "kovra/project/services/bar_registry.h"

#include <array>

namespace ide {
namespace {

class SilentFrame : public FrameLink {
public:
    void RunCommand(int) override {}
    void TagFile(int) override {}
    void QuickParseFile(int) override {}
    bool IsSourceOpen(const std::string&) const override { return false; }
    void GotoLine(const std::string&, int) override {}
    void AppendTextToSource(const std::string&, const std::string&) override {}
    ControlBar* GetFocusedBar() const override { return nullptr; }
    void FocusBar(ControlBar*) override {}
    void ShowDesignerInFront(int) override {}
};

class CancellingDialogs : public EditDialogs {
public:
    std::optional<std::string> AskInput(const InputBoxRequest&) override { return std::nullopt; }
    std::optional<std::vector<std::string>> ChooseFilesToAdd(const AddFilesRequest&) override { return std::nullopt; }
};

// UI thread only, like every caller of the registry.
struct Registry {
    std::array<ControlBar*, kBarKindCount> byKind{};
    FrameLink* frame = nullptr;
    EditDialogs* dialogs = nullptr;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

bool ValidKind(int kind) { return kind >= 0 && kind < kBarKindCount; }

template <class Bar>
Bar* Typed(int kind) {
    // A bar registered under this kind but of another class gives null, the same answer as an
    // empty slot.
    return dynamic_cast<Bar*>(bars::OfKind(kind));
}

}  // namespace

namespace bars {

void Register(ControlBar* bar) {
    // The kind is used as an array index, so only 0 to 9 pass; a kind of -1 or 10 leaves the table
    // as it was.
    if (!bar || !ValidKind(bar->GetBarKind())) return;
    TheRegistry().byKind[bar->GetBarKind()] = bar;
}

void Unregister(ControlBar* bar) {
    if (!bar) return;
    // Compares pointers and does not ask the bar for its kind, so a bar that was replaced earlier
    // cannot clear the slot of its successor.
    for (ControlBar*& registered : TheRegistry().byKind)
        if (registered == bar) registered = nullptr;
}

ControlBar* OfKind(int kind) { return ValidKind(kind) ? TheRegistry().byKind[kind] : nullptr; }

ProjectTreeBar* ResourceTree() { return Typed<ProjectTreeBar>(kResourceTreeBar); }
ProjectTreeBar* SourceTree() { return Typed<ProjectTreeBar>(kSourceTreeBar); }
FormDesignerBar* FormDesigner() { return Typed<FormDesignerBar>(kFormDesignerBar); }
MenuDesignerBar* MenuDesigner() { return Typed<MenuDesignerBar>(kMenuDesignerBar); }
PropertiesViewBar* Inspector() { return Typed<PropertiesViewBar>(kInspectionBar); }

}  // namespace bars

void SetFrameLink(FrameLink* frame) { TheRegistry().frame = frame; }

FrameLink& Frame() {
    static SilentFrame silent;
    FrameLink* frame = TheRegistry().frame;
    return frame ? *frame : silent;
}

void SetEditDialogs(EditDialogs* dialogs) { TheRegistry().dialogs = dialogs; }

EditDialogs& Dialogs() {
    static CancellingDialogs cancelling;
    EditDialogs* dialogs = TheRegistry().dialogs;
    return dialogs ? *dialogs : cancelling;
}

void ClearRegistry() { TheRegistry() = Registry{}; }

}  // namespace ide
