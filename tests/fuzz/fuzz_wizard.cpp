// The wizard description file "wizard.xml", as a wizard from someone else may hold it: any text
// reads without harm, and whatever it names stays below the wizard's and the project's folder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kovra/project/project_wizard.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CProjectWizard wizards("/fuzz");
    WizardInfo info;
    if (!wizards.ReadWizardText(text, info)) return 0;
    for (const std::string& file : info.templateFiles) FUZZ_REQUIRE(IsContainedRelativePath(file));
    FUZZ_REQUIRE(info.smallIcon.empty() || IsContainedRelativePath(info.smallIcon));
    return 0;
}
