// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Qt's own texts (message box buttons, the file dialog) speak Czech once the
// start-up code has run, as the rest of the program does.
#include "StartUp.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

class QtCzech : public ::testing::Test {
protected:
    void SetUp() override {
        const QString qm =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_cs.qm");
        if (!QFile::exists(qm))
            GTEST_SKIP() << "Qt's Czech translations are not installed (qt6-translations-l10n): "
                         << qm.toStdString();
        font_ = QApplication::font();
        SetUpApplication();
        QApplication::setFont(font_);
    }
    // The other tests of this program see Qt's texts as they were.
    void TearDown() override {
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    QFont font_;
};

TEST_F(QtCzech, MessageBoxButtonsAreCzech) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Brevanta"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Save |
                        QMessageBox::Open);
    const struct {
        QMessageBox::StandardButton button;
        const char* text; // without the mnemonic's "&"
    } cases[] = {
        {QMessageBox::Yes, "Ano"},     {QMessageBox::No, "Ne"},
        {QMessageBox::Cancel, "Zrušit"}, {QMessageBox::Save, "Uložit"},
        {QMessageBox::Open, "Otevřít"},
    };
    for (const auto& c : cases) {
        QAbstractButton* button = box.button(c.button);
        ASSERT_NE(button, nullptr) << c.text;
        EXPECT_EQ(button->text().remove(QLatin1Char('&')).toStdString(), c.text);
    }
}

TEST_F(QtCzech, TheFileDialogIsCzech) {
    // Qt's own dialog, as on a desktop without a portal.
    QFileDialog dialog(nullptr, QStringLiteral("Uložit jako PDF"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.show(); // Qt's dialog makes its widgets when first shown
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text().remove(QLatin1Char('&'));
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        texts << button->text().remove(QLatin1Char('&'));
    for (const char* english : {"Look in:", "File name:", "Save", "Cancel"})
        EXPECT_FALSE(texts.contains(QString::fromLatin1(english)))
            << english << " in " << texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Hledat v:")))
        << texts.join(QStringLiteral(" | ")).toStdString();
    dialog.hide();
}

} // namespace
