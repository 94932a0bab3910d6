/*
 * Lays out the notes page: a sheet of fixed width on the left and, filling the rest, a notes area
 * with an icon, an underlined heading and a text memo below them. The constructor builds the
 * widgets once and fills the memo with the initial notes text. resizeEvent places everything again
 * whenever the frame's size changes.
 */
#include "NotesPage.h"

#include "Pictures.h"
#include "Sheet.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QResizeEvent>

namespace {
// Width in pixels of the sheet strip on the left; the notes area takes whatever width is left.
constexpr int kSheetWidth = 200;
// Height of the strip above the memo that holds the icon and heading; the icon ends at 11 + 32 =
// 43, inside it.
constexpr int kStripHeight = 51;
} // namespace

QString NotesPage::initialNotes() {
    return QStringLiteral("Text napsaný zde bude automaticky uložen \n"
                          "při ukončení programu a při dalším spuštění \n"
                          "automaticky zobrazen.");
}

NotesPage::NotesPage(Sheet* sheet, QWidget* parent) : QFrame(parent), m_sheet(sheet) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // The sheet is moved into this frame and loses its own frame, because the page's sunken panel
    // is the only border drawn.
    m_sheet->setParent(this);
    m_sheet->setFrameShape(QFrame::NoFrame);

    m_notesArea = new QWidget(this);
    m_notesArea->setObjectName(QStringLiteral("NotesArea"));

    auto* icon = new QLabel(m_notesArea);
    icon->setPixmap(contentPicture(QStringLiteral("section")));
    icon->setGeometry(35, 11, 32, 32);
    auto* heading = new QLabel(QStringLiteral("VLASTNÍ POZNÁMKY"), m_notesArea);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    font.setUnderline(true);
    heading->setFont(font);
    heading->move(79, 21);
    heading->adjustSize();

    DescMemo = new QPlainTextEdit(m_notesArea);
    DescMemo->setObjectName(QStringLiteral("DescMemo"));
    DescMemo->setFrameShape(QFrame::Box);
    DescMemo->setFrameShadow(QFrame::Plain);
    // No wrapping, and both scroll bars always shown, so long lines scroll sideways.
    DescMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    DescMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DescMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DescMemo->setPlainText(initialNotes());
}

// Example: a contents rect 800 × 600 at (1, 1) gives the sheet 200 × 600 at (1, 1), the notes area
// 600 × 600 at (201, 1) and the memo 600 × 549 at (0, 51) inside that area. qMax keeps widths and
// heights at 0 or more when the page is narrower than the sheet or shorter than the strip.
void NotesPage::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const QRect inner = contentsRect();
    m_sheet->setGeometry(inner.left(), inner.top(), kSheetWidth, inner.height());
    m_notesArea->setGeometry(inner.left() + kSheetWidth, inner.top(),
                             qMax(0, inner.width() - kSheetWidth), inner.height());
    DescMemo->setGeometry(0, kStripHeight, m_notesArea->width(),
                          qMax(0, m_notesArea->height() - kStripHeight));
}
