#pragma once
// The records the grid keeps in the platform list box's raw tag slots (ItemInfo per cell, RowInfo
// per row), and the two value records that carry a cell's look and content (CellStyle,
// CellDefinition). All are reference-counted and held by std::shared_ptr.
#include "platform/Color.h"
#include "platform/Listbox.h"
#include "platform/Variant.h"

#include <QString>
#include <QtGlobal>
#include <vector>

namespace grid {

// The record of one cell. A merged block is one of these (a subclass) shared by all its cells.
class ItemInfo : public platform::Object {
  public:
    platform::Variant Tag; // the user's tag of the cell
};

// Row kinds kept in RowInfo::NodeType.
enum NodeTypes { NodeLeaf = 0, NodeFolder = 1, NodeBlockContinuation = 2 };

// Tree connector codes kept in RowInfo::ConnectionList, one per ancestor level.
enum ConnectionTypes { ConnectThrough = 0, ConnectLast = 1, ConnectNone = 2 };

// The record of one row.
class RowInfo : public platform::Object {
  public:
    int Indent = 0;                     // depth below the top level of a hierarchical list
    int NodeType = 0;                   // NodeTypes
    std::vector<quint8> ConnectionList; // ConnectionTypes, index = ancestor level
    bool HasChildren = false;
    bool IsLastChild = false;
    platform::Variant Tag; // the user's tag of the row
    platform::Color RowColor = 0;
    bool InhibitParentConnection = false;
};

// The look of one cell.
class CellStyle : public platform::Object {
  public:
    int Borderleft = 0;
    int BorderRight = 0;
    int BorderTop = 0;
    int BorderBottom = 0;
    int Alignment = 0;
    int AlignmentOffset = 0;
    int Type = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

// The look and the content of one cell.
class CellDefinition : public CellStyle {
  public:
    QString Text;
    platform::Variant Tag;
    platform::CheckState State = platform::CheckState::Unchecked;
};

} // namespace grid
