#pragma once
// A data file of valid rows filling exactly the bytes asked for: `row` (whole lines, line ends
// included: one model, one equipment record) again and again, the first row's first field
// lengthened by what is left over.
#include <QByteArray>

inline QByteArray RowsFilling(qint64 size, const QByteArray& row) {
    return QByteArray(size % row.size(), 'x') + row.repeated(size / row.size());
}
