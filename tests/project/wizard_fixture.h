// Wizard folders for tests: a base folder holding "projectwizards" with description files.
#pragma once

#include <string>

#include "temp_folder.h"

// A description file with the given name, template files and form inputs (XML inside <Form>).
inline std::string WizardXml(const std::string& name, const std::string& templates, const std::string& forms) {
    return "<?xml version=\"1.0\"?>\n<Wizard><Category>Test</Category><Name>" + name +
           "</Name><Description>About " + name +
           "</Description><Icon><small>icon.bmp</small></Icon><Templates>" + templates + "</Templates><Forms>" +
           forms + "</Forms></Wizard>";
}

inline std::string InputXml(const std::string& name, const std::string& value, const std::string& type) {
    return "<Input><Name>" + name + "</Name><Value>" + value + "</Value><Description>d " + name +
           "</Description><Type>" + type + "</Type><Filter>.*</Filter><FilterHelp>help</FilterHelp></Input>";
}

inline void AddWizard(const TempFolder& base, const std::string& folder, const std::string& xml) {
    base.Write("projectwizards/" + folder + "/wizard.xml", xml);
}
