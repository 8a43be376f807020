// A form of model objects with a tracker over it, without a project or a display.
#pragma once

#include <memory>

#include "kovra/designers/form/control_tracker.h"
#include "kovra/designers/form/designer_editing.h"
#include "kovra/model/core/factory.h"

namespace designers::test {

class TrackerScene {
public:
    TrackerScene() {
        form = ui::OwnedCast<ui::Defined>(ui::CreateByClassName("PALM::Form"));
        dynamic_cast<ui::IDrawable&>(*form).SetRect({0, 0, 160, 160});
    }

    // A control of the class under the parent (the form when null), at the rectangle.
    int Add(const char* className, const ui::Rect& r, ui::Defined* parent = nullptr) {
        auto object = ui::OwnedCast<ui::Defined>(ui::CreateByClassName(className));
        auto* drawable = dynamic_cast<ui::IDrawable*>(object.get());
        drawable->SetRect(r);
        const int id = object->Id();
        (parent ? parent : form.get())->AddChild(std::move(object));
        return id;
    }
    // Trackers for the form (clamped) and each of its drawable children, in child order.
    void Track() {
        tracker.RemoveAll();
        auto frame = std::make_unique<CControlRect>(form->Id());
        frame->SetClampBounds(kFormBounds);
        tracker.AddRect(std::move(frame), false);
        for (const auto& child : form->Children())
            if (dynamic_cast<ui::IDrawable*>(child.get())) tracker.AddRect(std::make_unique<CControlRect>(child->Id()), false);
    }
    ui::Defined* Object(int id) { return form->Id() == id ? form.get() : form->FindById(id); }
    ui::Rect RectOf(int id) { return dynamic_cast<ui::IDrawable*>(Object(id))->GetRect(); }
    int FormId() const { return form->Id(); }

    std::unique_ptr<ui::Defined> form;
    CControlTracker tracker{4, [this](int id) { return Object(id); }};
};

}  // namespace designers::test
