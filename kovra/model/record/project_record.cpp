// The whole project to and from the compiler library's project record.
#include <exception>
#include <string>

#include <qencompiler/records.h>

#include "kovra/model/core/model_host.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/icon.h"
#include "kovra/model/nodes/language_file.h"
#include "kovra/model/nodes/language_files.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/nodes/res_string.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/nodes/source_file.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/project_root/project.h"
#include "kovra/model/record/prop_access.h"
#include "kovra/model/record/record_ids.h"
#include "kovra/model/record/record_io.h"

namespace {

// Appends one object to the record by its kind; objects of other kinds have no record.
void WriteObject(const ui::Defined& obj, PalmProject& rec) {
    if (auto* form = dynamic_cast<const PALM::Form*>(&obj)) {
        record::WriteRecord(*form, rec.forms.emplace_back());
    } else if (auto* text = dynamic_cast<const ui::ResString*>(&obj)) {
        record::WriteRecord(*text, rec.strings.emplace_back());
    } else if (auto* bitmap = dynamic_cast<const ui::ResBitmap*>(&obj)) {
        record::WriteRecord(*bitmap, rec.bitmaps.emplace_back());
    } else if (dynamic_cast<const ui::GadgetFile*>(&obj)) {
        // Tested before the source files it derives from, so it lands in its own list only.
        rec.gadgetFiles.push_back(record::PathOf(obj, ui::kPropName));
    } else if (dynamic_cast<const ui::LanguageFile*>(&obj)) {
        rec.languageFiles.push_back(record::PathOf(obj, ui::kPropName));
    } else if (dynamic_cast<const ui::SourceFile*>(&obj)) {
        rec.sourceFiles.push_back(record::PathOf(obj, ui::kPropName));
    }
}

void WriteChildren(const ui::Defined* folder, PalmProject& rec) {
    if (!folder) return;
    for (const auto& child : folder->Children()) WriteObject(*child, rec);
}

// Runs one step of filling the project; a step that fails is logged and skipped, so that one
// bad element of a record never costs the rest of the project.
template <class Step>
void Guarded(const char* what, Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        ui::GetModelHost().Log(std::string("Project record: ") + what + " could not be read: " + e.what());
    }
}

}  // namespace

void project::ToPalmProject(PalmProject& rec) {
    record::WriteRecord(appRes_, rec);
    if (icon_) record::WriteRecord(*icon_, rec.icons);
    WriteProjectXml();
    rec.description = description_;
    description_.clear();
    if (forms_) rec.forms.reserve(forms_->Children().size());
    WriteChildren(forms_, rec);
    WriteChildren(bitmaps_, rec);
    WriteChildren(strings_, rec);
    WriteChildren(gadgetFiles_, rec);
    WriteChildren(sourceFiles_, rec);
    WriteChildren(languageFiles_, rec);
}

void project::FromPalmProject(const PalmProject& rec) {
    record::IdSession ids;
    Guarded("application", [&] { record::ReadRecord(appRes_, rec); });
    if (icon_) Guarded("icon", [&] { record::ReadRecord(*icon_, rec.icons); });
    description_ = rec.description;
    for (const StringRecord& text : rec.strings) Guarded("string", [&] { AddString(text); });
    for (const BitmapRecord& bitmap : rec.bitmaps) Guarded("bitmap", [&] { AddBitmap(bitmap); });
    for (const FormRecord& form : rec.forms) Guarded("form", [&] { AddForm(form); });
    for (const std::string& path : rec.languageFiles) Guarded("language file", [&] { AddFile(path, kLanguageFile); });
    for (const std::string& path : rec.sourceFiles) Guarded("source file", [&] { AddFile(path, kSourceFile); });
    for (const std::string& path : rec.gadgetFiles) Guarded("gadget file", [&] { AddFile(path, kGadgetFile); });
    // The ids are final before the description names the language file by its id.
    ids.Settle({&appRes_, &appFile_});
    Guarded("description", [&] { ReadProjectXml(); });
}
