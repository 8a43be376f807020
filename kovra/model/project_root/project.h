#pragma once
// The in-memory root of one open project: the tree of its Palm resources under the application
// node, the tree of its files under the file root, direct access to the seven folders below
// them, and the project description text that the compiler library's project record carries.
#include <memory>
#include <string>
#include <vector>

#include "kovra/model/nodes/app_file.h"
#include "kovra/model/nodes/app_res.h"

struct PalmProject;
struct StringRecord;
struct BitmapRecord;
struct FormRecord;
struct FormRecordOrigins;

namespace PALM {
class Form;
}

namespace ui {
class Icon;
class Forms;
class SourceFiles;
class GadgetFiles;
class LanguageFiles;
class ResStrings;
class ResBitmaps;
class ResString;
class ResBitmap;
}  // namespace ui

class project {
public:
    // Kinds of the file nodes the record lists.
    enum FileKind : int { kSourceFile = 0, kGadgetFile = 1, kLanguageFile = 2 };

    // The application and file roots with the icon node and the six folders.
    project();
    virtual ~project();
    project(const project&) = delete;
    project& operator=(const project&) = delete;

    ui::AppRes& ResourceRoot() { return appRes_; }
    const ui::AppRes& ResourceRoot() const { return appRes_; }
    ui::AppFile& FileRoot() { return appFile_; }
    const ui::AppFile& FileRoot() const { return appFile_; }
    ui::Icon* IconNode() const { return icon_; }
    ui::Forms* FormsFolder() const { return forms_; }
    ui::SourceFiles* SourceFilesFolder() const { return sourceFiles_; }
    ui::GadgetFiles* GadgetFilesFolder() const { return gadgetFiles_; }
    ui::LanguageFiles* LanguageFilesFolder() const { return languageFiles_; }
    ui::ResStrings* StringsFolder() const { return strings_; }
    ui::ResBitmaps* BitmapsFolder() const { return bitmaps_; }

    // The object of that id: the resource tree first, then the file tree; null when neither has it.
    ui::Defined* FindObject(int id);

    // The description text: the record's text until it has been read, the composed text just
    // before the record is written, empty otherwise.
    std::string& Description() { return description_; }
    const std::string& Description() const { return description_; }
    // Composes the description text from the model.
    void WriteProjectXml();
    // Reads the description text into the model and empties it.
    void ReadProjectXml();

    // Objects read from the project record, each appended to its folder; null when none could
    // be made (an unknown kind, or no id left).
    ui::Defined* AddFile(const std::string& path, int kind);
    ui::ResString* AddString(const StringRecord& record);
    ui::ResBitmap* AddBitmap(const BitmapRecord& record);
    PALM::Form* AddForm(const FormRecord& record);
    // A form read from its record and not yet in any folder; null when none could be made.
    static std::unique_ptr<PALM::Form> ReadForm(const FormRecord& record);

    // The whole model to and from the compiler library's project record; defined with the
    // record conversion.
    void ToPalmProject(PalmProject& record);
    // The same, for a record that follows an earlier one: a form that is the very object an
    // earlier form record was made from, and unchanged since, is not converted again; its form
    // record is left empty and `taken` holds, for each form record, the index of the earlier
    // form record it equals (-1 for a form converted). `origins` receives what the next record
    // needs; `earlier` may be null.
    void ToPalmProject(PalmProject& record, const FormRecordOrigins* earlier, FormRecordOrigins& origins,
                       std::vector<int>& taken);
    void FromPalmProject(const PalmProject& record);
    // Brings the model to the record when the two differ in their forms only: each form whose
    // record is unchanged stays the very object it is, with its subtree; the others are read
    // anew and the forms folder takes the record's order, so that an undo of an edit of one
    // form rebuilds that form alone. False, with the model untouched, when anything else the
    // record holds differs. Like FromPalmProject, the pool then holds exactly the trees' ids.
    bool RestoreForms(const PalmProject& record);

private:
    std::string description_;
    ui::AppRes appRes_;
    ui::AppFile appFile_;
    ui::Icon* icon_ = nullptr;
    ui::Forms* forms_ = nullptr;
    ui::SourceFiles* sourceFiles_ = nullptr;
    ui::GadgetFiles* gadgetFiles_ = nullptr;
    ui::LanguageFiles* languageFiles_ = nullptr;
    ui::ResStrings* strings_ = nullptr;
    ui::ResBitmaps* bitmaps_ = nullptr;
};
