// Printing a source file: its text is laid out as a preformatted HTML page, so that the HTML
// printer gives margins, page breaks, the print and page-setup dialogs and the preview window.
// The page setup chosen is kept for the rest of the session.
#pragma once

#include <memory>
#include <string>

class wxHtmlEasyPrinting;
class wxStyledTextCtrl;
class wxWindow;

namespace workbench {

// The text (UTF-8) as the HTML that prints it: reserved characters escaped, tabs expanded to
// tabWidth columns, in a fixed-width font.
std::string SourcePrintHtml(const std::string& text, int tabWidth);
// The text (UTF-8) with the characters HTML reserves escaped.
std::string HtmlEscaped(const std::string& text);

class SourcePrinting {
public:
    enum class Mode {
        Dialog,   // the print dialog first
        Direct,   // straight to the current printer
        Preview,  // the preview window
    };

    explicit SourcePrinting(wxWindow* parent);
    ~SourcePrinting();

    // Prints the editor's text with title (the file's name) in each page's header and the page
    // number in its footer; false when nothing was printed or shown.
    bool Print(const wxStyledTextCtrl& editor, const std::string& title, Mode mode);
    // Prints an HTML page (UTF-8) the same way: other lists of the program print through here.
    bool PrintHtml(const std::string& html, const std::string& title, Mode mode);
    // The page setup dialog.
    void PageSetup();

private:
    // Made on first use: the print settings ask the print system, which a start need not wait for.
    wxHtmlEasyPrinting& Printer();

    wxWindow* parent_;
    std::unique_ptr<wxHtmlEasyPrinting> printing_;
};

}  // namespace workbench
