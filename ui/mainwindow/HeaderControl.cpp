/*
 * Implements the column header. An empty item model owned by the header supplies the sections,
 * which AddSection appends one column at a time. The FSetting flag separates the program's width
 * changes from the reader's.
 */
#include "mainwindow/HeaderControl.h"

#include <QStandardItemModel>

namespace tavrolex {

THeaderControl::THeaderControl(QWidget* Parent) : QHeaderView(Qt::Horizontal, Parent) {
    FModel = new QStandardItemModel(0, 0, this);
    setModel(FModel);
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setStretchLastSection(false);
    setSectionResizeMode(QHeaderView::Interactive);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinimumSectionSize(0);  // the owner's resize rule keeps the real minimums
    connect(this, &QHeaderView::sectionResized, this, [this](int section, int, int) {
        if (!FSetting && OnSectionResize) OnSectionResize(this, section);
    });
}

void THeaderControl::AddSection(const QString& Text, int Width) {
    const int index = FModel->columnCount();
    FModel->setColumnCount(index + 1);
    FModel->setHeaderData(index, Qt::Horizontal, Text);
    SetSectionWidth(index, Width);
}

void THeaderControl::SetSectionWidth(int Index, int Width) {
    // The previous value is restored rather than cleared, so a nested call leaves an outer one
    // still marked as the program's.
    const bool was = FSetting;
    FSetting = true;
    resizeSection(Index, Width);
    FSetting = was;
}

}  // namespace tavrolex
