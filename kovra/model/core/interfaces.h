#pragma once
// The interfaces the model classes combine. Each inherits `ui::Defined` virtually, so that an
// object has one property bag and one tree node however many interfaces it has.
#include <string>
#include <utility>
#include <vector>

#include "kovra/model/core/defined.h"
#include "kovra/model/core/geometry.h"

struct ControlRecord;  // the compiler library's control record

namespace ui {

class Canvas;

// Property ids of the resize behaviour.
inline constexpr int kPropXResize = 71;
inline constexpr int kPropYResize = 72;

// Action codes of the context commands.
inline constexpr int kActionDelete = 20001;
inline constexpr int kActionMoveUp = 20025;
inline constexpr int kActionMoveDown = 20026;
inline constexpr int kActionCopy = 20033;
inline constexpr int kActionPaste = 20034;

// One entry of a project-tree node's context menu.
struct MenuCommand {
    static constexpr int kSeparator = 2048;

    MenuCommand(int textId, int flags, int commandId);  // text loaded from the string table

    std::string text;
    int textId = 0;
    int flags = 0;
    int commandId = 0;  // the action code sent to the action dispatcher
};

// A node of a project tree.
class Interactable : public virtual Defined {
public:
    virtual int ImageIndex() const { return imageIndex_; }
    // Exchange places with the previous or next sibling.
    virtual void MoveUp();
    virtual void MoveDown();
    virtual bool CanCopy() const { return false; }
    virtual bool CanPaste() const { return false; }

    void SetImageIndex(int index) { imageIndex_ = index; }
    std::vector<MenuCommand>& Commands() { return commands_; }
    const std::vector<MenuCommand>& Commands() const { return commands_; }

protected:
    // Context commands of movable, deletable file nodes: Move Up, Move Down, separator, Delete.
    void AddFileNodeCommands();
    // Context commands of movable, deletable, copyable nodes: Move Up, Move Down, separator,
    // Copy when CanCopy, Paste when CanPaste, Delete. Call from the most derived constructor.
    void AddEditableNodeCommands();

private:
    int imageIndex_ = 0;
    std::vector<MenuCommand> commands_;
};

// An object with a rectangle on a form: properties 2 X, 3 Y, 4 W, 5 H, in form coordinates.
class IDrawable : public virtual Defined {
public:
    IDrawable();

    virtual Rect GetRect() const;
    virtual void SetRect(const Rect& rect);
    virtual void ResetRect();
    virtual void Draw(Canvas* dc) = 0;
    // Bit i: resize handle i (0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left,
    // 4 top, 5 right, 6 bottom, 7 left).
    virtual int GetHandleMask() const = 0;
    virtual Defined* OwnerForm() = 0;
    virtual void Layout() {}
    virtual void SortChildren() {}
    virtual Size DefaultSize() const = 0;
};

// The resize behaviour of a form and its controls: properties 71 XResize and 72 YResize.
class IResizeable : public virtual Defined {
public:
    IResizeable();

    void ResizeFromControlRecord(const ControlRecord& record);
    void ResizeToControlRecord(ControlRecord& record) const;
};

// An event of a programmable object.
struct EventInfo {
    std::string name;       // e.g. "onopen"
    int descriptionId = 0;  // string-table id of its description
};

// An object with a type in the source language and events.
class Programmable : public virtual Defined {
public:
    // The source-language type, e.g. "UIButton".
    const std::string& SourceTypeName() const { return sourceTypeName_; }
    void SetSourceTypeName(std::string name) { sourceTypeName_ = std::move(name); }
    std::vector<EventInfo>& Events() { return events_; }
    const std::vector<EventInfo>& Events() const { return events_; }
    // Listed by the inspector after Events; no class fills it.
    std::vector<EventInfo>& MoreEvents() { return moreEvents_; }
    const std::vector<EventInfo>& MoreEvents() const { return moreEvents_; }

private:
    std::string sourceTypeName_;
    std::vector<EventInfo> events_;
    std::vector<EventInfo> moreEvents_;
};

// Marks what the user may delete.
class Deletable : public virtual Defined {};

// A control that converts to and from the compiler library's control record.
class PalmControlConvertable : public virtual Defined {
public:
    PalmControlConvertable* AsControlConvertable() override { return this; }
    const PalmControlConvertable* AsControlConvertable() const override { return this; }
    virtual void FromControlRecord(const ControlRecord& record) = 0;
    virtual void ToControlRecord(ControlRecord& record) = 0;
};

// Coordinates. A parent without X or Y counts as 0.
Rect AbsoluteRect(const Defined* object);        // all zero for null
Rect ParentRelativeRect(const Defined* object);  // minus the parent's X and Y
int GetParentRelativeCoord(const Defined* object, int id);
// Moves the object to the value relative to its parent; its drawn children move with it and keep
// their positions relative to it.
void SetParentRelativeCoord(Defined* object, int id, int value);
// Moves the object's drawn children, and theirs, by dx and dy; the object itself stays.
void MoveDrawnChildren(Defined& object, int dx, int dy);

// Marks the corners of the object's rectangle in silver; defined with the Palm drawing.
void DrawCornerMarks(const Defined* object, Canvas* dc, int bottomInset);

// Whether a menu item's shortcut text is shown: not empty and not beginning with a blank.
bool HasShortcutText(const std::string& text);
// Sort order of menus (by horizontal centre) and menu items (by vertical centre).
bool CentreLess(const Defined* a, const Defined* b);

}  // namespace ui
