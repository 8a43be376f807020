// Copied model objects travel through the system clipboard as plain UTF-8 text in the XML form
// of object trees. The state is class-wide: one owner window and one format for the whole
// program, set up by the main frame when it is made.
#pragma once

#include <functional>

#include <string>

class wxWindow;

class CObjectClipboard {
public:
    // Remembers the owner (the main window) and watches the clipboard for changes. Reads
    // nothing: asking the clipboard waits on its owner, another program.
    static void Init(wxWindow* owner);
    // True when the clipboard offers no text. A clipboard that cannot be opened counts as
    // holding something.
    static bool IsEmpty();
    // Puts the UTF-8 text on the clipboard in place of what was there; nothing happens when
    // the clipboard cannot be opened. Bytes that are no UTF-8 are read as Windows-1252.
    static void SetText(const std::string& text);
    // The clipboard's text, or empty text when it cannot be opened or holds no text.
    static std::string GetText();

    static wxWindow* Owner() { return owner_; }

    // Moves whenever the clipboard may hold something else: at every change of its owner (any
    // program's copy) and at each SetText. Where changes cannot be watched it moves at every
    // call, so that nothing kept for a generation is ever taken as still true.
    static unsigned long Generation();
    // How many times the clipboard's content has been asked for (GetText, IsEmpty).
    static unsigned long ReadCount() { return reads_; }

private:
    static inline wxWindow* owner_ = nullptr;
    static inline unsigned long reads_ = 0;
    static inline unsigned long written_ = 0;
    static inline unsigned long unwatched_ = 0;
};

// An answer about the clipboard's text (can a paste act?), asked again only once the clipboard
// has changed: the Edit commands' update passes ask it at every idle time, and reading the
// clipboard waits on its owner.
class ClipboardAnswer {
public:
    bool Get(const std::function<bool(const std::string& text)>& ask) const;

private:
    mutable bool known_ = false;
    mutable unsigned long generation_ = 0;
    mutable bool answer_ = false;
};
