#include "ui/GridModel.h"

#include <QBrush>

#include "engine/GridCells.h"

GridModel::GridModel(const GridCells& cells, QObject* parent)
    : QAbstractTableModel(parent), cells_(cells), rows_(cells.rows()), cols_(cells.cols()) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || rows_ < 1 ? 0 : rows_ - 1;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || cols_ < 1 ? 0 : cols_ - 1;
}

QString GridModel::cellText(int row, int col) const {
    if (row >= rows_ || col >= cols_ || !cells_.contains(row, col)) return QString();
    if (cells_.isNumber(row, col)) return QString::number(cells_.number(row, col));
    return QString::fromStdString(cells_.text(row, col));
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return QVariant();
    if (role == Qt::DisplayRole) return cellText(index.row() + 1, index.column() + 1);
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::BackgroundRole) return QBrush(Qt::white);
    return QVariant();
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole)
        return orientation == Qt::Horizontal ? cellText(0, section + 1) : cellText(section + 1, 0);
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

void GridModel::reload() {
    beginResetModel();
    rows_ = cells_.rows();
    cols_ = cells_.cols();
    endResetModel();
}

void GridModel::reloadIfResized() {
    if (rows_ != cells_.rows() || cols_ != cells_.cols()) reload();
}

void GridModel::contentsChanged() {
    if (rows_ > 1 && cols_ > 1)
        emit dataChanged(index(0, 0), index(rows_ - 2, cols_ - 2), {Qt::DisplayRole});
    if (cols_ > 1) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 2);
    if (rows_ > 1) emit headerDataChanged(Qt::Vertical, 0, rows_ - 2);
}
