// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The page-57 sheet built from its page file with the conjugation page on it,
// shown off screen, and helpers that type and click like a user.
#pragma once

#include "ConjugationPage.h"
#include "Ex3DButton.h"
#include "ImageList.h"
#include "Sheet.h"
#include "SheetFactory.h"

#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class ConjugationPageFixture : public testing::Test {
protected:
    void SetUp() override {
        images = std::make_unique<TImageList>(QSize(16, 16));
        for (int i = 0; i < 17; ++i) {
            QPixmap picture(16, 16);
            picture.fill(QColor(10 * i, 100, 50));
            images->add(picture);
        }
        sheet.reset(createSheet(QStringLiteral("57"), nullptr));
        ASSERT_NE(sheet, nullptr);
        page = new ConjugationPage(sheet.get(), images.get());
        sheet->resize(700, 650);
        sheet->show();
    }

    QLineEdit* edit(int number) const { return page->edit(number); }
    QString field(int number) const { return page->edit(number)->text(); }
    QString label(const char* name) const { return sheet->labelCaption(QString::fromLatin1(name)); }

    // Types the verb into an emptied Edit1 and clicks " Časovat".
    void conjugate(const QString& verb) {
        QLineEdit* input = edit(1);
        input->clear();
        QTest::keyClicks(input, verb);
        ASSERT_EQ(input->text(), verb);
        TEx3DButton* button = page->tenseButton();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    std::unique_ptr<TImageList> images;
    std::unique_ptr<Sheet> sheet;
    ConjugationPage* page = nullptr; // owned by the sheet
};
