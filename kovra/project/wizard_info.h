// One discovered project wizard and its forms, as its description file "wizard.xml" gives them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kovra/model/core/counted_pointer.h"
#include "kovra/model/core/wizard_inputs.h"

// One HTML page of a wizard, with the inputs it asks for.
struct WizardForm {
    static constexpr int kHtmlPage = 1;

    int kind = kHtmlPage;
    std::string sideImage;
    std::string description;  // the sheet's title while the page is shown
    std::string url;          // the wizard folder, "/", and the page's file
    ui::WizardInputs defaultInputs;  // as the description file gives them
    ui::WizardInputs inputs;         // the values in use: the pages write them, the tags take them
};

struct WizardInfo {
    std::string name;
    std::string description;
    std::string smallIcon;  // relative to the wizard folder
    std::string category;
    std::string folder;     // full path, without a trailing "/"
    std::vector<std::string> templateFiles;  // relative to the new project's folder
    std::vector<CountedPointer<WizardForm>> forms;
};

// The properties of an input set in the order the pages and the tags visit them: the inputs
// in document order, then the set's own "ID".
std::vector<const ui::prop*> OrderedInputs(const ui::WizardInputs& inputs);
std::vector<ui::prop*> OrderedInputs(ui::WizardInputs& inputs);
