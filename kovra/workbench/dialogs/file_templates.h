// The kinds of file the add-file dialog makes and the writing of a new file from its template.
#pragma once

#include <array>
#include <string>

class CDevStudio;

namespace workbench {

struct AddItemTemplate {
    int kind;  // 0 source file, 1 gadget declaration file, 2 language file; also the list index
    int icon;  // the entry's picture
    const char* title;
    const char* description;
    const char* defaultFileName;
    int templateId;  // string-table id of the new file's text
    const char* extension;  // what the project takes for this kind, with its dot
};

// The three entries, in list order.
const std::array<AddItemTemplate, 3>& AddItemTemplates();

// The text with every line feed written as a carriage return and a line feed.
std::string WithCrLf(const std::string& text);

// Writes projectFolder + fileName from the template; false with the reason in error when no
// project is open (projectFolder empty or missing), when anything already has that name, or when
// the file could not be written.
bool CreateFromTemplate(const std::string& projectFolder, const std::string& fileName, std::string& error,
                        int templateId);

// What OK of the dialog does: checks the name's extension for the kind, writes the file, adds it
// to the project and opens it. False with the reason in error when any step fails; a file that
// was written but could not be added is removed again, so the name stays free.
bool AddFileFromTemplate(CDevStudio& studio, const AddItemTemplate& entry, const std::string& fileName,
                         std::string& error);

}  // namespace workbench
