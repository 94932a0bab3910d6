// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ChapterPractice.h"

#include "WorkbookChapters.h"

#include <QMenu>

namespace {

// Looks the chapter up by its file name and returns the title its parsed exercises give. With no
// matching file the name itself is returned, so a label never ends up without text. On duplicate
// names the first match wins.
QString TitleOf(const QList<ChapterFile>& chapters, const QString& name) {
    for (const ChapterFile& file : chapters)
        if (file.name == name) return file.parsed.exercises.chapter;
    return name;
}

} // namespace

// The chapters are held by reference and not copied. The button stays hidden until setPage finds a
// chapter for the page shown.
ChapterPracticeButton::ChapterPracticeButton(const QList<ChapterFile>& chapters, PractiseChapter practise,
                                             QWidget* parent)
    : QToolButton(parent), m_chapters(chapters), m_practise(std::move(practise)) {
    setObjectName(QStringLiteral("ChapterPractice"));
    setText(QStringLiteral("Procvičit"));
    m_menu = new QMenu(this);
    hide();
    connect(this, &QToolButton::clicked, this, [this] {
        // A copy: starting the chapter shows another page, which changes m_offered.
        if (m_offered.size() == 1) m_practise(QString(m_offered.first()));
    });
}

// Called on every page change. The menu's old entries are removed before the entries for the new
// page are added.
void ChapterPracticeButton::setPage(const QString& pageCode) {
    m_offered = ChaptersOfPage(m_chapters, pageCode);
    // Not deleted at once: the page may change from within an entry's own slot.
    for (QAction* action : m_menu->actions()) {
        m_menu->removeAction(action);
        action->deleteLater();
    }
    // Each entry captures its chapter name by value, so it still starts that chapter after
    // m_offered has been replaced.
    for (const QString& name : m_offered)
        m_menu->addAction(TitleOf(m_chapters, name), this, [this, name] { m_practise(name); });
    // One chapter: a plain button; several: a button that opens their menu.
    setMenu(m_offered.size() > 1 ? m_menu : nullptr);
    // With a menu set, InstantPopup opens the menu at once when the button is pressed, with no
    // delay.
    setPopupMode(QToolButton::InstantPopup);
    if (m_offered.size() == 1) {
        setAccessibleName(QStringLiteral("Procvičit: %1").arg(TitleOf(m_chapters, m_offered.first())));
        setToolTip(accessibleName());
    } else {
        setAccessibleName(QStringLiteral("Procvičit kapitoly této stránky"));
        setToolTip(accessibleName());
    }
    setVisible(!m_offered.isEmpty());
}

void AddChapterPractice(QMenu& menu, const QList<ChapterFile>& chapters, const QString& pageCode,
                        const PractiseChapter& practise) {
    const QStringList offered = ChaptersOfPage(chapters, pageCode);
    // A page without chapters gets nothing, not even the separator.
    if (offered.isEmpty()) return;
    menu.addSeparator();
    for (const QString& name : offered) {
        QAction* action = menu.addAction(QStringLiteral("Procvičit: %1").arg(TitleOf(chapters, name)));
        action->setObjectName(QStringLiteral("practise-%1").arg(name));
        // The menu is the connection's context, so the connection ends when the menu is destroyed.
        // practise is captured by value, so the lambda does not depend on the caller's reference.
        QObject::connect(action, &QAction::triggered, &menu, [practise, name] { practise(name); });
    }
}
