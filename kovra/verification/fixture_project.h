// What both fixtures do around each test: a new project made from the shipped wizard in the
// suite's own folder, and closed again with the AutoSave option on.
#pragma once

#include <string>

namespace verification {

// Makes the project file `fileName` in a fresh sub-folder of the fixture folder named after the
// file, from the first project wizard; the sub-folder of an earlier run is emptied first, so that
// each test starts from the template. The project stays on disk after the test.
void CreateFixtureProject(const std::string& fileName);
// Saves the open sources and closes the project, saving it without asking.
void CloseFixtureProject();
// Repaints the form designer.
void RepaintFormDesigner();

}  // namespace verification
