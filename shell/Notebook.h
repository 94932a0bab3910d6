// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The notebook of content pages. A page is found by its caption (the page
// code) and by nothing else.

#include <QStackedWidget>

class Notebook : public QStackedWidget {
    Q_OBJECT
public:
    explicit Notebook(QWidget* parent = nullptr);

    void addPage(const QString& caption, QWidget* page);

    // Shows the page with that caption; an unknown caption leaves the notebook
    // on the page it shows.
    void setActivePage(const QString& caption);
    QString activePageCaption() const;
    QWidget* page(const QString& caption) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// Brings a widget's pending geometry into effect now (hidden pages get their
// resize only when first shown), so that a sheet of a page that is not shown
// clamps scroll positions against its real visible size.
void ApplyPendingGeometry(QWidget* widget);
// The same for the widget and every parent of it below top (the notebook).
void ApplyPendingGeometryUpTo(QWidget* widget, const QWidget* top);
