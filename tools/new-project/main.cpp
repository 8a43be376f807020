// new-project NAME FOLDER: makes FOLDER/NAME/NAME.qen from the first project wizard beside the
// program, with the wizard's default inputs, the way the New Project command makes a project.
#include <filesystem>
#include <iostream>

#include "kovra/project/dev_studio.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: new-project NAME FOLDER\n";
        return 2;
    }
    const std::string name = argv[1];
    const std::filesystem::path folder = std::filesystem::absolute(argv[2]);
    std::filesystem::create_directories(folder);
    CDevStudio studio;
    try {
        studio.GetWizard().DiscoverWizards();
        studio.GetWizard().SelectWizard(0);
    } catch (const std::exception& e) {
        std::cerr << "new-project: no project wizard beside the program (" << e.what() << ")\n";
        return 1;
    }
    studio.ProjectNew(name, folder.string());
    if (!studio.IsProjectOpen()) {
        std::cerr << "new-project: the project could not be made in " << (folder / name).string() << "\n";
        return 1;
    }
    std::cout << studio.GetProjectPath() << "\n";
    return 0;
}
