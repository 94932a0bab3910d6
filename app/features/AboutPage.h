// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Page "0": the About box with the program's description and the maker's web
// address, which a click on the address or the web icon opens.

#include <QLabel>
#include <QString>
#include <functional>

// The maker's web address as shown on the About page.
inline const QString kMakerWebAddress = QStringLiteral("www.brevanta.cz");

// A label that reports clicks (the web address and the web icon).
class TClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The page is not on the program's first picture: its controls are made when
// it is first shown or asked about (ensureBuilt), whichever comes first.
class AboutPage : public QWidget {
    Q_OBJECT
public:
    explicit AboutPage(QWidget* parent = nullptr);

    bool isBuilt() const { return AboutLabel != nullptr; }
    void ensureBuilt();

    TClickLabel* aboutLabel() {
        ensureBuilt();
        return AboutLabel;
    }
    TClickLabel* webIcon() {
        ensureBuilt();
        return Image4;
    }

signals:
    // The web address or the web icon was clicked.
    void webAddressClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();

    TClickLabel* AboutLabel = nullptr;
    TClickLabel* Image4 = nullptr;
};

// Hands an address to the desktop's default handler, but only when it is an
// http or https address (an address without a scheme is taken as http).
// Returns whether it was handed over.
bool OpenWebAddress(const QString& address);

// Tests replace the desktop call; an empty opener restores it.
using UrlOpener = std::function<void(const QUrl&)>;
UrlOpener SetUrlOpener(UrlOpener opener);
