// demo-form-xml: prints the object-tree text of a demo form that holds every control kind and
// a menu bar. With --check it reads the text back and fails unless the tree read writes the
// very same text (ids and default names come out equal because the pool starts afresh).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "kovra/model/core/defined.h"
#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/core/xml_form.h"

namespace {

const char* const kControlClasses[] = {"PALM::Label",    "PALM::Field",  "PALM::Button",   "PALM::PushButton",
                                       "PALM::RepeatButton", "PALM::CheckBox", "PALM::Popup", "PALM::List",
                                       "PALM::Selector", "PALM::Bitmap", "PALM::Graffiti", "PALM::Scroll",
                                       "PALM::Gadget",   "PALM::Slider"};

// Objects are made in the order the reader makes them (parent first, children in order), so
// that a fresh pool gives the read tree the same ids.
ui::Defined* AddNew(ui::Defined& parent, const char* className) {
    auto object = ui::OwnedCast<ui::Defined>(ui::CreateByClassName(className));
    if (!object) {
        std::fprintf(stderr, "demo-form-xml: cannot make %s\n", className);
        std::exit(2);
    }
    return parent.AddChild(std::move(object));
}

std::unique_ptr<ui::Defined> DemoForm() {
    auto form = ui::OwnedCast<ui::Defined>(ui::CreateByClassName("PALM::Form"));
    form->SetString(201, "Demo <&> \"every kind\"");
    int y = 16;
    for (const char* name : kControlClasses) {
        auto* control = dynamic_cast<ui::IDrawable*>(AddNew(*form, name));
        control->ResetRect();
        control->SetInt(ui::kPropX, 4);
        control->SetInt(ui::kPropY, y);
        y += 8;
    }
    ui::Defined* bar = AddNew(*form, "ui::MenuBar");
    ui::Defined* menu = AddNew(*bar, "ui::Menu");
    menu->SetString(ui::kPropText, "Edit");
    ui::Defined* undo = AddNew(*menu, "ui::MenuItem");
    undo->SetString(ui::kPropText, "Undo");
    AddNew(*menu, "ui::MenuItem")->SetString(ui::kPropText, "-");
    form->Refresh();
    return form;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    ui::ResetIds();
    const std::string text = DemoForm()->ToXml();
    std::fputs(text.c_str(), stdout);
    if (!check) return 0;

    ui::ResetIds();
    auto read = ui::CreateFromXml(text);
    if (!read) {
        std::fprintf(stderr, "demo-form-xml: the text did not read back\n");
        return 1;
    }
    if (read->ToXml() != text) {
        std::fprintf(stderr, "demo-form-xml: the tree read back writes another text\n");
        return 1;
    }
    std::fprintf(stderr, "demo-form-xml: the text reads back as the same tree\n");
    return 0;
}
