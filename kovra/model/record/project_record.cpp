// The whole project to and from the compiler library's project record.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <qencompiler/records.h>

#include "kovra/model/core/id_pool.h"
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
#include "kovra/model/record/form_record_origins.h"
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

// The index of the earlier form record made from the form at `address`, which is the form
// record at `index` of the new record; -1 when none was. Forms mostly keep their order, so the
// same index is tried before the map of every earlier form, made on first need.
class EarlierForms {
public:
    explicit EarlierForms(const FormRecordOrigins& earlier) : earlier_(earlier) {}

    int Find(std::uintptr_t address, std::size_t index) {
        if (index < earlier_.forms.size() && earlier_.forms[index] == address) return static_cast<int>(index);
        if (byAddress_.empty())
            for (std::size_t i = 0; i < earlier_.forms.size(); ++i)
                byAddress_.emplace(earlier_.forms[i], static_cast<int>(i));
        const auto found = byAddress_.find(address);
        return found == byAddress_.end() ? -1 : found->second;
    }

private:
    const FormRecordOrigins& earlier_;
    std::unordered_map<std::uintptr_t, int> byAddress_;
};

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

// Every field of the two records but their forms, compared exactly.
bool SameBesideForms(const PalmProject& a, const PalmProject& b) {
    auto fields = [](const PalmProject& r) {
        return std::tie(r.appName, r.launcherName, r.dbName, r.version, r.creatorId, r.outputFile, r.icons, r.bitmaps,
                        r.reservedBitmaps, r.strings, r.reservedList, r.reserved1, r.locked, r.hidden, r.reserved2,
                        r.reserved3, r.reserved4, r.gadgetFiles, r.sourceFiles, r.languageFiles, r.description);
    };
    return fields(a) == fields(b);
}

}  // namespace

void project::ToPalmProject(PalmProject& rec) {
    FormRecordOrigins origins;
    std::vector<int> taken;
    ToPalmProject(rec, nullptr, origins, taken);
}

void project::ToPalmProject(PalmProject& rec, const FormRecordOrigins* earlier, FormRecordOrigins& origins,
                            std::vector<int>& taken) {
    origins.sealed = ui::SealChangeStamps();
    origins.forms.clear();
    taken.clear();
    record::WriteRecord(appRes_, rec);
    if (icon_) record::WriteRecord(*icon_, rec.icons);
    WriteProjectXml();
    rec.description = description_;
    description_.clear();
    if (forms_) {
        // Read through a const view: a writable one would mark the forms changed.
        const ui::Defined::ChildList& children = std::as_const(*forms_).Children();
        rec.forms.reserve(children.size());
        origins.forms.reserve(children.size());
        taken.reserve(children.size());
        std::optional<EarlierForms> earlierForms;
        if (earlier) earlierForms.emplace(*earlier);
        for (const auto& child : children) {
            const auto* form = dynamic_cast<const PALM::Form*>(child.get());
            if (!form) {
                WriteObject(*child, rec);
                continue;
            }
            const auto address = reinterpret_cast<std::uintptr_t>(form);
            const int from = earlier && form->ChangeStamp() <= earlier->sealed
                                 ? earlierForms->Find(address, rec.forms.size())
                                 : -1;
            FormRecord& formRecord = rec.forms.emplace_back();
            if (from < 0) record::WriteRecord(*form, formRecord);
            origins.forms.push_back(address);
            taken.push_back(from);
        }
    }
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

bool project::RestoreForms(const PalmProject& rec) {
    // The model's own record, made now rather than remembered, so that an edit made since the
    // last record was taken cannot be missed.
    PalmProject live;
    ToPalmProject(live);
    if (!SameBesideForms(live, rec)) return false;

    // The folder's forms in the order of their records, and the first of them of each id.
    ui::Defined::ChildList& children = forms_->Children();
    std::vector<std::size_t> livePlace;  // place in the folder of live.forms[i]
    for (std::size_t place = 0; place < children.size(); ++place)
        if (dynamic_cast<const PALM::Form*>(children[place].get())) livePlace.push_back(place);
    std::unordered_map<int, std::size_t> liveById;
    for (std::size_t i = 0; i < live.forms.size(); ++i) liveById.emplace(live.forms[i].id, i);

    // Every form of the record: an unchanged live form kept by its place, or one read anew.
    std::vector<std::size_t> keptPlace(rec.forms.size(), children.size());  // children.size(): read anew
    std::vector<bool> taken(live.forms.size(), false);
    for (std::size_t i = 0; i < rec.forms.size(); ++i) {
        const auto found = liveById.find(rec.forms[i].id);
        if (found != liveById.end() && !taken[found->second] && live.forms[found->second] == rec.forms[i]) {
            taken[found->second] = true;
            keptPlace[i] = livePlace[found->second];
        }
    }
    // The forms that go give their ids back first, so that the forms read in their place take
    // the record's ids and, for the objects the record does not number (a menu bar's menus),
    // the ids the forms that go had. The model is not touched until every form is at hand.
    for (std::size_t i = 0; i < live.forms.size(); ++i)
        if (!taken[i]) ui::ReleaseIdsOfTree(*children[livePlace[i]]);
    record::IdSession ids;
    std::vector<std::unique_ptr<PALM::Form>> read(rec.forms.size());
    for (std::size_t i = 0; i < rec.forms.size(); ++i)
        if (keptPlace[i] == children.size()) Guarded("form", [&] { read[i] = ReadForm(rec.forms[i]); });
    ui::Defined::ChildList next;
    next.reserve(rec.forms.size());

    // From here on nothing throws: the folder takes its new list, the forms left out go.
    for (std::size_t i = 0; i < rec.forms.size(); ++i) {
        if (keptPlace[i] < children.size()) {
            next.push_back(std::move(children[keptPlace[i]]));
        } else if (read[i]) {
            read[i]->SetParent(forms_);
            next.push_back(std::move(read[i]));
        }
    }
    children.swap(next);
    next.clear();
    ids.Settle({&appRes_, &appFile_});
    return true;
}
