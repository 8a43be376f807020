/*
 * Checks the model's tree node, an object with typed properties keyed by number, owned children
 * and a pointer back to its parent. The tests build small trees with Make and read the order of
 * siblings back with ChildIds. They cover property lookup and its failures, adding and removing
 * children, search precedence, attribute bits passed to children, copying and validation. Children
 * are held by unique pointers, so the raw pointers a test keeps are usable only while the parent,
 * or whoever detached the child, still owns it.
 */
#include "kovra/model/core/defined.h"

#include <gtest/gtest.h>

#include "kovra/model/core/catalogue.h"

namespace {

using ui::Defined;

// A plain object with an id and optionally a name.
std::unique_ptr<Defined> Make(int id, const char* name = nullptr) {
    auto object = std::make_unique<Defined>();
    object->SetId(id);
    if (name) object->AddProp(ui::kPropName, ui::prop(name), 0);
    return object;
}

std::vector<int> ChildIds(const Defined& parent) {
    std::vector<int> ids;
    for (const auto& child : parent.Children()) ids.push_back(child->Id());
    return ids;
}

TEST(Defined, PlainObjectHasOnlyAHiddenId) {
    Defined object;
    ASSERT_EQ(object.Props().size(), 1u);
    const ui::prop& id = object.GetProp(ui::kPropId);
    EXPECT_EQ(id.GetInt(), 0);
    EXPECT_EQ(id.Name(), "ID");
    EXPECT_EQ(id.Description(), "Unique ID");
    EXPECT_EQ(id.Attributes(), ui::kAttrHidden);
    // Without a name property, Name falls back to the type name instead of throwing.
    EXPECT_EQ(object.Name(), "class ui::Defined");
    EXPECT_EQ(ui::TypeName(&object), "class ui::Defined");
    EXPECT_EQ(ui::TypeName(nullptr), "NULL");
}

TEST(Defined, MissingPropertiesAndCatalogue) {
    Defined object;
    EXPECT_THROW(object.GetProp(55), ui::undefine_property);
    EXPECT_THROW(object.GetPropByName("Nothing"), ui::undefine_property);
    EXPECT_STREQ(ui::undefine_property().what(), "undefined");
    EXPECT_THROW(object.SetInt(56, 1), ui::wrongtype);  // entered undefined, then refused
    EXPECT_TRUE(object.HasProp(56));
    // Unlike GetProp, PropCopy does not throw for a missing id: it enters an undefined property
    // under that id and returns a copy of it, so the GetProp below succeeds.
    ui::prop copy = object.PropCopy(57);
    EXPECT_EQ(copy.Type(), ui::kTypeUndefined);
    ASSERT_TRUE(object.HasProp(57));
    EXPECT_EQ(object.GetProp(57).Type(), ui::kTypeUndefined);

    object.AddProp(9999, ui::prop(1), 0x20);
    // The catalogue has no entry for 9999, so the name stays empty, while the attributes and the
    // id come from the AddProp call.
    EXPECT_EQ(object.GetProp(9999).Name(), "");
    EXPECT_EQ(object.GetProp(9999).Attributes(), 0x20);
    EXPECT_EQ(object.GetProp(9999).Id(), 9999);

    // AddProp fills in name and description from the catalogue by id. Id 2 gets "X" and "X
    // position", which is what lets the lookup by name find it.
    object.AddProp(2, ui::prop(5), 0);
    EXPECT_EQ(object.GetPropByName("X").GetInt(), 5);
    EXPECT_EQ(object.GetProp(2).Description(), "X position");

    std::string name = "keep";
    auto description = std::make_shared<const std::string>("keep");
    // A failed lookup returns false and leaves both outputs as they were, so a caller may fill
    // them with defaults beforehand.
    EXPECT_FALSE(ui::PropertyNameLookup(12345, name, description));
    EXPECT_EQ(name, "keep");
    EXPECT_EQ(*description, "keep");
    EXPECT_TRUE(ui::PropertyNameLookup(211, name, description));
    EXPECT_EQ(name, "System menu");
    EXPECT_EQ(*description, "ID of system defined menu item");
    EXPECT_TRUE(ui::PropertyNameLookup(8, name, description));
    EXPECT_EQ(*description, "Name of output PRC file");
}

TEST(Defined, NameOfAWrongTypedNameProperty) {
    Defined object;
    object.AddProp(ui::kPropName, ui::prop(3), 0);
    // The fallback to the type name is for a missing name only. A name property holding an int is
    // an error.
    EXPECT_THROW((void)object.Name(), ui::wrongtype);
}

TEST(Defined, AddAtFrontAndEndAndRemove) {
    Defined root;
    root.AddChild(Make(1));
    root.AddChild(Make(2));
    // Passing false adds at the front, so adding 1, 2 and then 3 gives the order 3, 1, 2.
    root.AddChild(Make(3), false);
    EXPECT_EQ(ChildIds(root), (std::vector<int>{3, 1, 2}));
    for (const auto& child : root.Children()) EXPECT_EQ(child->Parent(), &root);

    Defined* one = root.FindById(1);
    one->AddChild(Make(11));
    // RemoveById searches below the direct children too: the root removes 11, which is a child of
    // one.
    EXPECT_TRUE(root.RemoveById(11));
    EXPECT_TRUE(one->Children().empty());
    EXPECT_TRUE(root.RemoveById(1));
    EXPECT_EQ(ChildIds(root), (std::vector<int>{3, 2}));
    EXPECT_FALSE(root.RemoveById(1));
    root.SetId(50);
    EXPECT_FALSE(root.RemoveById(50));  // the root has no parent
    root.ClearChildren();
    EXPECT_TRUE(root.Children().empty());
}

TEST(Defined, DetachHandsTheChildOver) {
    Defined root;
    Defined* child = root.AddChild(Make(4));
    std::unique_ptr<Defined> taken = root.DetachChild(child);
    EXPECT_EQ(taken.get(), child);
    EXPECT_EQ(taken->Parent(), nullptr);
    EXPECT_TRUE(root.Children().empty());
    // The object is still alive in taken, but it is no longer among root's children, so a second
    // detach gives null.
    EXPECT_EQ(root.DetachChild(child), nullptr);
}

TEST(Defined, FindPrecedence) {
    // root(1, "dup") -> a(2, "dup") -> a1(2, "dup")   (a child and its descendant share id 2)
    //                -> b(4, "dup") -> b1(5, "other")
    Defined root;
    root.SetId(1);
    root.AddProp(ui::kPropName, ui::prop("dup"), 0);
    Defined* a = root.AddChild(Make(2, "dup"));
    Defined* a1 = a->AddChild(Make(2, "dup"));
    Defined* b = root.AddChild(Make(4, "dup"));
    Defined* b1 = b->AddChild(Make(5, "other"));

    EXPECT_EQ(root.FindById(2), a1);  // the descendant is found first
    EXPECT_EQ(root.FindById(1), &root);
    EXPECT_EQ(root.FindById(99), nullptr);
    EXPECT_TRUE(root.ContainsId(5));
    EXPECT_FALSE(root.ContainsId(6));

    int id = 0;
    EXPECT_TRUE(root.FindIdByName("dup", &id));
    EXPECT_EQ(id, 1);  // the object itself wins over its descendants
    EXPECT_TRUE(a->FindIdByName("dup", &id));
    EXPECT_EQ(id, 2);
    // Renaming the root takes it out of the search, which leaves matches under a (id 2) and under
    // b (id 4).
    root.SetString(ui::kPropName, "root");
    EXPECT_TRUE(root.FindIdByName("dup", &id));
    EXPECT_EQ(id, 4);  // the last child subtree with a match
    EXPECT_FALSE(root.FindIdByName("none", &id));
    // FindChildByName looks at direct children only and takes the first match, so a wins over b,
    // and b1 is found from b but not from root.
    EXPECT_EQ(root.FindChildByName("dup"), a);
    EXPECT_EQ(root.FindChildByName("other"), nullptr);
    EXPECT_EQ(b->FindChildByName("other"), b1);
}

TEST(Defined, HiddenBitInChildren) {
    Defined root;
    Defined* with = root.AddChild(Make(1));
    with->AddProp(71, ui::prop(0), 0x8);
    Defined* without = root.AddChild(Make(2));
    // Hiding sets bit 0x40 and keeps the others, so 0x8 becomes 0x48 and returns to 0x8 when the
    // bit is cleared. A child without property 71 is passed over, not given one.
    root.SetPropHiddenInChildren(71, true);
    EXPECT_EQ(with->GetProp(71).Attributes(), 0x48);
    EXPECT_FALSE(without->HasProp(71));
    root.SetPropHiddenInChildren(71, false);
    EXPECT_EQ(with->GetProp(71).Attributes(), 0x8);
}

TEST(Defined, CopyAndAssign) {
    Defined parent;
    Defined* source = parent.AddChild(Make(7, "src"));
    source->SetAttr(3);
    source->Categories().push_back({"General", {0, 9}});
    source->AddChild(Make(8));

    // Copy construction takes the id, parent pointer, attribute word and categories, but leaves
    // the children with the source.
    Defined copy(*source);
    EXPECT_EQ(copy.Id(), 7);
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.Attr(), 3);
    EXPECT_EQ(copy.Categories().size(), 1u);
    EXPECT_TRUE(copy.Children().empty());  // two objects never own one child

    Defined target;
    target.AddChild(Make(9));
    target.PropCopy(60);  // an undefined entry must not break the assignment
    // Assignment differs from copy construction: properties and the attribute word are taken over,
    // but target keeps its own child 9 and the source's categories are not copied.
    target = *source;
    EXPECT_EQ(target.Name(), "src");
    EXPECT_EQ(target.Attr(), 3);
    EXPECT_EQ(target.Children().size(), 1u);
    EXPECT_TRUE(target.Categories().empty());
}

TEST(Defined, ValidateChecksNameAndFile) {
    Defined object;
    std::string message;
    // The property id picks the check. A name may not start with a digit, as "1bad" shows, and a
    // file name needs the PRC extension, accepted here in capitals. Property 1 has no such rule
    // and takes "anything".
    EXPECT_TRUE(object.Validate(ui::kPropName, ui::Variant("ok_name"), &message));
    EXPECT_FALSE(object.Validate(ui::kPropName, ui::Variant("1bad"), &message));
    EXPECT_FALSE(message.empty());
    message.clear();
    // A value of the wrong type is refused without a text, so a false result does not promise that
    // message was filled. It is cleared above because the earlier failure left its own text there.
    EXPECT_FALSE(object.Validate(ui::kPropName, ui::Variant(3), &message));
    EXPECT_TRUE(message.empty());
    EXPECT_TRUE(object.Validate(ui::kPropFile, ui::Variant("App.PRC"), &message));
    EXPECT_FALSE(object.Validate(ui::kPropFile, ui::Variant("App.txt"), &message));
    EXPECT_TRUE(object.Validate(1, ui::Variant("anything"), &message));
}

TEST(Defined, IdOfAnObjectWithoutOne) {
    Defined object;
    // A new object already has an id property, so it has to be erased to reach this state.
    object.Props().erase(ui::kPropId);
    EXPECT_FALSE(object.HasId());
    // Reading and writing a missing id fail with different exceptions: Id throws wrongtype, SetId
    // throws undefine_property.
    EXPECT_THROW((void)object.Id(), ui::wrongtype);
    EXPECT_THROW(object.SetId(3), ui::undefine_property);
}

TEST(CriticalSection, ReentrantAndScoped) {
    ui::criticalsection cs;
    // Both locks are held by one thread until the end of the scope. A section that did not allow
    // re-entry would hang the test on the next line instead of failing it.
    ui::criticalsection_lock outer(cs);
    ui::criticalsection_lock inner(cs);  // the holding thread may enter again
    ui::criticalsection entered(true);
    entered.Enter();
    entered.Leave();
    SUCCEED();
}

}  // namespace
