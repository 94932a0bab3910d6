#pragma once
// Sheet: the scroll box that carries one content page. Its content widget is
// exactly the sheet's extent, so the scroll bars' own ranges clamp every
// position to 0 .. extent - visible size.

#include <QScrollArea>
#include <QSize>

class Sheet : public QScrollArea {
    Q_OBJECT
public:
    // name is the sheet's name on the window (ScrollBox1 ... ScrollBox57).
    Sheet(const QString& name, QSize extent, QWidget* parent = nullptr);

    QWidget* content() const { return widget(); }
    QSize extent() const;
    void setExtent(QSize extent);

    // Horizontal first, then vertical; each is clamped by the scroll bar.
    void setPosition(int horizontal, int vertical);
    int horizontalPosition() const;
    int verticalPosition() const;
};
