/*
 * Sets up a gadget and ties it to a declaration found in the project's gadget files. Refresh has
 * each file parsed, lists the declarations it finds, and takes over the events of the one whose
 * name equals the gadget type. It then refreshes the form and, last, the host's resource symbols.
 * With no gadget folder the list is empty, but those last two steps still run.
 */
#include "kovra/model/palm/gadget.h"

#include <string>

#include "kovra/model/core/model_host.h"
#include "kovra/model/core/symbol.h"
#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/nodes/source_file.h"
#include "kovra/model/palm/choice_lists.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/record_io.h"

namespace PALM {

Gadget::Gadget() : Control(IdRange::kControl, 19, "UIGadget") {
    AddNameAndText("gadget", false);
    AddProp(kPropGadgetType, ui::prop(""), ui::kAttrDropDown | ui::kAttr800);
    SetCategories({ui::kPropX, ui::kPropY, ui::kPropW, ui::kPropH, ui::kPropXResize, ui::kPropYResize},
                  {ui::kPropName, kPropGadgetType});
    AddCommonCommands();
    Events() = {{"onopen", 40013},    {"onclose", 40014}, {"ondraw", 40015},
                {"onpendown", 40016}, {"onpenup", 40017}, {"onpenmove", 40018}};
}

int Gadget::Refresh() {
    ui::prop& type = GetProp(kPropGadgetType);
    // The type is held as text, not as an id, so it is kept even when no declaration bears that
    // name; the events then stay as they were.
    const std::string current = type.GetString();
    type.Choices().clear();

    ui::ModelHost& host = ui::GetModelHost();
    if (const ui::Defined* folder = host.ProjectGadgetFiles()) {
        // By position: parsing a file replaces its symbol children, never the folder's.
        for (std::size_t i = 0; i < folder->Children().size(); ++i) {
            const ui::Defined* file = folder->Children()[i].get();
            if (!file || !ui::IsA<ui::GadgetFile>(*file)) continue;
            // Must come before the children are read, because parsing replaces them and earlier
            // symbol pointers would be stale.
            host.PostTagFile(file->Id());
            for (const auto& child : file->Children()) {
                const auto* symbol = dynamic_cast<const ui::Symbol*>(child.get());
                if (!symbol || symbol->Kind() != kDeclarationKind) continue;
                auto& choices = GetProp(kPropGadgetType).Choices();
                // The value is the position in the whole list, counted across files: two
                // declarations in the first file get 0 and 1, and the next file starts at 2.
                choices.push_back({symbol->Name(), static_cast<int>(choices.size())});
                // If two declarations share the name, the later one's events win.
                if (symbol->Name() == current) Events() = symbol->Events();
            }
        }
    }

    RefreshForm();
    host.RefreshResourceSymbols();
    return 1;
}

void Gadget::Draw(ui::Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

void Gadget::FromControlRecord(const ControlRecord& record) { record::ReadRecord(*this, record); }

void Gadget::ToControlRecord(ControlRecord& record) { record::WriteRecord(*this, record); }

}  // namespace PALM
