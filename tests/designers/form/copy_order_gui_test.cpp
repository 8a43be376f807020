// The real main frame with the sample project: controls copied in the form designer with Ctrl+C
// go to the clipboard in the form's order, and Ctrl+V pastes them in that order, however they
// were selected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/uiaction.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/form/form_designer_bar.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/gui/object_clipboard.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_dispatch.h"
#include "tests/designers/form/form_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using CopyOrder = frametest::FrameTest;

// The pointers are borrowed from the form and hold only as long as it keeps these children.
std::vector<const ui::Defined*> ChildrenOf(const ui::Defined& form) {
    std::vector<const ui::Defined*> children;
    for (const auto& child : form.Children()) children.push_back(child.get());
    return children;
}

// Compared in place of names, since a copy pasted beside its original cannot keep the original's
// name.
std::string TextOf(const ui::Defined& object) { return object.GetProp(ui::kPropText).ToString(); }

// Runs copy and paste twice on the same form, with two ways of selecting. The three originals stay
// in place, so the form grows from 3 to 6 and then to 9 children.
TEST_F(CopyOrder, CopiedControlsArePastedInTheFormsOrderHoweverTheyWereSelected) {
    designers::RegisterDesignerBars();
    workbench::CMainFrame& main = MakeFrame();
    main.Raise();
    MakeSample();
    auto* designer = dynamic_cast<designers::CFormDesignerBar*>(ide::bars::FormDesigner());
    ASSERT_NE(designer, nullptr);
    int formId = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("mainForm", &formId));
    // A reference to the live form: its children are read again after each paste.
    const ui::Defined& form = *studio->GetPtr(formId);
    // A third control, added as the toolbox adds one, below the sample's label and button.
    ASSERT_NE(IdeDispatch(ide::kFormDesignerBar, kActionAddLabel, formId, 10, 80), 0);
    // Recorded once, before the first paste, because both cases select and compare against these
    // three and not against the copies added later.
    const std::vector<const ui::Defined*> originals = ChildrenOf(form);
    ASSERT_EQ(originals.size(), 3u);
    std::vector<std::string> texts;
    std::vector<std::string> names;
    for (const ui::Defined* c : originals) {
        texts.push_back(TextOf(*c));
        names.push_back(c->GetProp(ui::kPropName).ToString());
    }
    designer->ShowObject(formId);
    wxUIActionSimulator sim;

    // The order of the cases matters. Select All must run while the form holds just the three
    // originals; after a paste it would pick up the copies too, and the wait for three selected
    // ids would fail.
    const struct {
        const char* how;
        bool selectAll;
    } cases[] = {{"Select All (Ctrl+A), which picks the top control first", true},
                 {"clicks from the last control to the first, Shift held for the others", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The simulated keys go to the window with the focus, so the test waits until the designer
        // really has it.
        designer->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == designer; }));
        if (c.selectAll) {
            sim.Char('A', wxMOD_CONTROL);
        } else {
            // Counts down through 2, 1 and 0; testing before decrementing keeps the unsigned index
            // from wrapping. The click on the last control comes without Shift and starts a new
            // selection, dropping the copies selected by the previous paste, and the next two
            // extend it.
            for (std::size_t i = originals.size(); i-- > 0;) {
                const ui::Defined& o = *originals[i];
                if (i + 1 < originals.size()) sim.KeyDown(WXK_SHIFT);
                // Two units inside the control's top left corner, turned from form to screen
                // coordinates.
                guitest::ClickAt(formtest::ScreenOf(*designer, o.GetProp(ui::kPropX).GetInt() + 2, o.GetProp(ui::kPropY).GetInt() + 2));
                if (i + 1 < originals.size()) sim.KeyUp(WXK_SHIFT);
            }
        }
        ASSERT_TRUE(guitest::WaitFor([&] { return designer->SelectedIds().size() == originals.size(); }))
            << designer->SelectedIds().size();
        // The count before pasting also serves as the index of the first pasted child, as new
        // children are added at the end.
        const std::size_t before = form.Children().size();
        sim.Char('C', wxMOD_CONTROL);
        // The clipboard text holds the controls in the form's order.
        ASSERT_TRUE(guitest::WaitFor([&] {
            // Waits for the first and the last name, so that the comparison below does not start
            // on a text lacking either.
            const std::string text = CObjectClipboard::GetText();
            return text.find(names.back()) != std::string::npos && text.find(names.front()) != std::string::npos;
        }));
        const std::string text = CObjectClipboard::GetText();
        // Compares where neighbouring names first occur in the text; a rising offset from each to
        // the next proves the order of all three.
        for (std::size_t i = 1; i < names.size(); ++i)
            EXPECT_LT(text.find(names[i - 1]), text.find(names[i])) << names[i - 1] << " before " << names[i];
        sim.Char('V', wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return form.Children().size() == before + originals.size(); }));
        // The pasted controls follow each other in the originals' order, in the form and in the
        // designer's selection.
        const std::vector<const ui::Defined*> now = ChildrenOf(form);
        std::vector<std::string> pasted;
        std::vector<int> pastedIds;
        for (std::size_t i = before; i < now.size(); ++i) {
            pasted.push_back(TextOf(*now[i]));
            pastedIds.push_back(now[i]->Id());
        }
        EXPECT_EQ(pasted, texts);
        // The vectors are compared element by element, so the selection must have the right order
        // as well as the right members.
        EXPECT_EQ(designer->SelectedIds(), pastedIds);
    }
}

}  // namespace
