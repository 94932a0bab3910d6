// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "AboutPage.h"

#include "FramedGroupBox.h"
#include "Pictures.h"
#include "WindowIcon.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPixmap>
#include <QTextEdit>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QUrl>

#include <utility>

namespace {

UrlOpener& urlOpener() {
    // Made on first use and shared by every call; an empty std::function means no replacement is
    // set, so the desktop call is used.
    static UrlOpener opener;
    return opener;
}

QString resourceText(const QString& path) {
    QFile file(path);
    // An unreadable resource gives an empty string, so the text area is left blank instead of
    // failing.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QFont arial(int pixelSize, bool bold) {
    // The size is set in pixels, the same unit as the fixed geometries used below.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel* picture(QWidget* parent, const QPixmap& pixmap, QRect rect) {
    // The label is owned by parent through Qt's parent-child ownership, so callers may ignore the
    // returned pointer.
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(rect);
    return label;
}

} // namespace

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The base handler runs first. A click counts only for the left button released inside the
    // label, so pressing and then dragging off the label emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

AboutPage::AboutPage(QWidget* parent) : QWidget(parent) {}

void AboutPage::showEvent(QShowEvent* event) {
    // Built before Qt's own show handling, so the first showing already has its controls.
    ensureBuilt();
    QWidget::showEvent(event);
}

void AboutPage::ensureBuilt() {
    // isBuilt tests AboutLabel, one of the last controls build assigns. This makes the call do
    // nothing after the first time.
    if (isBuilt())
        return;
    build();
    // Connected only after build, because both labels are null until then.
    connect(AboutLabel, &TClickLabel::clicked, this, &AboutPage::webAddressClicked);
    connect(Image4, &TClickLabel::clicked, this, &AboutPage::webAddressClicked);
    // Made while the page is being shown: Qt showed the children it had before.
    if (isVisible())
        for (QObject* child : children())
            if (auto* widget = qobject_cast<QWidget*>(child))
                widget->show();
}

void AboutPage::build() {
    // Every control below is placed at fixed coordinates inside this box.
    auto* box = new FramedGroupBox(QStringLiteral(" O aplikaci "), this);
    box->setGeometry(0, 3, 516, 388);

    picture(box, BrevantaIconPicture(32), QRect(6, 10, 32, 28));

    auto* name = new QLabel(QStringLiteral("Brevanta"), box);
    name->setFont(arial(19, true));
    QPalette blue = name->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    name->setPalette(blue);
    name->move(100, 15);
    name->adjustSize();

    auto* version = new QLabel(QStringLiteral("verze ") + QLatin1String(BREVANTA_VERSION), box);
    version->setObjectName(QStringLiteral("AboutVersion"));
    version->setFont(arial(11, true));
    // On the name's baseline, right of it.
    version->adjustSize();
    // Baselines line up because the top offset is the difference of the two fonts' ascents.
    // Example: with name at y 15, a name ascent of 18 and a version ascent of 10, the version goes
    // to y 23. Both adjustSize calls come first so that right() and the label's size are known.
    version->move(name->geometry().right() + 10,
                  name->y() + QFontMetrics(name->font()).ascent() -
                      QFontMetrics(version->font()).ascent());

    auto* memo = new QTextEdit(box);
    memo->setGeometry(6, 45, 495, 316);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::Box);
    memo->setFrameShadow(QFrame::Plain);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setBackgroundRole(QPalette::Button);
    QPalette memoPalette = memo->palette();
    // The Base role is given the Button colour, so the read-only text area shows the same colour
    // as its background role.
    memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::Button));
    memo->setPalette(memoPalette);
    memo->setPlainText(resourceText(QStringLiteral(":/text/about.txt")).trimmed());
    // Selecting the whole document and merging the alignment centres every paragraph of the text.
    QTextCursor cursor(memo->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
    memo->setObjectName(QStringLiteral("AboutMemo"));

    picture(box, contentPicture(QStringLiteral("about_logo")), QRect(7, 362, 74, 21));

    Image4 = new TClickLabel(box);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setGeometry(170, 365, 16, 16);
    Image4->setPixmap(contentPicture(QStringLiteral("web")));
    Image4->setCursor(Qt::PointingHandCursor);

    AboutLabel = new TClickLabel(kMakerWebAddress, box);
    AboutLabel->setObjectName(QStringLiteral("AboutLabel"));
    AboutLabel->setGeometry(200, 365, 121, 16);
    AboutLabel->setAlignment(Qt::AlignCenter);
    AboutLabel->setFont(arial(11, true));
    AboutLabel->setPalette(blue);
    AboutLabel->setCursor(Qt::PointingHandCursor);
    AboutLabel->setToolTip(QStringLiteral("Připojit k internetové stránce"));
}

bool OpenWebAddress(const QString& address) {
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    if (urlOpener())
        urlOpener()(url);
    else
        QDesktopServices::openUrl(url);
    return true;
}

UrlOpener SetUrlOpener(UrlOpener opener) {
    // Returns the opener it replaces, so a test can restore it afterwards.
    return std::exchange(urlOpener(), std::move(opener));
}
