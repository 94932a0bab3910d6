// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "NotesPage.h"

#include "ErrorReport.h"
#include "NotesMemo.h"
#include "Pictures.h"
#include "Sheet.h"
#include "core/NotesFile.h"

#include <QFileInfo>
#include <QLabel>
#include <QResizeEvent>
#include <QTextCursor>

namespace {
constexpr int kSheetWidth = 200;
constexpr int kStripHeight = 51;
} // namespace

QString NotesPage::initialNotes() {
    return QStringLiteral("Text napsaný zde bude automaticky uložen \n"
                          "při ukončení programu a při dalším spuštění \n"
                          "automaticky zobrazen.");
}

// The sheet becomes the page's child with its frame removed; resizeEvent gives it its place.
NotesPage::NotesPage(Sheet* sheet, NotesStore& store, QWidget* parent)
    : QFrame(parent), m_sheet(sheet), m_store(store) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    m_sheet->setParent(this);
    m_sheet->setFrameShape(QFrame::NoFrame);
}

// It is const so the const getters can build on demand; it builds only while DescMemo is null.
void NotesPage::ensureBuilt() const {
    if (!isBuilt())
        const_cast<NotesPage*>(this)->build();
}

void NotesPage::build() {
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

    DescMemo = new NotesMemo(m_notesArea);
    DescMemo->setObjectName(QStringLiteral("DescMemo"));
    DescMemo->setFrameShape(QFrame::Box);
    DescMemo->setFrameShadow(QFrame::Plain);
    DescMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    DescMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DescMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Text read by loadNotes before this build is shown here, or the initial lines when nothing
    // was read. It is used once and then dropped.
    DescMemo->setNotes(m_loadedNotes.value_or(initialNotes()));
    m_loadedNotes.reset();

    // The single-shot timer is restarted on every change, so it fires kAutosaveDelayMs after the
    // last one.
    m_autosave.setSingleShot(true);
    m_autosave.setInterval(kAutosaveDelayMs);
    connect(&m_autosave, &QTimer::timeout, this, [this] { autosave(); });
    connect(DescMemo, &QPlainTextEdit::textChanged, this, [this] {
        // Only a modified document starts the timer; setNotes and a save mark it unmodified.
        if (DescMemo->document()->isModified())
            m_autosave.start();
    });
    // A resize may have come before the build, when placeNotesArea returned early, so the area is
    // placed now.
    placeNotesArea();
    m_notesArea->show();
    emit built();
}

QPlainTextEdit* NotesPage::descMemo() const {
    ensureBuilt();
    return DescMemo;
}

QWidget* NotesPage::notesArea() const {
    ensureBuilt();
    return m_notesArea;
}

void NotesPage::loadNotes() {
    // The file is read now even when the memo comes later: what another
    // window writes from now on is theirs, not the text loaded here.
    const Result<QString, QString> text =
        m_store.load(isBuilt() ? DescMemo->notes() : initialNotes());
    // A failed load changes nothing here and shows nothing.
    if (!text)
        return;
    if (isBuilt())
        DescMemo->setNotes(*text);
    else
        m_loadedNotes = *text;
}

bool NotesPage::saveNotes() {
    ensureBuilt();
    const bool changed = !m_store.holds(DescMemo->notes());
    // A failure is reported only when the notes changed. The result is true when the save worked
    // or nothing changed, and false only for changed notes that could not be written.
    return save(changed) || !changed;
}

void NotesPage::autosave() {
    // The flag turns true on a failed save and false on a successful one. Repeated failures show
    // one box, and a failure after a success shows it again.
    m_autosaveFailureShown = !save(!m_autosaveFailureShown);
}

bool NotesPage::save(bool reportFailure) {
    // The pending autosave is dropped, since this save writes the same text.
    m_autosave.stop();
    const QString text = DescMemo->notes();
    const Result<NotesSaved, QString> saved = m_store.save(text);
    if (!saved) {
        if (reportFailure)
            ReportError(this, saved.error());
        return false;
    }
    DescMemo->document()->setModified(false);
    if (saved->text != text) {
        // The other program's text won: the memo shows what the file holds,
        // with the cursor where it was (the texts share their start).
        const int position = DescMemo->textCursor().position();
        DescMemo->setNotes(saved->text);
        QTextCursor cursor = DescMemo->textCursor();
        // characterCount includes the closing paragraph separator, so the last position is count -
        // 1. For example, a cursor at 50 in a new text of 30 characters (count 31) lands at 30.
        cursor.setPosition(qMin(position, DescMemo->document()->characterCount() - 1));
        DescMemo->setTextCursor(cursor);
    }
    // This box is shown on every save that kept a copy, autosaves included, whatever reportFailure
    // says.
    if (!saved->keptCopy.isEmpty()) {
        ReportError(this, QStringLiteral("Soubor poznámek %1 mezitím změnil jiný program (třeba "
                                         "Brevanta v jiném okně). Jeho text je uschován vedle "
                                         "v souboru %2, v souboru %1 jsou poznámky z tohoto okna.")
                              .arg(QFileInfo(m_store.path()).fileName(),
                                   QFileInfo(saved->keptCopy).fileName()));
    }
    return true;
}

void NotesPage::showEvent(QShowEvent* event) {
    // The area is built before the first show, so it appears with the page.
    ensureBuilt();
    QFrame::showEvent(event);
}

void NotesPage::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const QRect inner = contentsRect();
    // The sheet keeps a fixed 200 px at the left over the full inner height.
    m_sheet->setGeometry(inner.left(), inner.top(), kSheetWidth, inner.height());
    placeNotesArea();
}

void NotesPage::placeNotesArea() {
    if (!isBuilt())
        return;
    const QRect inner = contentsRect();
    // The notes area takes the rest of the width, with the memo under the 51 px heading strip. For
    // example, an inner width of 800 gives an area 600 wide; any width under 200 gives 0.
    m_notesArea->setGeometry(inner.left() + kSheetWidth, inner.top(),
                             qMax(0, inner.width() - kSheetWidth), inner.height());
    DescMemo->setGeometry(0, kStripHeight, m_notesArea->width(),
                          qMax(0, m_notesArea->height() - kStripHeight));
}
