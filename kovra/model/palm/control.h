#pragma once
// What the fourteen Palm control kinds share: their interfaces, their id, name, text and font
// properties, their place on a form and the refresh of that form.
#include <string>
#include <vector>

#include "kovra/model/core/interfaces.h"

namespace PALM {

class Form;

class Control : public ui::Deletable,
                public ui::IDrawable,
                public ui::Programmable,
                public ui::Interactable,
                public ui::IResizeable,
                public ui::PalmControlConvertable {
public:
    ui::Defined* OwnerForm() override { return Parent(); }
    bool CanCopy() const override { return true; }

protected:
    // Which id range a kind draws from: the Graffiti indicator has no id in the compiler record.
    enum class IdRange { kControl, kFile };

    Control(IdRange range, int imageIndex, const char* sourceTypeName);

    // Property 0 = prefix + id; with `withText` also property 1 with the same text.
    void AddNameAndText(const char* prefix, bool withText);
    // Property 14 = Standard font, a drop-down of the eight Palm fonts.
    void AddFont();
    void SetCategories(std::vector<int> size, std::vector<int> attributes);
    // Move Up, Move Down, separator, Copy, Delete.
    void AddCommonCommands() { AddEditableNodeCommands(); }
    // The parent form's Refresh, when the control sits on a form.
    void RefreshForm();
    // The line height of the control's Font (the fallback height outside the table).
    int FontLineHeight() const;
};

}  // namespace PALM
