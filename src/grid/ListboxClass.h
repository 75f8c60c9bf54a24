#pragma once
// ListboxClass: the grid base. A platform list box with user tags kept inside wrapper records,
// whole-cell styles and definitions, range setters, its own background and text painting (word
// wrap, line endings, vertical alignment) and hierarchical rows with tree lines.
//
// Events: the platform's On... members that the grid handles are overridden here; the grid raises
// its own declared events through the protected virtual Raise... members, whose base
// implementation calls the owner's handler in `classEvents` (else the not-handled result). A
// subclass handles a declared event by overriding its Raise... member.
#include "grid/Records.h"
#include "platform/Color.h"
#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/Keyboard.h"
#include "platform/Listbox.h"
#include "platform/Variant.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class TextEdit;
}

namespace grid {

// Handlers of the owner of a grid, one per declared event.
struct ListboxClassEvents {
    // True: the handler painted the background, the grid fills nothing.
    std::function<bool(platform::Graphics& g, int row, int column)> CellBackgroundPaint;
    // True: the handler drew the text. The three placement values may be changed.
    std::function<bool(platform::Graphics& g, int row, int column, int x, int y, int& VertAlign,
                       int& VertOffset, int& LineSpacing)>
        CellTextPaint;
    // The record to use for a row (-1: not bound yet) or a cell; null asks for a plain one.
    std::function<std::shared_ptr<RowInfo>(int row)> MakeRowTag;
    std::function<std::shared_ptr<ItemInfo>(int row, int column)> MakeCellTag;
    std::function<void(int row)> ExpandRow;
    std::function<void()> Open;
    std::function<bool(const QString& key)> KeyDown;
    std::function<bool(int row, int column)> SupressTextPaint;
    std::function<bool(int row, int column, int x, int y)> CellClick;
    std::function<void(int row, int column)> CellLostFocus;
    std::function<bool(int row, int column, const QString& key)> CellKeyDown;
};

class ListboxClass : public platform::Listbox {
    Q_OBJECT
  public:
    enum WinVersions { WinVersionUnknown = 0, WinVersionCurrent = 1 };

    explicit ListboxClass(QWidget* parent = nullptr);
    // A grid with one first row: a folder row when `hierarchical`, else a plain row.
    ListboxClass(const QString& text, bool hierarchical, QWidget* parent = nullptr);
    ~ListboxClass() override;

    ListboxClassEvents classEvents;

    // --- settings -------------------------------------------------------------------------------
    platform::Color BackColor = 0;    // even rows (and odd ones while AltBackColor is 0); 0 = unset
    platform::Color AltBackColor = 0; // odd rows; 0 = unset
    bool DrawNodeLines = true;
    platform::Color NodeLineColor = 0xA2A2A2;
    bool WrapByDefault = true;
    bool ChildrenTakeParentColor = false;
    // False keeps line ends and tabs out of the cells: Return in a single-line cell editor is
    // then an ordinary key, and the cell editor refuses line ends and tabs.
    bool AcceptLineEnds = true;

    // Enabled, in the active window, and focused (or CustomEdit).
    bool IsActive() const;

    // --- rows -----------------------------------------------------------------------------------
    using platform::Listbox::AddRow;
    void AddRow(const QStringList& texts) override;
    void AddRow(const QString& text) override; // one text: the array form
    void AddFolder(const QString& text) override;
    void InsertRow(int row, const QString& text, int indent = 0) override;
    void InsertFolder(int row, const QString& text, int indent = 0) override;
    int RowDepth(int row) const override;
    bool RowIsFolder(int row) const override;
    void SetRowIsFolder(int row, bool folder) override;

    virtual void InhibitConnector(int row);
    virtual void ExpandFully(int row);
    virtual void CollapseAll();

    // --- tags (the user's values, wherever they lie) --------------------------------------------
    platform::Variant CellTag(int row, int column) const override;
    void SetCellTag(int row, int column, const platform::Variant& tag) override;
    platform::Variant RowTag(int row) const override;
    void SetRowTag(int row, const platform::Variant& tag) override;

    // --- range setters: a negative row or column means every row or column ----------------------
    using platform::Listbox::SetCellBorderBottom;
    using platform::Listbox::SetCellBorderLeft;
    using platform::Listbox::SetCellBorderRight;
    using platform::Listbox::SetCellBorderTop;
    void SetCellBold(int row, int column, bool on) override;
    void SetCellItalic(int row, int column, bool on) override;
    void SetCellUnderline(int row, int column, bool on) override;
    void SetCellAlignment(int row, int column, int alignment) override;
    void SetCellAlignmentOffset(int row, int column, int offset) override;
    // Borders of a rectangle; a negative row or column means all, a negative count "to the end".
    virtual void SetCellBorderBottom(int row, int column, int rows, int columns, int style);
    virtual void SetCellBorderLeft(int row, int column, int rows, int columns, int style);
    virtual void SetCellBorderRight(int row, int column, int rows, int columns, int style);
    virtual void SetCellBorderTop(int row, int column, int rows, int columns, int style);

    // --- whole cells: -1 in a setter means every row or column ----------------------------------
    virtual std::shared_ptr<grid::CellStyle> CellStyle(int row, int column) const;
    virtual void SetCellStyle(int row, int column, const std::shared_ptr<grid::CellStyle>& style);
    virtual std::shared_ptr<grid::CellDefinition> CellDefinition(int row, int column) const;
    virtual void SetCellDefinition(int row, int column,
                                   const std::shared_ptr<grid::CellDefinition>& definition);

    // --- colours --------------------------------------------------------------------------------
    virtual platform::Color BackgroundColor(int row, bool selected, bool active) const;
    static platform::Color BackgroundColor(bool selected, bool active);
    static platform::Color ContrastingColor(platform::Color background);
    virtual platform::Color RowColor(int row) const;
    virtual void SetRowColor(int row, platform::Color color);

    // The editor keeps its own unless line ends are refused (AcceptLineEnds).
    void EditCell(int row, int column) override;

  protected:
    // --- state shared with subclasses -----------------------------------------------------------
    int LastListIndex = 0;
    int LastSelectCount = 0;
    bool CustomEdit = false;
    platform::Color TmpBkgColor = 0;
    std::vector<std::shared_ptr<RowInfo>> ParentStack; // folders whose expansion is under way
    bool SupressTextPaint = false; // one shot: the next cell text paint draws nothing

    // The Space key; the key with this code held under Option toggles a folder.
    static constexpr int SpaceBarKeyCode = platform::keyboard::SpaceKeyCode;

    // --- platform events the grid handles -------------------------------------------------------
    void OnOpen() override;
    bool OnKeyDown(const QString& key) override;
    bool OnCellBackgroundPaint(platform::Graphics& g, int row, int column) override;
    bool OnCellTextPaint(platform::Graphics& g, int row, int column, int x, int y) override;
    bool OnCellClick(int row, int column, int x, int y) override;
    bool OnCellKeyDown(int row, int column, const QString& key) override;
    void OnCellGotFocus(int row, int column) override;
    void OnCellLostFocus(int row, int column) override;
    void OnExpandRow(int row) override;

    // --- declared events: the base calls classEvents --------------------------------------------
    virtual bool RaiseCellBackgroundPaint(platform::Graphics& g, int row, int column);
    virtual bool RaiseCellTextPaint(platform::Graphics& g, int row, int column, int x, int y,
                                    int& VertAlign, int& VertOffset, int& LineSpacing);
    virtual std::shared_ptr<RowInfo> RaiseMakeRowTag(int row);
    virtual std::shared_ptr<ItemInfo> RaiseMakeCellTag(int row, int column);
    virtual void RaiseExpandRow(int row);
    virtual void RaiseOpen();
    virtual bool RaiseKeyDown(const QString& key);
    virtual bool RaiseSupressTextPaint(int row, int column);
    virtual bool RaiseCellClick(int row, int column, int x, int y);
    virtual void RaiseCellLostFocus(int row, int column);
    virtual bool RaiseCellKeyDown(int row, int column, const QString& key);

    // --- raw tags and records -------------------------------------------------------------------
    virtual platform::Variant RealCellTag(int row, int column) const; // nil past the last row
    virtual void SetRealCellTag(int row, int column, const platform::Variant& tag);
    virtual platform::Variant RealRowTag(int row) const;
    virtual void SetRealRowTag(int row, const platform::Variant& tag);
    virtual std::shared_ptr<ItemInfo> GetAssignCellTagSubclass(int row, int column);
    virtual std::shared_ptr<RowInfo> GetAssignRowTagSubclass(int row);
    virtual std::shared_ptr<ItemInfo> NewCellTagSubclass();
    virtual std::shared_ptr<RowInfo> NewRowTagSubclass();

    // --- rows without record upkeep -------------------------------------------------------------
    virtual void RealInsertRow(int row, const QString& text, int indent);
    virtual void RealInsertFolder(int row, const QString& text, int indent);
    virtual void RealAddRow(const QString& text);

    // Space and Option+arrow expansion of a folder row; True when the key is used up.
    virtual bool HierarchicalKeyDownHandler(const QString& key, int row);

    // --- painting -------------------------------------------------------------------------------
    virtual int TextXOffset(int row, int column) const; // left inset of a cell's text
    virtual void DrawHierLines(platform::Graphics& g, int row);
    static int HierDisclosureMidX(int depth) { return depth * 12 + 9; }
    static platform::Color ListBackgroundColor() { return 0xFFFFFF; }
    // Draws text into (0, 0, Width, Height) of g: one line, or wrapped lines when LineSpacing is
    // 0 or more. LineEndPos is the 1-based position of the first line ending, 0 when none.
    static void PaintText(platform::Graphics& g, const QString& text, int Width, int Height,
                          int VertAlign, int HorizAlign, int LineSpacing, int AlignmentOffset,
                          int VertOffset, int LineEndPos);

    // --- whole cells as the platform stores them (raw tag included) -----------------------------
    virtual std::shared_ptr<grid::CellDefinition> CellFullDefinition(int row, int column) const;
    virtual void SetCellFullDefinition(int row, int column,
                                       const std::shared_ptr<grid::CellDefinition>& definition);

    // Keeps line ends and tabs out of an edit control of this grid unless AcceptLineEnds.
    void ApplyLineEndPolicy(platform::TextEdit* edit) const;

    // Sets an exception's message and number and hands it back to be thrown.
    template <class E> static E Error(E error, const QString& message, int errorNumber) {
        error.Message = message;
        error.ErrorNumber = errorNumber;
        return error;
    }
    static WinVersions WinVersion();

  private:
    void ApplyConnectionRule(const std::shared_ptr<RowInfo>& child);
    void SettleChildren(int row, const std::shared_ptr<RowInfo>& folder);
    template <class Set> void ForEachInRange(int row, int column, Set set);
    template <class Set>
    void ForEachInRectangle(int row, int column, int rows, int columns, Set set);

    bool ExpandAll = false;
};

} // namespace grid
