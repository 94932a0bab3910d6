// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Sheet: the scroll box that carries one content page. Its content widget is
// exactly the sheet's extent, so the scroll bars' own ranges clamp every
// position to 0 .. extent - visible size.
//
// Zoom: every place the sheet takes or gives (positions, element rects,
// label rects) is in page pixels, the page at 100 %, whatever the zoom. At
// another zoom the content widget's children stand at their page rects
// scaled and their fonts at the scaled pixel size, laid out anew; extent()
// and the content widget's own coordinates are the scaled ones.

#include "PageModel.h"

#include <QFont>
#include <QHash>
#include <QPointer>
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
    // Labels: the colours painted, the background being the sheet's own
    // where the label is transparent; and the font at the zoom shown.
    QColor textColor;
    QColor background;
    QFont font;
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
    // The content widget's size (scaled at a zoom).
    QSize extent() const;
    void setExtent(QSize extent);
    // Extent from the elements and every child of the content widget, also
    // those that other code added after building.
    void updateExtent();

    // Horizontal first, then vertical, in page pixels; each is clamped by
    // the scroll bar.
    void setPosition(int horizontal, int vertical);
    int horizontalPosition() const;
    int verticalPosition() const;
    // The part of the page the viewport shows, in page pixels.
    QSize visiblePageSize() const;

    // The zoom in per cent (PageZoom.h). A sheet not on screen takes it when
    // it is next shown; the top-left page point in view stays in view.
    void setZoom(int percent);
    int zoom() const { return zoom_; }
    // The zoom its elements stand at now.
    int shownZoom() const { return shownZoom_; }
    // Page pixels to the content widget's pixels at the zoom shown, and back.
    QRect toContent(const QRect& pageRect) const;
    QRect toPage(const QRect& contentRect) const;
    // Places a child of the content widget at a rect in page pixels; code
    // that moves or resizes an element after building goes through here.
    void setElementGeometry(QWidget* element, const QRect& pageRect);
    // A child's rect in page pixels.
    QRect elementGeometry(const QWidget* element) const;
    // A child of the content widget that places itself in the content
    // widget's pixels (a selection band measured from its panels): the zoom
    // leaves its place alone.
    static void placesItself(QWidget* child);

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
    // The elements stand at another zoom (shownZoom()).
    void zoomChanged();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A child's page values, taken before it is first scaled.
    struct PageValues {
        QPointer<QWidget> widget;
        QRect rect;
        QFont font;
        bool ownFont = false;
    };
    void applyZoom();
    PageValues* pageValues(QWidget* child);
    void showChildAtZoom(const PageValues& values) const;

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
    int zoom_ = 100;
    int shownZoom_ = 100;
    QHash<const QWidget*, PageValues> pageValues_; // children ever scaled, and the content widget
};
