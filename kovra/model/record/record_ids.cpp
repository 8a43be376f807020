/*
 * Gives model objects their ids in two steps, keeping the id property and the shared id pool in
 * agreement. AdoptRecordId runs as each object is read and takes the record's id if it is in range
 * and, within a session, not yet claimed. Settle runs once the trees are complete: it rebuilds the
 * pool from what the objects hold and hands out fresh ids to the rest. The active session is found
 * through a thread-local pointer, so the readers need not pass it along.
 */
#include "kovra/model/record/record_ids.h"

#include <string>
#include <utility>

#include "kovra/model/core/defined.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/core/model_host.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/nodes/res_string.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/choice_lists.h"
#include "kovra/model/palm/graffiti.h"
#include "kovra/model/record/prop_access.h"

namespace record {

namespace {

thread_local IdSession* activeSession = nullptr;

bool InControlRange(int id) { return id >= ui::kFirstControlId && id <= ui::kLastControlId; }
bool InFileRange(int id) { return id >= ui::kFirstFileId && id <= ui::kLastFileId; }

void LogRefused(const ui::Defined& obj, int recordId) {
    ui::GetModelHost().Log("Record id " + std::to_string(recordId) + " of " + obj.Name() +
                           " is out of range or already in use; the object takes a new id");
}

void LogReplaced(const ui::Defined& obj, int oldId, int newId) {
    ui::GetModelHost().Log("Object id " + std::to_string(oldId) + " of " + obj.Name() +
                           " is out of range or already in use; the object takes id " +
                           std::to_string(newId));
}

// Lists a node before its children and the children in their order; this is the order in which
// Settle decides who holds an id first.
void Collect(ui::Defined* node, std::vector<ui::Defined*>& out) {
    out.push_back(node);
    for (auto& child : node->Children()) Collect(child.get(), out);
}

}  // namespace

// Remembers the session it covers and the destructor puts that one back, so nested sessions must
// end in the reverse order of their start.
IdSession::IdSession() : outer_(activeSession) { activeSession = this; }

IdSession::~IdSession() { activeSession = outer_; }

IdSession* IdSession::Active() { return activeSession; }

bool IdSession::Claim(int id) { return claimed_.insert(id).second; }

// Graffiti is control-convertable, yet its id is drawn from the file range.
bool HasRecordId(const ui::Defined& obj) {
    if (obj.AsControlConvertable()) return !ui::IsA<PALM::Graffiti>(obj);
    return ui::IsA<PALM::Form>(obj) || ui::IsA<ui::MenuBar>(obj) || ui::IsA<ui::MenuItem>(obj) ||
           ui::IsA<ui::ResString>(obj) || ui::IsA<ui::ResBitmap>(obj);
}

void AdoptRecordId(ui::Defined& obj, int recordId) {
    const int own = IntOf(obj, ui::kPropId);
    IdSession* session = IdSession::Active();
    // The range is tested before Claim, because Claim takes the id as it asks. Without a session
    // only the range is tested, and a duplicate is not noticed.
    const bool valid = InControlRange(recordId) && (!session || session->Claim(recordId));
    if (!valid) {
        LogRefused(obj, recordId);
        if (session) {
            // Settled once the trees are complete, so that no later valid holder loses its id.
            ui::ReleaseId(own);
            PutInt(obj, ui::kPropId, 0);
        }
        return;
    }
    // With own 1003 and record id 1200, 1003 goes back to the pool and 1200 is marked used. When
    // both are equal there is nothing to give back.
    if (own != recordId) ui::ReleaseId(own);
    PutInt(obj, ui::kPropId, recordId);
    ui::MarkIdUsed(recordId);
}

void IdSession::Settle(const std::vector<ui::Defined*>& roots) {
    std::vector<ui::Defined*> all;
    for (ui::Defined* root : roots)
        if (root) Collect(root, all);

    // The pool starts empty and the first pass marks every kept id before the second asks for a
    // fresh one. Done in a single pass, a fresh id could be one that a later object rightly holds.
    ui::ResetIds();
    std::vector<bool> kept(ui::kIdPoolSize);  // every id in a range is within the pool
    std::vector<std::pair<ui::Defined*, bool>> pending;  // object, takes a record id
    for (ui::Defined* obj : all) {
        // The folder's children are still settled, since Collect has already put them in the list.
        if (ui::IsA<ui::Forms>(*obj)) continue;  // the forms folder keeps id 0
        const int id = IntOf(*obj, ui::kPropId);
        const bool recordRange = HasRecordId(*obj);
        const bool inRange = recordRange ? InControlRange(id) : InFileRange(id);
        // The range test comes first because it also keeps the index within the vector; an id from
        // a file could be negative or huge.
        if (inRange && !kept[id]) {
            kept[id] = true;
            ui::MarkIdUsed(id);
        } else {
            pending.emplace_back(obj, recordRange);
        }
    }
    // If two controls hold 1000, the first keeps it and the second arrives here with old 1000,
    // takes a new control id and is logged.
    for (auto [obj, recordRange] : pending) {
        const int old = IntOf(*obj, ui::kPropId);
        const int fresh = recordRange ? ui::NewControlId() : ui::NewFileId();
        PutInt(*obj, ui::kPropId, fresh);
        if (old != 0) LogReplaced(*obj, old, fresh);  // id 0: already logged when read
    }
}

}  // namespace record
