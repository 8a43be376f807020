// Every application, resource and project-file node class as its factories make it.
#include "tests/model/nodes/node_case.h"

namespace nodetest {
namespace {

// A case with this code is made by class name alone; the check by type code is skipped for it.
constexpr int kNoCode = ui::ClassRegistry::kNoTypeCode;

// These rows give text id, flags and action id, and are shared by the cases below. The check
// compares commands by position, so their order within a case counts as well.
const CommandRow kMoveUp{12154, 0, 20025};
const CommandRow kMoveDown{12155, 0, 20026};
const CommandRow kCopy{12231, 0, 20033};
const CommandRow kPaste{12232, 0, 20034};
const CommandRow kDelete{12099, 0, 20001};

// Gives rows for consecutive ids that share the same bits and an empty value: Images(49, 20, 0x4)
// covers 49 to 68.
std::vector<PropRow> Images(int first, int count, int attr) {
    std::vector<PropRow> rows;
    for (int id = first; id < first + count; ++id) rows.push_back({id, attr, ""});
    return rows;
}

// Puts the lists one after the other in argument order, without sorting. The check compares ids in
// the order in which the object lists them, so the arguments must already ascend: the bitmap case
// passes 0 and 9, then 39 to 48, then 75.
template <class... Lists>
std::vector<PropRow> Join(Lists... lists) {
    std::vector<PropRow> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

// The "$" is replaced by the object's own id at the time of the check, so a case holds for
// whatever id the object drew. That matters because the object made by type code is built while
// the one made by name is still alive, and so has a different id.
const PropRow kIdFile{9, 0x40, "$"};
// For a node that draws no id, where the property must read 0.
const PropRow kIdZero{9, 0x40, "0"};

// The source, gadget and language file nodes start with the same three properties: an empty name,
// the id, and the dirty flag already on.
std::vector<PropRow> FileNodeProps() { return {{0, 0x1, ""}, kIdFile, {213, 0x40, "True"}}; }

// Each row fills NodeCase by position, so a field added to that struct in the middle shifts the
// ones after it. An empty source type name together with no events also fits a class that is not
// programmable. To add a class, list all its properties, since a property missing from the row
// fails the check just as one too many does.
std::vector<NodeCase> Cases() {
    return {
        {"ui::AppRes", 15, "", 22, IdRange::kFile,
         {{0, 0, ""}, {6, 0, ""}, {7, 0, ""}, {8, 0, ""}, kIdFile, {21, 0, ""}, {73, 0, "False"}, {74, 0, "False"},
          {202, 0, ""}, {208, 0, "False"}, {209, 0x40, "Project.qc"}, {214, 0x8, "0"}, {215, 0, "False"}},
         {{"Attributes", {0, 202, 21, 8, 7, 6, 209, 214}}, {"Runtime", {208, 73, 74, 215}}},
         {{"onstart", 40030}, {"onstop", 40031}},
         "UIApp",
         {},
         false, false},
        {"ui::Icon", 18, "icon", 23, IdRange::kFile,
         Join(std::vector<PropRow>{{0, 0x40, "icon"}, kIdFile}, Images(49, 20, 0x4),
              std::vector<PropRow>{{76, 0, ""}, {77, 0, ""}}),
         {{"Small Icons", {76, 49, 50, 51, 52, 53}},
          {"Small High Density Icons", {54, 55, 56, 57, 58}},
          {"Large Icons", {77, 59, 60, 61, 62, 63}},
          {"Large High Density Icons", {64, 65, 66, 67, 68}}},
         {}, "", {}, false, false},
        {"ui::Forms", kNoCode, "Forms", 3, IdRange::kNone, {kIdZero}, {}, {}, "", {{12100, 0, 20003}}, false, false},
        {"ui::ResStrings", kNoCode, "Strings", 26, IdRange::kFile, {kIdFile}, {}, {}, "",
         {{12134, 0, 20022}, kPaste}, false, true},
        {"ui::ResString", 16, "str$", 21, IdRange::kControl,
         {{0, 0, "str$"}, {1, 0x10, "string$"}, {9, 0x40, "$"}},
         {{"Attributes", {0, 1}}}, {}, "",
         {kMoveUp, kMoveDown, kSeparator, kCopy, kDelete}, true, false},
        {"ui::ResBitmaps", kNoCode, "Bitmaps", 25, IdRange::kFile, {kIdFile}, {}, {}, "",
         {{12135, 0, 20018}, kPaste}, false, true},
        {"ui::ResBitmap", kNoCode, "bitmap$", 24, IdRange::kControl,
         Join(std::vector<PropRow>{{0, 0, "bitmap$"}, {9, 0x40, "$"}}, Images(39, 10, 0x4),
              std::vector<PropRow>{{75, 0, ""}}),
         {{"Attributes", {0, 75}}, {"Standard Images", {39, 40, 41, 42, 43}}, {"High Density Images", {44, 45, 46, 47, 48}}},
         {}, "",
         {kMoveUp, kMoveDown, kSeparator, kCopy, kDelete}, true, false},
        {"ui::AppFile", kNoCode, "Project File", 36, IdRange::kFile, {{0, 0x40, "Project File"}, kIdFile}, {}, {}, "",
         {}, false, false},
        {"ui::SourceFiles", kNoCode, "Source Code Files", 4, IdRange::kFile, {{0, 0x1, "Source Code Files"}, kIdFile},
         {}, {}, "", {{12151, 0, 20024}}, false, false},
        {"ui::GadgetFiles", kNoCode, "Gadget Declarations", 35, IdRange::kFile,
         {{0, 0x1, "Gadget Declarations"}, kIdFile}, {}, {}, "", {{12152, 0, 20023}}, false, false},
        {"ui::LanguageFiles", kNoCode, "Language Files", 40, IdRange::kFile, {{0, 0x1, "Language Files"}, kIdFile},
         {}, {}, "", {{118, 0, 20037}}, false, false},
        {"ui::SourceFile", kNoCode, "", 1, IdRange::kFile, FileNodeProps(), {}, {}, "",
         {kMoveUp, kMoveDown, kSeparator, kDelete}, false, false},
        {"ui::GadgetFile", kNoCode, "", 32, IdRange::kFile, FileNodeProps(), {}, {}, "",
         {kMoveUp, kMoveDown, kSeparator, kDelete}, false, false},
        {"ui::LanguageFile", kNoCode, "", 41, IdRange::kFile, FileNodeProps(), {}, {}, "",
         {kMoveUp, kMoveDown, kSeparator, kDelete}, false, false},
    };
}

class ProjectNodeTable : public ::testing::TestWithParam<NodeCase> {};

// One test for each row; a failure in one class leaves the others running.
TEST_P(ProjectNodeTable, FactoriesMakeTheDefaultObject) { ExpectFactoriesMake(GetParam()); }

INSTANTIATE_TEST_SUITE_P(AllNodes, ProjectNodeTable, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                             // Cuts the four characters of "ui::", because a test name may hold
                             // only letters, digits and underscores: "ui::AppRes" becomes
                             // "AppRes". A row whose class lies in another namespace would need a
                             // different cut, and two rows may not end up with the same name.
                             std::string name = info.param.className.substr(4);
                             return name;
                         });

}  // namespace
}  // namespace nodetest
