/*
 * Checks what the interface classes add to model objects: moving among siblings, editor commands,
 * rectangles, resize choices and symbols of source files. Drawn objects store absolute
 * coordinates, and parent-relative values are worked out from them on request, so several tests
 * follow one control through both forms. Box serves as the drawable, with a default size of 40 by
 * 12. The last test puts coordinates at the limits of int, where results stop at the limit instead
 * of wrapping round.
 */
#include "kovra/model/core/interfaces.h"

#include <limits>

#include <gtest/gtest.h>

#include "kovra/model/core/symbol.h"
#include "test_classes.h"

namespace {

using coretest::Box;

std::vector<int> ChildIds(const ui::Defined& parent) {
    std::vector<int> ids;
    for (const auto& child : parent.Children()) ids.push_back(child->Id());
    return ids;
}

// A parent with three movable children of ids 1, 2, 3.
struct Siblings {
    ui::Defined parent;
    Box* child[3];
    Siblings() {
        for (int i = 0; i < 3; ++i) {
            auto box = std::make_unique<Box>();
            box->SetId(i + 1);
            // The raw pointer is taken before the move gives the box to parent. It stays usable as
            // long as the struct lives, since reordering keeps the objects themselves.
            child[i] = box.get();
            parent.AddChild(std::move(box));
        }
    }
};

TEST(Interactable, MoveUpAndDown) {
    Siblings s;
    // The first child cannot go further up nor the last further down, so both calls leave the
    // order alone.
    s.child[0]->MoveUp();
    s.child[2]->MoveDown();
    EXPECT_EQ(ChildIds(s.parent), (std::vector<int>{1, 2, 3}));
    s.child[1]->MoveUp();
    EXPECT_EQ(ChildIds(s.parent), (std::vector<int>{2, 1, 3}));
    // Two steps down take child 2 from 2, 1, 3 through 1, 2, 3 to 1, 3, 2.
    s.child[1]->MoveDown();
    s.child[1]->MoveDown();
    EXPECT_EQ(ChildIds(s.parent), (std::vector<int>{1, 3, 2}));
    Box lone;
    lone.MoveUp();  // no parent: nothing happens
}

TEST(Interactable, EditableNodeCommands) {
    struct Copyable : Box {
        // Called in this class's own constructor, where virtual calls already reach the CanCopy
        // below. From Box's constructor the override would not be seen.
        Copyable() { AddEditableNodeCommands(); }
        bool CanCopy() const override { return true; }
    } node;
    std::vector<int> actions;
    for (const auto& c : node.Commands()) actions.push_back(c.commandId);
    // The 0 in the middle is the separator between the two move commands and Copy with Delete.
    EXPECT_EQ(actions, (std::vector<int>{20025, 20026, 0, 20033, 20001}));
    EXPECT_EQ(node.Commands()[0].text, "Move Up");
    EXPECT_EQ(node.Commands()[2].flags, ui::MenuCommand::kSeparator);
    EXPECT_EQ(node.Commands()[3].text, "Copy");
    EXPECT_EQ(node.Commands()[4].text, "Delete");
}

TEST(IDrawable, RectsAndParentRelativeCoordinates) {
    Box form;
    form.SetRect({10, 20, 170, 180});
    auto* control = dynamic_cast<Box*>(form.AddChild(std::make_unique<Box>()));
    control->SetRect({15, 30, 55, 42});
    EXPECT_EQ(control->GetRect(), (ui::Rect{15, 30, 55, 42}));
    // The form's corner is at (10, 20), so X gives 15 - 10 = 5 and Y gives 30 - 20 = 10. The
    // width, 55 - 15 = 40, does not depend on the parent.
    EXPECT_EQ(ui::GetParentRelativeCoord(control, ui::kPropX), 5);
    EXPECT_EQ(ui::GetParentRelativeCoord(control, ui::kPropY), 10);
    EXPECT_EQ(ui::GetParentRelativeCoord(control, ui::kPropW), 40);
    // Setting adds the parent's corner back: 7 + 10 is stored as 17. A width is stored unchanged,
    // and the right edge follows from it as 17 + 7 = 24.
    ui::SetParentRelativeCoord(control, ui::kPropX, 7);
    EXPECT_EQ(control->GetProp(ui::kPropX).GetInt(), 17);
    ui::SetParentRelativeCoord(control, ui::kPropW, 7);
    EXPECT_EQ(control->GetProp(ui::kPropW).GetInt(), 7);
    EXPECT_EQ(ui::ParentRelativeRect(control), (ui::Rect{7, 10, 14, 22}));
    EXPECT_EQ(ui::AbsoluteRect(control), (ui::Rect{17, 30, 24, 42}));
    // A null drawable gives an empty rectangle.
    EXPECT_EQ(ui::AbsoluteRect(nullptr), ui::Rect{});
    EXPECT_EQ(ui::ParentRelativeRect(&form), (ui::Rect{10, 20, 170, 180}));  // no parent counts as 0
    control->ResetRect();
    // The reset goes to the origin with DefaultSize, not to the parent's corner.
    EXPECT_EQ(control->GetRect(), (ui::Rect{0, 0, 40, 12}));
}

TEST(IDrawable, CentreOrderOfMenuItems) {
    Box a, b;
    a.SetRect({0, 10, 20, 20});
    b.SetRect({0, 10, 60, 20});
    EXPECT_FALSE(ui::CentreLess(&a, &b));  // same height: vertical centres only
    EXPECT_FALSE(ui::CentreLess(&b, &a));
    // The vertical centre of b is now 35 against 15 for a, so a comes first.
    b.SetRect({0, 30, 10, 40});
    EXPECT_TRUE(ui::CentreLess(&a, &b));
}

TEST(IResizeable, ChoicesAndHiddenBits) {
    struct Resizing : ui::IResizeable {} r;
    const ui::prop& x = r.GetProp(ui::kPropXResize);
    EXPECT_EQ(x.Attributes(), 0x48);
    ASSERT_EQ(x.Choices().size(), 3u);
    EXPECT_EQ(x.Choices()[1].name, "Attach right");
    EXPECT_EQ(r.GetProp(ui::kPropYResize).Choices()[1].name, "Attach bottom");
    EXPECT_EQ(x.Name(), "XResize");
}

TEST(ShortcutText, Table) {
    EXPECT_TRUE(ui::HasShortcutText("N"));
    EXPECT_FALSE(ui::HasShortcutText(""));
    // A leading space counts as no shortcut, just like empty text.
    EXPECT_FALSE(ui::HasShortcutText(" N"));
}

TEST(IDrawable, MoveDrawnChildrenTakesDescendantsAlong) {
    Box form;
    form.SetRect({10, 20, 170, 180});
    auto* group = dynamic_cast<Box*>(form.AddChild(std::make_unique<Box>()));
    group->SetRect({15, 30, 55, 42});
    auto* inner = dynamic_cast<Box*>(group->AddChild(std::make_unique<Box>()));
    inner->SetRect({16, 31, 20, 35});
    ui::Defined* plain = form.AddChild(std::make_unique<ui::Defined>());
    plain->AddProp(ui::kPropX, ui::prop(3), 0);  // not drawn: stays where it is
    // Coordinates are absolute, so a shift has to be applied at every depth: group goes from (15,
    // 30) to (20, 23) and inner from (16, 31) to (21, 24). The form passed in stays where it is.
    ui::MoveDrawnChildren(form, 5, -7);
    EXPECT_EQ(form.GetRect(), (ui::Rect{10, 20, 170, 180}));
    EXPECT_EQ(group->GetRect(), (ui::Rect{20, 23, 60, 35}));
    EXPECT_EQ(inner->GetRect(), (ui::Rect{21, 24, 25, 28}));
    EXPECT_EQ(plain->GetProp(ui::kPropX).GetInt(), 3);
    // Moving the group through the inspector's relative X moves its child by the same amount.
    ui::SetParentRelativeCoord(group, ui::kPropX, 0);
    // Relative 0 is the form's left edge at 10, a shift of -10 from 20, and inner goes along from
    // 21 to 11. Its right edges show that the widths are kept.
    EXPECT_EQ(group->GetRect(), (ui::Rect{10, 23, 50, 35}));
    EXPECT_EQ(inner->GetRect(), (ui::Rect{11, 24, 15, 28}));
}

TEST(Symbol, FindSymbolMatchesQualifierNameAndKindExactly) {
    ui::Defined file;
    file.AddChild(std::make_unique<ui::Symbol>("mainForm", "onopen", ui::kSymbolEventHandler, 12, "main.qc"));
    file.AddChild(std::make_unique<ui::Symbol>("mainForm", "onclose", 1, 20, "main.qc"));
    struct Case {
        const char* qualifier;
        const char* name;
        int kind;
        int line;  // 0: not found
    } const cases[] = {
        {"mainForm", "onopen", ui::kSymbolEventHandler, 12},
        {"mainForm", "onclose", 1, 20},
        {"mainForm", "onclose", ui::kSymbolEventHandler, 0},  // another kind
        {"MainForm", "onopen", ui::kSymbolEventHandler, 0},   // letter case counts
        {"otherForm", "onopen", ui::kSymbolEventHandler, 0},
        {"mainForm", "onOpen", ui::kSymbolEventHandler, 0},
    };
    for (const Case& c : cases) {
        const ui::Symbol* found = ui::FindSymbol(file, c.qualifier, c.name, c.kind);
        EXPECT_EQ(found ? found->Line() : 0, c.line) << c.qualifier << "." << c.name << " kind " << c.kind;
    }
    EXPECT_EQ(ui::FindSymbol(ui::Defined(), "mainForm", "onopen", ui::kSymbolEventHandler), nullptr);
}

TEST(Symbol, FullNameAndImage) {
    ui::Symbol handler("mainForm", "onopen", 2, 12, "/p/main.qc");
    EXPECT_EQ(handler.Name(), "mainForm.onopen");
    EXPECT_EQ(handler.ImageIndex(), 31);
    // Kind 0 is shown without its qualifier, while kind 2 above puts it in front with a dot.
    EXPECT_EQ(ui::Symbol("q", "f", 0, 1, "x").Name(), "f");
    // The array is indexed by kind, so its order matters. The images are not a fixed offset from
    // the kind: 2 gives 31 but 3 gives 33, and kind 7 gets 0.
    const int images[] = {29, 30, 31, 33, 34, 38, 39, 0};
    for (int kind = 0; kind < 8; ++kind) EXPECT_EQ(ui::Symbol("q", "n", kind, 0, "").ImageIndex(), images[kind]);
    ui::Symbol copy = handler;
    // Setting the handler flag must leave the copied name, line and file alone.
    copy.SetHandlerFlag(1);
    EXPECT_EQ(copy.Name(), "mainForm.onopen");
    EXPECT_EQ(copy.Line(), 12);
    EXPECT_EQ(copy.File(), "/p/main.qc");
    EXPECT_EQ(ui::TypeName(&copy), "class ui::Symbol");
    EXPECT_EQ(ui::Symbol().Id(), 0);
}

}  // namespace

namespace {

TEST(IDrawable, HugeExtentsSaturate) {
    constexpr int kMax = std::numeric_limits<int>::max();
    Box form;
    form.SetRect({-100, 0, 0, 0});
    auto* box = dynamic_cast<Box*>(form.AddChild(std::make_unique<Box>()));
    box->SetInt(ui::kPropX, kMax - 5);
    box->SetInt(ui::kPropW, 100);
    box->SetInt(ui::kPropY, 10);
    box->SetInt(ui::kPropH, kMax);
    // The right edge would be max - 5 + 100 and the bottom 10 + max. Both exceed int, so both stop
    // at max.
    EXPECT_EQ(box->GetRect(), (ui::Rect{kMax - 5, 10, kMax, kMax}));
    EXPECT_EQ(ui::AbsoluteRect(box), (ui::Rect{kMax - 5, 10, kMax, kMax}));
    // The parent's left edge is -100, so the difference is max - 5 + 100, again more than int can
    // hold.
    EXPECT_EQ(ui::GetParentRelativeCoord(box, ui::kPropX), kMax);
    // Adding the parent's -100 would go below the smallest int, so the stored value stays at that
    // minimum.
    ui::SetParentRelativeCoord(box, ui::kPropX, std::numeric_limits<int>::min());
    EXPECT_EQ(box->GetProp(ui::kPropX).GetInt(), std::numeric_limits<int>::min());
    box->SetRect({std::numeric_limits<int>::min(), 0, kMax, 0});
    // From the smallest to the largest int is about twice what an int can hold, so the width is
    // cut to max.
    EXPECT_EQ(box->GetProp(ui::kPropW).GetInt(), kMax);
}

}  // namespace
