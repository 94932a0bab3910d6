// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Sheet: the scroll box that carries one content page. Its content widget is
// exactly the sheet's extent, so the scroll bars' own ranges clamp every
// position to 0 .. extent - visible size.

#include "PageModel.h"

#include <QRect>
#include <QScrollArea>
#include <QSize>

#include <functional>

class SheetSurface;

// One element of a built sheet as it stands now: its place and first text
// follow run-time changes (setLabelCaption, rows filled later).
struct SheetElementInfo {
    int index = 0; // place in the element list, from 0
    ElementKind kind = ElementKind::Label;
    QString name;
    QString look;
    QRect rect;
    QString text;              // caption, first row or first line
    QWidget* widget = nullptr; // panels, memos and links; nullptr for painted elements
};

// Where a sheet built on first need finds its page; nullptr leaves it empty.
using PageSource = std::function<const PageModel*()>;

class Sheet : public QScrollArea {
    Q_OBJECT
public:
    // A sheet holding a page's elements: labels and pictures painted by the
    // content widget, panels, memos and links as its children in list order.
    explicit Sheet(const PageModel& page, QWidget* parent = nullptr);
    // The same sheet, built when it is first needed (name is the sheet's name
    // on the window, ScrollBox1 ... ScrollBox57): when it is first shown
    // or when anything asks about its content, whichever comes first. Until
    // then it is only its frame (border as the page file will say), and
    // nothing outside can tell the difference.
    Sheet(const QString& name, const QString& pageCode, bool border, PageSource source,
          QWidget* parent = nullptr);

    bool isBuilt() const { return !source_; }
    void ensureBuilt() const;
    // Runs f once the elements stand: at once if they do, else right after
    // they are built (before a sheet being shown is painted).
    void whenBuilt(QObject* context, std::function<void()> f);

    QWidget* content() const {
        ensureBuilt();
        return widget();
    }
    QSize extent() const;
    void setExtent(QSize extent);
    // Extent from the elements and every child of the content widget, also
    // those that other code added after building.
    void updateExtent();

    // Horizontal first, then vertical; each is clamped by the scroll bar.
    void setPosition(int horizontal, int vertical);
    int horizontalPosition() const;
    int verticalPosition() const;

    QString pageCode() const { return pageCode_; }
    // The extent the page file states (an empty size for a sheet built without one).
    QSize declaredExtent() const {
        ensureBuilt();
        return declaredExtent_;
    }

    // Changes a label's caption; the label sizes itself to it and the extent follows.
    // Unknown names are ignored.
    void setLabelCaption(const QString& name, const QString& text);
    QString labelCaption(const QString& name) const;
    // A label's rectangle in content coordinates; an empty rect for an unknown name.
    QRect labelRect(const QString& name) const;

    // The elements in list order, with their places and texts as they are now.
    QVector<SheetElementInfo> elements() const;

signals:
    // A link panel was clicked; its "Tag" property holds the position code.
    void linkClicked(QWidget* panel);
    // The elements of a sheet built on first need now stand.
    void built();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setUpFrame(const QString& name);
    void build(const PageModel& page);
    void buildNow();
    bool showNewChildren();

    PageSource source_;

    SheetSurface* surface_ = nullptr;
    QString pageCode_;
    QSize declaredExtent_;
    struct Entry {
        ElementKind kind;
        QString name;
        QString look;
        int item;        // painted elements: index into the surface's items
        QWidget* widget; // window elements
    };
    QVector<Entry> entries_;
};
