/*
 * Refuses a form name unless a project is present, no form bears the name and its source file can
 * be newly created; the tests run in that order and the first failure sets the error text.
 */
#include "kovra/project/services/input_check.h"

#include "kovra/model/nodes/forms.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/res/string_table.h"
#include "kovra/support/file_ops.h"
#include "kovra/support/path_tests.h"

namespace {

constexpr int kTextFormNameTaken = 12131;

}  // namespace

bool CInputCheck_AddForm::Check(const std::string& name, std::string& error) {
    CDevStudio* studio = ide::GetStudio();
    const CountedPointer<project> current = studio ? studio->GetCurrentProject() : CountedPointer<project>();
    if (!current) {
        error = "There is no active project";
        return false;
    }
    for (const auto& form : current->FormsFolder()->Children()) {
        if (form->HasProp(ui::kPropName) && form->GetProp(ui::kPropName).GetString() == name) {
            error = res::LoadString(kTextFormNameTaken);
            return false;
        }
    }
    // With folder "work/" and name "Main" this is "work/Main.qc".
    const std::string file = folder_ + name + ".qc";
    if (PathExists(file)) {
        error = "Please pick a different form name.  \nThere is a form source file with the same file name.";
        return false;
    }
    // Creation comes last, so a name refused above leaves no new file behind; once accepted, the
    // same name would fail the existence test.
    if (!CreateEmptyFile(file)) {
        error = "Failed to create source file for the form";
        return false;
    }
    return true;
}
