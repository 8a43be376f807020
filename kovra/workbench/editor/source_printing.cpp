/*
 * Turns source text into a preformatted HTML page and hands it to one wxHtmlEasyPrinting object.
 * Print builds the page and passes it to PrintHtml, which sets title, header and prompt mode
 * before it prints or previews. PageSetup works on the same object, so its settings apply to later
 * printing.
 */
#include "kovra/workbench/editor/source_printing.h"

#include <wx/html/htmprint.h>
#include <wx/stc/stc.h>

namespace workbench {
namespace {

// Appends c, escaped when HTML reserves it.
void AppendEscaped(std::string& html, char c) {
    switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        default: html += c; break;
    }
}

}  // namespace

std::string HtmlEscaped(const std::string& text) {
    std::string html;
    for (const char c : text) AppendEscaped(html, c);
    return html;
}

std::string SourcePrintHtml(const std::string& text, int tabWidth) {
    // A width of zero or less would make the modulo below invalid, so 4 stands in.
    const int tab = tabWidth > 0 ? tabWidth : 4;
    std::string html = "<html><body><pre>";
    int column = 0;
    for (const char c : text) {
        switch (c) {
            case '\t': {
                // Fills up to the next tab stop, at least one blank: with a width of 4, column 5
                // gets 4 - 1 = 3 blanks and moves to 8, while column 8 gets 4.
                const int spaces = tab - column % tab;
                html.append(static_cast<size_t>(spaces), ' ');
                column += spaces;
                continue;
            }
            case '\r': continue;
            case '\n':
                html += '\n';
                column = 0;
                continue;
            default: AppendEscaped(html, c); break;
        }
        // A UTF-8 continuation byte is part of the character before it.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column;
    }
    html += "</pre></body></html>";
    return html;
}

SourcePrinting::SourcePrinting(wxWindow* parent) : parent_(parent) {}

// Defined here because the header only declares wxHtmlEasyPrinting, and unique_ptr needs the full
// type to delete it.
SourcePrinting::~SourcePrinting() = default;

wxHtmlEasyPrinting& SourcePrinting::Printer() {
    if (!printing_) {
        printing_ = std::make_unique<wxHtmlEasyPrinting>("Kovra", parent_);
        printing_->SetFooter("<p align=\"right\"><small>@PAGENUM@ / @PAGESCNT@</small></p>");
    }
    return *printing_;
}

bool SourcePrinting::Print(const wxStyledTextCtrl& editor, const std::string& title, Mode mode) {
    return PrintHtml(SourcePrintHtml(editor.GetText().utf8_string(), editor.GetTabWidth()), title, mode);
}

// The page goes to the printer as it is, so callers must have escaped any plain text in it. The
// title is plain text and is escaped here for the header.
bool SourcePrinting::PrintHtml(const std::string& page, const std::string& title, Mode mode) {
    wxHtmlEasyPrinting& printer = Printer();
    printer.SetName(wxString::FromUTF8(title));
    // The header is HTML too: the name goes in escaped.
    printer.SetHeader(wxString::FromUTF8("<p><small>" + HtmlEscaped(title) + "</small></p>"));
    const wxString html = wxString::FromUTF8(page);
    if (mode == Mode::Preview) return printer.PreviewText(html);
    // Set on each print because the printer object is reused and would otherwise keep the mode of
    // the call before.
    printer.SetPromptMode(mode == Mode::Direct ? wxHtmlEasyPrinting::Prompt_Never : wxHtmlEasyPrinting::Prompt_Always);
    return printer.PrintText(html);
}

void SourcePrinting::PageSetup() { Printer().PageSetup(); }

}  // namespace workbench
