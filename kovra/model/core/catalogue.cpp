/*
 * Turns a property id into its display name and description, which come from the string table
 * through a fixed table of ids. The first lookup loads the texts of every row into a vector
 * indexed by property id, and later lookups only index that vector. The loaded texts do not change
 * or move afterwards, which is what lets the lookup hand out a bare pointer to a description.
 */
#include "kovra/model/core/catalogue.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "kovra/res/string_table.h"

namespace ui {
namespace {

// In every row but that of id 211 the name id is 62000 plus the property id and the description id
// 64000 plus the property id: 1081 gives 63081 and 65081. The one exception is why the ids are
// stored and not computed.
struct CatalogueRow {
    int propId;
    int nameId;         // string-table id of the display name
    int descriptionId;  // string-table id of the description
};

// Ids 69 and 211 share one name and one description.
constexpr CatalogueRow kCatalogue[] = {
    {0, 62000, 64000},
    {1, 62001, 64001},
    {2, 62002, 64002},
    {3, 62003, 64003},
    {4, 62004, 64004},
    {5, 62005, 64005},
    {6, 62006, 64006},
    {7, 62007, 64007},
    {8, 62008, 64008},
    {9, 62009, 64009},
    {10, 62010, 64010},
    {11, 62011, 64011},
    {12, 62012, 64012},
    {13, 62013, 64013},
    {14, 62014, 64014},
    {15, 62015, 64015},
    {16, 62016, 64016},
    {17, 62017, 64017},
    {18, 62018, 64018},
    {19, 62019, 64019},
    {20, 62020, 64020},
    {21, 62021, 64021},
    {22, 62022, 64022},
    {23, 62023, 64023},
    {24, 62024, 64024},
    {25, 62025, 64025},
    {26, 62026, 64026},
    {27, 62027, 64027},
    {28, 62028, 64028},
    {29, 62029, 64029},
    {30, 62030, 64030},
    {31, 62031, 64031},
    {32, 62032, 64032},
    {33, 62033, 64033},
    {34, 62034, 64034},
    {35, 62035, 64035},
    {36, 62036, 64036},
    {37, 62037, 64037},
    {38, 62038, 64038},
    {39, 62039, 64039},
    {40, 62040, 64040},
    {41, 62041, 64041},
    {42, 62042, 64042},
    {43, 62043, 64043},
    {44, 62044, 64044},
    {45, 62045, 64045},
    {46, 62046, 64046},
    {47, 62047, 64047},
    {48, 62048, 64048},
    {49, 62049, 64049},
    {50, 62050, 64050},
    {51, 62051, 64051},
    {52, 62052, 64052},
    {53, 62053, 64053},
    {54, 62054, 64054},
    {55, 62055, 64055},
    {56, 62056, 64056},
    {57, 62057, 64057},
    {58, 62058, 64058},
    {59, 62059, 64059},
    {60, 62060, 64060},
    {61, 62061, 64061},
    {62, 62062, 64062},
    {63, 62063, 64063},
    {64, 62064, 64064},
    {65, 62065, 64065},
    {66, 62066, 64066},
    {67, 62067, 64067},
    {68, 62068, 64068},
    {69, 62069, 64069},
    {70, 62070, 64070},
    {71, 62071, 64071},
    {72, 62072, 64072},
    {73, 62073, 64073},
    {74, 62074, 64074},
    {75, 62075, 64075},
    {76, 62076, 64076},
    {77, 62077, 64077},
    {201, 62201, 64201},
    {202, 62202, 64202},
    {203, 62203, 64203},
    {204, 62204, 64204},
    {205, 62205, 64205},
    {206, 62206, 64206},
    {207, 62207, 64207},
    {208, 62208, 64208},
    {209, 62209, 64209},
    {210, 62210, 64210},
    {211, 62069, 64069},
    {212, 62212, 64212},
    {213, 62213, 64213},
    {214, 62214, 64214},
    {215, 62215, 64215},
    {1081, 63081, 65081},
    {1083, 63083, 65083},
    {1084, 63084, 65084},
    {1085, 63085, 65085},
    {1086, 63086, 65086},
    {1087, 63087, 65087},
    {1088, 63088, 65088},
    {1089, 63089, 65089},
    {1090, 63090, 65090},
    {1091, 63091, 65091},
    {1092, 63092, 65092},
    {1093, 63093, 65093},
    {1094, 63094, 65094},
    {1095, 63095, 65095},
    {1096, 63096, 65096},
};

struct Texts {
    std::string name;
    std::string description;
};

// The catalogue's texts by property id, loaded once: every constructor of a model class asks
// for them, property by property.
const std::vector<std::unique_ptr<const Texts>>& LoadedTexts() {
    // A function-local static is initialised once even when several threads arrive together. If
    // loading a text throws, nothing is kept and the next call starts over.
    static const std::vector<std::unique_ptr<const Texts>> texts = [] {
        int highest = 0;
        for (const CatalogueRow& row : kCatalogue) highest = std::max(highest, row.propId);
        // One slot for each id from 0 to the highest: the highest row is 1096, so there are 1097
        // slots. Ids without a row, such as 78 or 1082, keep a null slot.
        std::vector<std::unique_ptr<const Texts>> t(static_cast<std::size_t>(highest) + 1);
        for (const CatalogueRow& row : kCatalogue) {
            auto& slot = t[static_cast<std::size_t>(row.propId)];
            // Of two rows with the same id the first would win, and the second would load nothing.
            if (!slot)
                slot = std::make_unique<const Texts>(Texts{res::LoadString(row.nameId), res::LoadString(row.descriptionId)});
        }
        return t;
    }();
    return texts;
}

}  // namespace

bool PropertyNameLookup(int id, std::string& name, std::shared_ptr<const std::string>& description) {
    const auto& texts = LoadedTexts();
    // An id can fail inside the range too: 1097 lies past the end, while 1082 has a slot but a
    // null one. Both leave before either output is written.
    if (id < 0 || static_cast<std::size_t>(id) >= texts.size() || !texts[static_cast<std::size_t>(id)]) return false;
    const Texts& found = *texts[static_cast<std::size_t>(id)];
    // The name is copied, so the caller may change its own; the description is shared and const.
    name = found.name;
    // The texts live as long as the program: the pointer owns nothing, so that handing it to
    // every property made and dropping it with every property read counts no references.
    description = std::shared_ptr<const std::string>(std::shared_ptr<const std::string>(), &found.description);
    return true;
}

}  // namespace ui
