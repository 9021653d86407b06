#pragma once
#include <QHeaderView>
#include <functional>

class QStandardItemModel;

namespace tavrolex {

// The column header over the interlinear view: fixed sections the reader can resize but not
// click. OnSectionResize runs after the reader (not the program) changed a section's width.
class THeaderControl : public QHeaderView {
    Q_OBJECT
public:
    explicit THeaderControl(QWidget* Parent = nullptr);

    void AddSection(const QString& Text, int Width);
    int SectionWidth(int Index) const { return sectionSize(Index); }
    // Sets a width without raising OnSectionResize.
    void SetSectionWidth(int Index, int Width);

    std::function<void(THeaderControl* Sender, int Section)> OnSectionResize;

private:
    QStandardItemModel* FModel;
    bool FSetting = false;
};

}  // namespace tavrolex
