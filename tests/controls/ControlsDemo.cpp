// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Builds a small test sheet with table panels and image buttons in their
// different looks and saves it as a PNG, so the drawing can be looked at as a
// whole. Usage: controls_demo [out.png] [--show]; with --show the sheet also
// stays on screen (for a screenshot of the real window) until closed.
#include "Ex3DButton.h"
#include "ImageList.h"
#include "TablePanel.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// kShade fills both the body and the top strip of every panel, so only header() and the outline
// samples change the top colour; kGray marks header tops and kSilver the title text.
const QColor kShade(224, 224, 224);
const QColor kGray(128, 128, 128);
const QColor kSilver(192, 192, 192);

// The size is set in pixels rather than points, so the text keeps the same pixel height whatever
// the screen's DPI.
QFont arial(int px, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// Loads 00.png to 16.png, padding the index to two digits (7 becomes "07.png"). A file that fails
// to load is replaced by a solid square of hue i * 20, so the list always holds 17 pictures and
// every index keeps its place. The list is parented to `owner` and dies with it.
TImageList* loadIcons(QObject* owner) {
    auto* list = new TImageList(QSize(16, 16), owner);
    const QDir dir(QStringLiteral(BREVANTA_ICON_DIR));
    for (int i = 0; i < 17; ++i) {
        QPixmap pm(dir.filePath(QStringLiteral("%1.png").arg(i, 2, 10, QLatin1Char('0'))));
        if (pm.isNull()) {
            pm = QPixmap(16, 16);
            pm.fill(QColor::fromHsv(i * 20, 200, 200));
        }
        list->add(pm);
    }
    return list;
}

// The row list may be shorter than rowsCount, leaving blank framed rows, or as long as it. The
// other settings start equal for every panel, so each sample below changes only what it shows.
TTablePanel* panel(QWidget* sheet, QRect geometry, const QStringList& rows, int rowsCount,
                   TAlignment alignment = taLeftJustify) {
    auto* p = new TTablePanel(sheet);
    p->setGeometry(geometry);
    p->setColor(kShade);
    p->setTopColor(kShade);
    p->setRowsCount(rowsCount);
    p->setRows(rows);
    p->setAlignment(alignment);
    return p;
}

// A one-row panel, centred by default, with a gray top, a bold 11 px font and the given text
// colour.
TTablePanel* header(QWidget* sheet, QRect geometry, const QString& text, const QColor& textColor,
                    TAlignment alignment = taCenter) {
    auto* p = panel(sheet, geometry, {text}, 1, alignment);
    p->setTopColor(kGray);
    p->setFont(arial(11, true));
    p->setFontColor(textColor);
    return p;
}

void caption(QWidget* sheet, int x, int y, const QString& text) {
    auto* l = new QLabel(text, sheet);
    l->setFont(arial(11));
    l->move(x, y);
}

// Every button shares the one 17-entry icon list. An index outside it, such as 99 below, gives a
// button with no picture. Space defaults to 2.
TEx3DButton* button(QWidget* sheet, TImageList* icons, QRect geometry, int icon,
                    const QString& text = {}, int space = 2) {
    auto* b = new TEx3DButton(sheet);
    b->setGeometry(geometry);
    b->setImages(icons);
    b->setImageIndex(icon);
    b->setCaption(text);
    b->setSpace(space);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Sends the enter event straight to the button instead of moving a pointer, so the hot look also
// appears on the offscreen platform, where there is no real pointer.
void makeHot(TEx3DButton* b) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(b, &enter);
}

// The global position is mapped from the same local point, so the event describes one consistent
// place on the button.
void makePressed(TEx3DButton* b) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), b->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &press);
}

} // namespace

// Any argument other than --show is taken as the output path, and the last one wins.
int main(int argc, char** argv) {
    QString out = QStringLiteral("/tmp/controls-demo.png");
    bool show = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--show"))
            show = true;
        else
            out = arg;
    }
    // Without --show the sheet is only saved, so the offscreen platform is chosen and no display
    // is needed. An existing QT_QPA_PLATFORM is kept, because the overwrite flag is 0. This must
    // happen before QApplication exists, since the platform is chosen when it is built.
    if (!show && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QApplication::setFont(arial(11));

    QWidget sheet;
    sheet.setWindowTitle(QStringLiteral("Brevanta controls"));
    sheet.setFixedSize(470, 330);
    QPalette pal = sheet.palette();
    // Filling the window with the palette's button colour gives the grabbed image a solid
    // background behind the controls.
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    sheet.setPalette(pal);
    sheet.setAutoFillBackground(true);
    TImageList* icons = loadIcons(&sheet);

    // Top strip: rest, hot, pressed.
    caption(&sheet, 90, 5, QStringLiteral("horní lišta: klid, pod myší, stisknuto"));
    button(&sheet, icons, {0, 0, 24, 22}, 0)->setToolTip(QStringLiteral("Skrýt obsah"));
    makeHot(button(&sheet, icons, {25, 0, 24, 22}, 1));
    auto* pressed = button(&sheet, icons, {55, 0, 24, 22}, 16);
    makeHot(pressed);
    // Made hot first, so the pressed sample is also under the pointer, as it is in a real click.
    makePressed(pressed);

    // Conjugation buttons: rest, hot, pressed, disabled.
    caption(&sheet, 310, 35, QStringLiteral("Časovat: klid, myš, stisk, vypnuto"));
    const QString cas = QStringLiteral(" Časovat");
    button(&sheet, icons, {0, 30, 71, 22}, 14, cas, 4);
    makeHot(button(&sheet, icons, {76, 30, 71, 22}, 14, cas, 4));
    auto* conjPressed = button(&sheet, icons, {152, 30, 71, 22}, 14, cas, 4);
    makeHot(conjPressed);
    makePressed(conjPressed);
    button(&sheet, icons, {228, 30, 71, 22}, 14, cas, 4)->setEnabled(false);

    // Dropdown buttons: with arrow, hot, disabled, design look.
    caption(&sheet, 310, 63, QStringLiteral("šipka; vypnuto; návrh"));
    auto* drop = button(&sheet, icons, {0, 58, 96, 22}, 9, QStringLiteral("Menu"));
    drop->setDropdownSymbol(true);
    // Index 99 lies outside the list, so this dropdown shows a caption with no picture.
    auto* dropHot = button(&sheet, icons, {100, 58, 96, 22}, 99, QStringLiteral("Bez obrázku"));
    dropHot->setDropdownSymbol(true);
    makeHot(dropHot);
    auto* dropOff = button(&sheet, icons, {200, 58, 50, 22}, 9, QStringLiteral("Ne"));
    dropOff->setDropdownSymbol(true);
    dropOff->setEnabled(false);
    auto* design = button(&sheet, icons, {255, 58, 40, 22}, 11);
    design->setDesigning(true);

    // A modal-verb table: header strip, two body columns, side by side with a
    // one-pixel overlap; the third row of the first column blank but framed.
    header(&sheet, {5, 95, 201, 14}, QStringLiteral("MODÁLNÍ SLOVESA"), kSilver);
    header(&sheet, {5, 108, 81, 14}, QStringLiteral("Tvar"), kShade);
    header(&sheet, {85, 108, 121, 14}, QStringLiteral("Význam"), kShade);
    panel(&sheet, {5, 121, 81, 40}, {QStringLiteral("CAN"), QStringLiteral("CANNOT")}, 3);
    panel(&sheet, {85, 121, 121, 40},
          {QStringLiteral("umět, moci"), QStringLiteral("   neumět (odsazeno)"),
           QStringLiteral("třetí řádek")},
          3);

    // Alignments and cutting.
    panel(&sheet, {220, 95, 120, 40},
          {QStringLiteral("vpravo"), QStringLiteral("velmi dlouhý text vpravo zarovnaný")}, 3,
          taRightJustify);
    panel(&sheet, {345, 95, 120, 40},
          {QStringLiteral("na střed"), QStringLiteral("dlouhý text na střed zarovnaný")}, 3,
          taCenter);

    // Line geometry: thick lines, double outline, H > n * r + 1, n = 0.
    auto* thick = panel(&sheet, {5, 175, 100, 53},
                        {QStringLiteral("čára 2"), QStringLiteral("b"), QStringLiteral("c")}, 4);
    thick->setFrameLineWidth(2);
    auto* rings = panel(&sheet, {110, 175, 100, 53}, {QStringLiteral("obrys 2")}, 4);
    rings->setFrameOutlineWidth(2);
    rings->setTopColor(kSilver);
    panel(&sheet, {215, 175, 100, 58}, {QStringLiteral("H = 58, n = 5")}, 5);
    panel(&sheet, {320, 175, 60, 30}, {QStringLiteral("n = 0")}, 0);
    auto* blue = panel(&sheet, {385, 175, 80, 53}, {QStringLiteral("modrá")}, 4);
    blue->setFrameColor(Qt::blue);
    blue->setTopColor(QColor(0, 255, 255));

    // A body column with the row count of the irregular verbs table's size.
    QStringList many;
    for (int i = 0; i < 300; ++i)
        many << QStringLiteral("řádek %1").arg(i + 1);
    // At 13 px per row, 300 rows need 13 * 300 + 1 = 3901 px, one extra pixel for the closing
    // line. The fixed 330 px sheet shows only the top of the column.
    panel(&sheet, {5, 240, 100, 13 * 300 + 1}, many, 300);
    caption(&sheet, 110, 245, QStringLiteral("300 řádků, oříznuto plochou"));

    sheet.show();
    if (!show) {
        // Save picks the format from the file's suffix. The exit code is 1 when saving fails, so
        // scripts can detect it.
        const bool ok = sheet.grab().save(out);
        std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(out));
        return ok ? 0 : 1;
    }
    // In --show mode the image is saved half a second after the window appears, once it has been
    // painted on screen. The lambda captures sheet and out by reference, and both live until
    // exec() returns when the window is closed.
    QTimer::singleShot(500, [&] { sheet.grab().save(out); });
    return app.exec();
}
