// A form with its controls and menu bar, and its form record.
#include <exception>
#include <memory>
#include <string>

#include <qencompiler/records.h>

#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/core/model_host.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/prop_access.h"
#include "kovra/model/record/record_ids.h"
#include "kovra/model/record/record_io.h"

namespace record {

namespace {

constexpr const char* kFormTypeName = "UIForm";

// Kind codes of the control record that name a control class; the factory's other codes
// (the form itself, menus, resources) never stand for a control.
bool IsControlKind(int kind) { return (kind >= 1 && kind <= 13) || kind == 20; }

void Log(const std::string& line) { ui::GetModelHost().Log(line); }

// A made object that cannot be used gives its id back before it goes.
void Discard(std::unique_ptr<ui::Defined> object) {
    if (object) ui::ReleaseId(IntOf(*object, ui::kPropId));
}

void ReadMenuBars(PALM::Form& form, const FormRecord& rec) {
    for (const MenuBarRecord& barRec : rec.menuBars) {
        auto bar = ui::OwnedCast<ui::MenuBar>(ui::CreateByClassName("ui::MenuBar"));
        if (!bar) return;  // no menu bar can be made: the rest cannot be either
        ReadRecord(*bar, barRec);
        form.AddChild(std::move(bar));
    }
}

void ReadControl(PALM::Form& form, const ControlRecord& controlRec) {
    if (!IsControlKind(controlRec.kind)) {
        Log("Form " + form.Name() + ": control record of kind " + std::to_string(controlRec.kind) +
            " names no control and is skipped");
        return;
    }
    std::unique_ptr<ui::Defined> made = ui::OwnedCast<ui::Defined>(ui::CreateByTypeCode(controlRec.kind));
    auto* control = made ? made->AsControlConvertable() : nullptr;
    if (!control) {
        Log("Form " + form.Name() + ": no control of kind " + std::to_string(controlRec.kind) +
            " could be made for " + controlRec.name);
        Discard(std::move(made));
        return;
    }
    // Positions in the record are relative to the form, so the control needs its form first.
    control->SetParent(&form);
    try {
        control->FromControlRecord(controlRec);
    } catch (const std::exception& e) {
        Log("Form " + form.Name() + ": control " + controlRec.name + " could not be read: " + e.what());
        control->SetParent(nullptr);
        Discard(std::move(made));
        return;
    }
    form.AddChild(std::move(made));
}

}  // namespace

void WriteRecord(const PALM::Form& obj, FormRecord& rec) {
    rec.name = TextOf(obj, ui::kPropName);
    rec.id = IntOf(obj, ui::kPropId);
    rec.x = IntOf(obj, ui::kPropX);
    rec.y = IntOf(obj, ui::kPropY);
    rec.width = IntOf(obj, ui::kPropW);
    rec.height = IntOf(obj, ui::kPropH);
    rec.text = TextOf(obj, PALM::kPropTitle);
    rec.modal = FlagOf(obj, PALM::kPropModal);
    rec.menuBarId = IntOf(obj, PALM::kPropMenuBar);
    rec.helpId = IntOf(obj, PALM::kPropHelp);
    rec.defaultButtonId = IntOf(obj, PALM::kPropDefaultButton);
    rec.typeName = kFormTypeName;
    rec.resizeable = FlagOf(obj, PALM::kPropResizeable);
    obj.ResizeToControlRecord(rec);

    rec.controls.reserve(obj.Children().size());
    for (const auto& child : obj.Children()) {
        if (auto* control = child->AsControlConvertable()) {
            control->ToControlRecord(rec.controls.emplace_back());
        } else if (auto* bar = dynamic_cast<const ui::MenuBar*>(child.get())) {
            WriteRecord(*bar, rec.menuBars.emplace_back());
        }
    }
}

void ReadRecord(PALM::Form& obj, const FormRecord& rec) {
    PutText(obj, ui::kPropName, rec.name);
    AdoptRecordId(obj, rec.id);
    PutInt(obj, ui::kPropX, rec.x);
    PutInt(obj, ui::kPropY, rec.y);
    PutInt(obj, ui::kPropW, rec.width);
    PutInt(obj, ui::kPropH, rec.height);
    PutText(obj, PALM::kPropTitle, rec.text);
    PutFlag(obj, PALM::kPropModal, rec.modal);
    PutInt(obj, PALM::kPropMenuBar, rec.menuBarId);
    PutInt(obj, PALM::kPropHelp, rec.helpId);
    PutInt(obj, PALM::kPropDefaultButton, rec.defaultButtonId);
    PutInt(obj, ui::kPropXResize, rec.horizontalResize);
    PutInt(obj, ui::kPropYResize, rec.verticalResize);
    PutFlag(obj, PALM::kPropResizeable, rec.resizeable);

    {
        const PALM::Form::RefreshHold hold(obj);
        ReadMenuBars(obj, rec);
        for (const ControlRecord& controlRec : rec.controls) ReadControl(obj, controlRec);
    }
    obj.Refresh();

    // The form's refresh drops every reference to an object it cannot find yet (a help string
    // of a project that is still being filled). The references of the record hold, but for the
    // menu bar: it can only be one of the form's own, all read by now, and an id naming none of
    // them would name the next menu bar that takes it.
    PutInt(obj, PALM::kPropHelp, rec.helpId);
    PutInt(obj, PALM::kPropDefaultButton, rec.defaultButtonId);
}

}  // namespace record
