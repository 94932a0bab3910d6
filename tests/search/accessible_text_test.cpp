// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// What a screen reader gets from the custom controls, the pages and the
// conjugation fields.
#include "SearchFixture.h"

#include "TablePanel.h"

#include <QAccessible>
#include <QLineEdit>

namespace {

QString accessibleText(QWidget* widget, QAccessible::Text which) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(which) : QStringLiteral("<none>");
}

// Four rows are shown but five are given, so "beyond the rows" is not read. " went " is read
// trimmed, and the empty third row stays as a blank line between "went" and "gone". Without a set
// name, Name is the first row.
TEST(TablePanelAccessible, ReadsTheShownRowsAsText) {
    TTablePanel panel;
    panel.setRowsCount(4);
    panel.setRows({QStringLiteral("go"), QStringLiteral(" went "), QString(),
                   QStringLiteral("gone"), QStringLiteral("beyond the rows")});
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&panel);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::List);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("go"));
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("go\nwent\n\ngone"));
    EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("go\nwent\n\ngone"));

    // Rows changed in place are read as they are now; a name set wins.
    panel.Rows()[0] = QStringLiteral("be");
    panel.setAccessibleName(QStringLiteral("Infinitiv"));
    // The same interface, queried once above, reflects both the name set afterwards and the
    // in-place row edit, so it reads the panel live rather than a copy.
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Infinitiv"));
    EXPECT_TRUE(iface->text(QAccessible::Value).startsWith(QStringLiteral("be\n")));
}

// Three rows are shown but only "ROD" and an empty row are given. Both trailing blanks are
// dropped, leaving no newline at the end.
TEST(TablePanelAccessible, BlankRowsAtTheEndAreLeftOut) {
    TTablePanel panel;
    panel.setRowsCount(3);
    panel.setRows({QStringLiteral("ROD"), QString()});
    EXPECT_EQ(panel.RowsText(), QStringLiteral("ROD"));
}

TEST_F(SearchFixture, TheIrregularVerbsTableIsReadColumnByColumn) {
    auto* infinitives =
        sheet("ScrollBox53")->findChild<TTablePanel*>(QStringLiteral("TablePanelVerb1"));
    ASSERT_NE(infinitives, nullptr);
    const QStringList lines = accessibleText(infinitives, QAccessible::Value).split('\n');
    // One line per shown row: blank rows inside the column must survive as empty lines for the
    // count to match RowsCount.
    EXPECT_EQ(lines.size(), infinitives->RowsCount());
    EXPECT_TRUE(lines.contains(QStringLiteral("go")));
}

TEST_F(SearchFixture, ImageButtonsPagesAndFieldsHaveNames) {
    EXPECT_EQ(accessibleText(form->findChild<QWidget*>(QStringLiteral("TensesButton")),
                             QAccessible::Name),
              QStringLiteral("Časování sloves"));
    EXPECT_EQ(accessibleText(form->findChild<QWidget*>(QStringLiteral("HideTopicBtn")),
                             QAccessible::Name),
              QStringLiteral("Skrýt obsah"));
    EXPECT_EQ(accessibleText(sheet("ScrollBox1"), QAccessible::Name),
              QStringLiteral("Podstatná jména"));
    EXPECT_EQ(accessibleText(sheet("ScrollBox54"), QAccessible::Name),
              QStringLiteral("Slovesa - Tvary"));
    EXPECT_EQ(accessibleText(box, QAccessible::Name), QStringLiteral("Hledat"));

    // Every result field of the conjugation page is named by its row label.
    Sheet* page57 = sheet("ScrollBox57");
    int named = 0;
    // Edit2 through Edit28 are the 27 result fields. A name starting with "Edit" would mean the
    // object name leaked through instead of the row label.
    for (int n = 2; n <= 28; ++n) {
        auto* edit = page57->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n));
        ASSERT_NE(edit, nullptr) << n;
        const QString name = accessibleText(edit, QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << n;
        EXPECT_FALSE(name.startsWith(QStringLiteral("Edit"))) << n;
        named += !name.isEmpty();
    }
    EXPECT_EQ(named, 27);
}

} // namespace
