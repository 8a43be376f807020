// Records exchanged between the IDE and the compiler library.
//
// The IDE allocates, fills and reads these; the library fills or reads them in place. Every
// field keeps its position in the list and its initial value, because a record the IDE writes
// is always freshly constructed and every field it does not set must keep the value below.
// "Flag" fields are ints holding 0 or 1 (any non-zero value reads as true).
#pragma once

#include <array>
#include <string>
#include <vector>

// Images of the application icon: element i of the large list is the i-th large image
// (1-bit ... 16-bit HD), likewise for the small list.
struct IconRecord {
    std::array<std::string, 10> largeImages{};
    std::array<std::string, 10> smallImages{};
    std::string largeResource;  // Mintrel-style resource text of the large icon
    std::string smallResource;  // Mintrel-style resource text of the small icon

    bool operator==(const IconRecord&) const = default;
};

struct BitmapRecord {
    std::string name;
    std::array<std::string, 10> images{};  // 1-bit ... 16-bit HD
    std::string resource;                  // Mintrel-style resource text
    int reserved1 = 0;
    int reserved2 = 0;
    int id = 0;

    bool operator==(const BitmapRecord&) const = default;
};

struct StringRecord {
    std::string text;  // plain text (not escaped)
    std::string name;
    int id = 0;

    bool operator==(const StringRecord&) const = default;
};

// One control; also the head of a form record. Kind codes are the model's type codes
// (Label 1, Field 2, Button 3, PushButton 4, RepeatButton 5, CheckBox 6, Popup 7, List 8,
// Selector 9, Bitmap 10, Graffiti 11, Scroll 12, Gadget 13, Slider 20); a form keeps 24.
struct ControlRecord {
    int kind = 24;
    std::string name;
    std::string typeName;  // "UIForm", "UIButton", ...; a gadget's structure name
    int id = 0;
    int x = 0;  // relative to the form for a control
    int y = 0;
    int width = 0;
    int height = 0;
    std::string text;  // a form's title
    int font = 0;      // Palm font id 0 to 7
    int leftAnchor = 1;
    int group = 0;
    int graphic = 0;
    int normalBitmapId = 0;
    int selectedBitmapId = 0;
    int frame = 1;
    int horizontalResize = 0;  // 0 attach left, 1 attach right, 2 stretch
    int verticalResize = 0;    // 0 attach top, 1 attach bottom, 2 stretch
    int modal = 0;
    int menuBarId = 0;
    int helpId = 0;
    int defaultButtonId = 0;
    int resizeable = 0;
    int maxChars = 0;
    int editable = 1;
    int underlined = 1;
    int singleLine = 1;
    int dynamicSize = 0;
    int autoShift = 0;
    int hasScrollBar = 0;
    int numeric = 0;
    int minimum = 0;
    int maximum = 99;
    int pageSize = 20;
    int visibleRows = 5;
    int popupId = 0;
    int reserved1 = 0;
    int reserved2 = -1;
    std::array<int, 10> reserved3{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    bool operator==(const ControlRecord&) const = default;
};

struct MenuItemRecord {
    std::string name;
    std::string text;    // "-" for a separator
    char shortcut = 0;   // 0 for none
    int id = 0;
    int reserved1 = -1;
    int reserved2 = -1;
    int systemCommand = 0;  // 0, 10000 to 10007

    bool operator==(const MenuItemRecord&) const = default;
};

struct MenuRecord {
    std::string name;
    std::string title;
    std::vector<MenuItemRecord> items;
    int reserved = 0;

    bool operator==(const MenuRecord&) const = default;
};

struct MenuBarRecord {
    std::string name;
    std::vector<MenuRecord> menus;
    int id = 0;

    bool operator==(const MenuBarRecord&) const = default;
};

// A form: its own fields are the control head (kind 24, type name "UIForm").
struct FormRecord : ControlRecord {
    std::vector<ControlRecord> controls;  // in child order
    std::vector<MenuBarRecord> menuBars;  // at most one

    bool operator==(const FormRecord&) const = default;
};

// One project file's content.
struct PalmProject {
    std::string appName;
    std::string launcherName;
    std::string dbName;
    std::string version;
    std::string creatorId;
    std::string outputFile;
    IconRecord icons;
    std::vector<BitmapRecord> bitmaps;
    std::vector<BitmapRecord> reservedBitmaps;
    std::vector<FormRecord> forms;
    std::vector<StringRecord> strings;
    std::vector<int> reservedList;
    int reserved1 = -1;
    int locked = 0;
    int hidden = 0;
    int reserved2 = 0;
    std::array<int, 10> reserved3{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int reserved4 = 0;
    std::vector<std::string> gadgetFiles;
    std::vector<std::string> sourceFiles;
    std::vector<std::string> languageFiles;
    std::string description;  // the project description text (root element "PROJECT")

    bool operator==(const PalmProject&) const = default;
};

// The first error of a failed build or project read. Line and column are 1-based; an empty
// file means there is no file to open.
struct ErrorInfo {
    std::string file;
    int line = 0;
    int column = 0;
    int reserved = 0;
    std::string message;

    bool operator==(const ErrorInfo&) const = default;
};

// Kinds of a quick-parse entry.
enum QuickParseKind : int {
    kQpFunction = 0,    // global function
    kQpMember = 1,      // member function  (shown "scope.name")
    kQpHandler = 2,     // event handler    (shown "scope.name")
    kQpVariable = 3,    // global variable
    kQpStruct = 4,      // structure (scope = its own name)
    kQpEnum = 5,        // enumeration or enumeration constant
    kQpInclude = 6,     // #include or library
};

struct QuickParseEntry {
    std::string scope;  // owning structure; for a structure its own name
    std::string name;
    int kind = 0;
    int line = 0;  // 1-based

    bool operator==(const QuickParseEntry&) const = default;
};

struct QuickParseStruct {
    std::string name;
    std::vector<std::string> methods;

    bool operator==(const QuickParseStruct&) const = default;
};

struct QuickParseInfo {
    std::vector<QuickParseEntry> entries;
    std::vector<QuickParseStruct> structs;

    bool operator==(const QuickParseInfo&) const = default;
};

// One completion candidate. The IDE reads image, name and description; the rest is the
// library's own.
struct SPSymbol {
    int image = 0;  // image index in the completion list
    int kind = 0;
    std::string scope;
    std::vector<std::string> params;
    int flags = 0;
    std::string name;
    std::string type;
    std::string file;
    std::string description;
    int line = 0;
    int column = 0;
    std::string declaration;
    int reserved1 = 0;
    int reserved2 = 0;
    int reserved3 = 0;

    bool operator==(const SPSymbol&) const = default;
};
