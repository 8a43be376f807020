/*
 * Supplies the steps from which the control kinds build themselves. The constructor takes the id
 * first, and AddNameAndText then makes the default name from it. Derived Refresh methods call
 * RefreshForm so that the form's own lists follow the change.
 */
#include "kovra/model/palm/control.h"

#include <utility>

#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/palm/choice_lists.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/palm_props.h"

namespace PALM {

Control::Control(IdRange range, int imageIndex, const char* sourceTypeName) {
    SetImageIndex(imageIndex);
    SetId(range == IdRange::kFile ? ui::NewFileId() : ui::NewControlId());
    SetSourceTypeName(sourceTypeName);
}

void Control::AddNameAndText(const char* prefix, bool withText) {
    const std::string name = ui::DefaultObjectName(prefix, Id());
    AddProp(ui::kPropName, ui::prop(name), 0);
    if (withText) AddProp(ui::kPropText, ui::prop(name), 0);
}

void Control::AddFont() {
    ui::prop font(0);
    ui::SetFontChoices(font);
    AddProp(kPropFont, std::move(font), ui::kAttrDropDown);
}

void Control::SetCategories(std::vector<int> size, std::vector<int> attributes) {
    Categories().push_back({"Size", std::move(size)});
    // An empty attribute list adds no category at all, so no empty heading appears.
    if (!attributes.empty()) Categories().push_back({"Attributes", std::move(attributes)});
}

void Control::RefreshForm() {
    // The cast gives null for a control without a parent or under another kind of node, and
    // nothing is refreshed.
    if (auto* form = dynamic_cast<Form*>(Parent())) form->Refresh();
}

int Control::FontLineHeight() const { return LineHeightOf(GetProp(kPropFont).GetInt()); }

}  // namespace PALM
