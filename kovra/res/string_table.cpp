/*
 * Looks up the program's texts by number in a table compiled in from the subsystems' row files.
 * The first lookup sorts a copy of the rows by id, and each lookup then searches that copy by
 * halves. LoadString, HasString and FormatString all rest on the same search.
 */
#include "kovra/res/string_table.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace res {
namespace {

struct Row {
    int id;
    std::string_view text;
};

// Each subsystem keeps its own rows in its own file; the table is their union.
constexpr Row kRows[] = {
    {-1, ""},  // keeps the array non-empty while a subsystem has no rows
#include "kovra/res/strings/model.inc"
#include "kovra/res/strings/project.inc"
#include "kovra/res/strings/workbench.inc"
#include "kovra/res/strings/frame.inc"
#include "kovra/res/strings/editor.inc"
#include "kovra/res/strings/find_dialogs.inc"
#include "kovra/res/strings/options_instance.inc"
#include "kovra/res/strings/trees_inspector.inc"
#include "kovra/res/strings/designers.inc"
#include "kovra/res/strings/verification.inc"
};

const std::vector<Row>& SortedRows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> v(std::begin(kRows), std::end(kRows));
        // A stable sort keeps rows of equal id in include order, and Find takes the first, so the
        // earlier file wins a duplicate.
        std::stable_sort(v.begin(), v.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
        return v;
    }();
    return rows;
}

const Row* Find(int id) {
    const auto& rows = SortedRows();
    // Gives the first row not below id: with ids 10 and 20, a search for 15 lands on 20, and the
    // comparison below turns that into null.
    auto it = std::lower_bound(rows.begin(), rows.end(), id, [](const Row& r, int v) { return r.id < v; });
    return (it != rows.end() && it->id == id) ? &*it : nullptr;
}

}  // namespace

std::string LoadString(int id) {
    const Row* r = Find(id);
    return r ? std::string(r->text) : std::string();
}

bool HasString(int id) { return Find(id) != nullptr; }

std::string FormatString(int id, const std::string& value) {
    std::string text = LoadString(id);
    const std::size_t at = text.find("%s");
    // Replaced once and not searched again, so a "%s" inside value survives. A text without the
    // mark comes back unchanged.
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace res
