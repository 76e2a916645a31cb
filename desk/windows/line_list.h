#pragma once

#include <QListView>
#include <QStringListModel>
#include <QStyledItemDelegate>

#include "desk/windows/window.h"

namespace zu::desk {

/// A list box of lines of text, which scrolls sideways only where a line needs it.
class LineList : public QListView {
public:
    explicit LineList(QWidget* window);

    /// Set the font first.
    void setLines(const auto& lines) {
        QStringList strings;
        for (const TextView line : lines) strings.append(ToQt(line));
        setStrings(strings);
    }
    void clear() { setStrings({}); }

private:
    /// Gives all rows one size, so that a hundred pages need no laying out.
    struct Rows : QStyledItemDelegate {
        QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return size; }

        QSize size;
    };

    void setStrings(const QStringList& lines);

    QStringListModel lines_;
    Rows rows_;
};

}  // namespace zu::desk
