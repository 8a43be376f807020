// Copied model objects travel through the system clipboard as plain UTF-8 text in the XML form
// of object trees. The state is class-wide: one owner window and one format for the whole
// program, set up by the main frame when it is made.
#pragma once

#include <string>

class wxWindow;

class CObjectClipboard {
public:
    // Remembers the owner (the main window); true when text is on the clipboard now.
    static bool Init(wxWindow* owner);
    // True when the clipboard offers no text. A clipboard that cannot be opened counts as
    // holding something.
    static bool IsEmpty();
    // Puts the UTF-8 text on the clipboard in place of what was there; nothing happens when
    // the clipboard cannot be opened. Bytes that are no UTF-8 are read as Windows-1252.
    static void SetText(const std::string& text);
    // The clipboard's text, or empty text when it cannot be opened or holds no text.
    static std::string GetText();

    static wxWindow* Owner() { return owner_; }

private:
    static inline wxWindow* owner_ = nullptr;
};
