// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The conjugation page on its sheet: the places and tab order of its
// controls, clicks on " Časovat" against the real verb library, and the
// cases the real library never produces against a test double.
#include "ConjugationPageFixture.h"
#include "FakeTolvex.h"
#include "FramedGroupBox.h"
#include "TolvexApi.h"

#include <QImage>
#include <QLabel>
#include <QSignalSpy>

#include <map>
#include <vector>

namespace {

// Decodes a UTF-8 literal into a QString, so the Czech captions and notes in the tables, with
// their diacritics, compare equal to widget texts; the ASCII-only texts use QStringLiteral
// instead.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// ------------------------------------------------------------------ layout

using PageLayout = ConjugationPageFixture;

// The sheet's extent matches the farthest controls in the table below: 627 is 321 + 306, the right
// edge of GroupBox10, and 591 is 515 + 76, the bottom of GroupBox9.
TEST_F(PageLayout, ExtentIsThatOfTheControls) {
    EXPECT_EQ(sheet->extent(), QSize(627, 591));
}

TEST_F(PageLayout, InputAndButton) {
    // Edit1 ends at 5 + 146 = 151, so the button placed at x 155 leaves a gap of 4 pixels after
    // the input.
    EXPECT_EQ(edit(1)->geometry(), QRect(5, 50, 146, 22));
    EXPECT_TRUE(edit(1)->text().isEmpty());
    // QLineEdit's default maxLength is 32767, so passing this check needs the page to raise the
    // limit; the cut to 255 characters is made only for the library, as
    // OverlongInputIsCutForTheLibrary checks.
    EXPECT_GE(edit(1)->maxLength(), 100000); // no practical limit
    TEx3DButton* button = page->tenseButton();
    EXPECT_EQ(button->objectName(), QStringLiteral("TenseButton"));
    EXPECT_EQ(button->geometry(), QRect(155, 50, 71, 22));
    EXPECT_EQ(button->Caption(), u(" Časovat"));
    // Image index, spacing, transparency and the dropdown arrow are compared as plain property
    // values; only PicturePos and CaptionRect below check the layout they produce.
    EXPECT_EQ(button->ImageIndex(), 14);
    EXPECT_EQ(button->Space(), 4);
    EXPECT_FALSE(button->Transparent());
    EXPECT_FALSE(button->DropdownSymbol());
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    // The worked layout of this button: picture at (4, 3), caption from 23 to 67.
    EXPECT_EQ(button->PicturePos(), QPoint(4, 3));
    EXPECT_EQ(button->CaptionRect().left(), 23);
}

// One expected group box: its object name, its geometry in its parent's coordinates, and its exact
// title.
struct BoxCase {
    const char* name;
    QRect place;
    const char* caption;
};

TEST_F(PageLayout, GroupBoxesStandAtTheirPlacesWithTheirCaptions) {
    // Titled boxes carry a leading and a trailing space in their captions, and the comparison is
    // exact. The four boxes at the bottom have empty titles, and their rows are told apart only by
    // the labels inside them.
    const BoxCase boxes[] = {
        {"GroupBox5", {320, 45, 275, 58}, " Infinitiv "},
        {"GroupBox3", {5, 125, 306, 76}, " Základní časy "},
        {"GroupBox2", {320, 125, 275, 76}, " Příčestí "},
        {"GroupBox7", {5, 272, 306, 96}, ""},
        {"GroupBox8", {320, 272, 306, 76}, ""},
        {"GroupBox4", {5, 390, 306, 96}, ""},
        {"GroupBox6", {320, 390, 306, 76}, ""},
        {"GroupBox9", {4, 515, 306, 76}, ""},
        {"GroupBox10", {321, 515, 306, 57}, ""},
    };
    // SCOPED_TRACE puts the box name into every failure message from this iteration, because the
    // same three expectations run for all nine boxes.
    for (const BoxCase& c : boxes) {
        SCOPED_TRACE(c.name);
        FramedGroupBox* box = page->groupBox(QString::fromLatin1(c.name));
        // ASSERT_NE returns from the whole test when a box is missing, so the loop never
        // dereferences a null box.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->geometry(), c.place);
        EXPECT_EQ(box->title(), u(c.caption));
        // isVisible is true only when the box and all its ancestors are shown, so this also relies
        // on the fixture having shown the sheet.
        EXPECT_TRUE(box->isVisible());
    }
}

// Each field with the text of the label on its row.
struct RowCase {
    // The field's number; its object name must be "Edit" followed by this number.
    int edit;
    // The label text as the page holds it, trailing spaces included, as in "Přítomný čas ".
    const char* label;
};
// The rows are listed in the tab order that TabOrderRunsThroughTheBoxesInTheirOrder expects, with
// Edit1 left out. Labels such as "Prostý" repeat across boxes, which is why rowLabel searches only
// inside the field's own box.
const RowCase kRows[] = {
    {8, "Minulý"},
    {9, "Přítomný"},
    {2, "Minulý čas"},
    {5, "Přítomný čas "},
    {7, "Budoucí čas "},
    {4, "Přítomné "},
    {3, "Minulé"},
    {6, "Perfektní"},
    {17, "Prostý"},
    {18, "Průběhový"},
    {19, "Prostý - trpný"},
    {20, "Průběhový - trpný"},
    {21, "Prostý"},
    {22, "Průběhový"},
    {23, "Prostý - trpný"},
    {10, "Prostý"},
    {11, "Průběhový"},
    {12, "Prostý - trpný"},
    {16, "Průběhový - trpný"},
    {13, "Prostý"},
    {14, "Průběhový"},
    {15, "Prostý - trpný"},
    {24, "Prostý"},
    {25, "Průběhový"},
    {26, "Prostý - trpný"},
    {27, "Prostý"},
    {28, "Průběhový"},
};

// The row label of a field: the label in the same box whose top lies within
// the field's height.
QLabel* rowLabel(QLineEdit* field) {
    // findChildren searches every descendant of the box, and the first label whose top y lies in
    // [field.y, field.bottom()) wins. geometry().bottom() is y + height − 1, so for a field at y
    // 14 with height 20 the labels that match start at y 14 to 32.
    for (QLabel* label : field->parentWidget()->findChildren<QLabel*>())
        if (label->y() >= field->y() && label->y() < field->geometry().bottom())
            return label;
    // Returns null when no label's top falls within the field's rows; the caller asserts on that.
    return nullptr;
}

// Each row is checked for its name, its height, its emptiness before any conjugation, its label,
// and its containment in its box.
TEST_F(PageLayout, EveryFieldHasItsRowLabelBesideIt) {
    for (const RowCase& row : kRows) {
        SCOPED_TRACE(row.edit);
        QLineEdit* field = edit(row.edit);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->objectName(), QStringLiteral("Edit%1").arg(row.edit));
        // Result fields are 20 high, while the input Edit1 is 22 high, as InputAndButton checks.
        EXPECT_EQ(field->height(), 20);
        EXPECT_TRUE(field->text().isEmpty());
        QLabel* label = rowLabel(field);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), u(row.label));
        // The label's text must end before its field begins (real fonts).
        EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()), field->x());
        // Fields stay inside their box.
        EXPECT_TRUE(field->parentWidget()->rect().contains(field->geometry()));
    }
}

// A sample of twelve fields, given in the coordinates of the sheet's content rather than of their
// boxes. For example, Edit2 at (85, 139) lies inside GroupBox3, which starts at (5, 125).
TEST_F(PageLayout, FieldsAtTheirPlacesInContentCoordinates) {
    const std::map<int, QRect> places = {
        {8, {380, 59, 211, 20}},   {9, {380, 78, 211, 20}},   {2, {85, 139, 221, 20}},
        {7, {85, 177, 221, 20}},   {6, {380, 177, 211, 20}},  {17, {105, 286, 201, 20}},
        {20, {105, 343, 201, 20}}, {23, {405, 324, 216, 20}}, {16, {105, 461, 201, 20}},
        {24, {109, 529, 196, 20}}, {26, {109, 567, 196, 20}}, {28, {406, 548, 216, 20}},
    };
    for (const auto& [number, place] : places) {
        QLineEdit* field = edit(number);
        // mapTo carries the field's origin up through its box to the content widget; combined with
        // the field's own size, this gives the rect that is compared.
        EXPECT_EQ(QRect(field->mapTo(sheet->content(), QPoint(0, 0)), field->size()), place)
            << "Edit" << number;
    }
}

// nextInFocusChain follows the raw chain, whatever each widget's focus policy, so labels and boxes
// pass through it too; only QLineEdits named Edit… are recorded.
TEST_F(PageLayout, TabOrderRunsThroughTheBoxesInTheirOrder) {
    // As the page is read: the input, Infinitiv beside it, then each band of
    // boxes left to right, every box from its top field down.
    const std::vector<int> expected = {1,  8,  9,  2,  5,  7,  4,  3,  6,  17, 18, 19, 20, 21,
                                       22, 23, 10, 11, 12, 16, 13, 14, 15, 24, 25, 26, 27, 28};
    std::vector<int> order;
    QWidget* w = edit(1);
    // The walk stops after 28 numbers or 1000 steps. The step limit ends the loop when the chain
    // cycles without ever reaching all the expected fields.
    for (int steps = 0; steps < 1000 && order.size() < expected.size(); ++steps) {
        // mid(4) drops the "Edit" prefix, so "Edit17" records 17.
        if (auto* field = qobject_cast<QLineEdit*>(w);
            field && field->objectName().startsWith("Edit"))
            order.push_back(field->objectName().mid(4).toInt());
        w = w->nextInFocusChain();
    }
    EXPECT_EQ(order, expected);
    // The button " Časovat" is reached by Tab right after the input.
    EXPECT_EQ(page->tenseButton()->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(edit(1)->nextInFocusChain(), page->tenseButton());
}

// Both widgets are drawn off screen with grab() and checked pixel by pixel against palette roles,
// so a change of style or palette shows up here.
TEST_F(PageLayout, InputIsSunkenAndResultFieldsAreFlat) {
    const QPalette& pal = edit(1)->palette();
    const QImage input = edit(1)->grab().toImage();
    const int w = input.width();
    const int h = input.height();
    // The sunken frame is two pixels deep at the top (Dark, then Shadow), with Light on the bottom
    // row and the right column; (10, 5) is inside, on the Base colour.
    EXPECT_EQ(input.pixel(10, 0), pal.color(QPalette::Dark).rgb());
    EXPECT_EQ(input.pixel(10, 1), pal.color(QPalette::Shadow).rgb());
    EXPECT_EQ(input.pixel(10, h - 1), pal.color(QPalette::Light).rgb());
    EXPECT_EQ(input.pixel(w - 1, 10), pal.color(QPalette::Light).rgb());
    EXPECT_EQ(input.pixel(10, 5), pal.color(QPalette::Base).rgb());

    // Text is set so that the ink search below has something to find.
    edit(2)->setText(QStringLiteral("went"));
    const QImage field = edit(2)->grab().toImage();
    const QRgb line = edit(2)->palette().color(QPalette::WindowText).rgb();
    // These are points midway along the left, top, right and bottom edges; all four must be the
    // one-pixel WindowText line of a flat field.
    for (const QPoint at : {QPoint(0, 10), QPoint(100, 0), QPoint(field.width() - 1, 10),
                            QPoint(100, field.height() - 1)})
        EXPECT_EQ(field.pixel(at), line) << at.x() << "," << at.y();
    EXPECT_EQ(field.pixel(1, 10), pal.color(QPalette::Base).rgb());
    // The text starts a few pixels inside the line, not on it.
    int firstInk = -1;
    // Columns are scanned from x 1 upward, skipping two rows at the top and bottom, and a pixel
    // with lightness below 128 counts as ink. The break leaves only the row loop; the condition
    // firstInk < 0 then ends the column loop.
    for (int x = 1; x < 30 && firstInk < 0; ++x)
        for (int y = 2; y < field.height() - 2; ++y)
            if (QColor(field.pixel(x, y)).lightness() < 128) {
                firstInk = x;
                break;
            }
    EXPECT_GE(firstInk, 2);
    EXPECT_LE(firstInk, 6);
}

// An etched frame is a Dark line with a Light line just inside it. GroupBox7 has no caption, so
// its top edge runs unbroken at frameTop().
TEST_F(PageLayout, GroupBoxIsDrawnAsAnEtchedFrameWithItsCaption) {
    FramedGroupBox* plain = page->groupBox(QStringLiteral("GroupBox7"));
    const QImage image = plain->grab().toImage();
    const int top = plain->frameTop();
    const QPalette& pal = plain->palette();
    EXPECT_EQ(image.pixel(150, top), pal.color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(150, top + 1), pal.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(0, 50), pal.color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(plain->width() - 1, 50), pal.color(QPalette::Light).rgb());

    // A caption breaks the top edge: dark text pixels on the face colour.
    FramedGroupBox* titled = page->groupBox(QStringLiteral("GroupBox3"));
    const QImage caption = titled->grab().toImage();
    const QFontMetrics fm = titled->fontMetrics();
    // The caption is expected to start at x 8. Its end is measured with the box's real font, so
    // the band that is searched follows the installed fonts.
    const int right = 8 + fm.horizontalAdvance(titled->title());
    int dark = 0;
    for (int x = 8; x < right; ++x)
        for (int y = 0; y < fm.height(); ++y)
            dark += caption.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 20);
    // Beyond the caption the frame's top edge runs on.
    EXPECT_EQ(caption.pixel(right + 10, titled->frameTop()), pal.color(QPalette::Dark).rgb());
    EXPECT_EQ(caption.pixel(3, titled->frameTop()), pal.color(QPalette::Dark).rgb());
}

// ------------------------------------------------------------ real library

class RealLibraryPage : public ConjugationPageFixture {
protected:
    // Runs once before the suite. BindTolvex loads the verb library found in the executable's
    // directory and returns an empty string on success; otherwise its message appears in the
    // assertion failure.
    static void SetUpTestSuite() { ASSERT_EQ(BindTolvex(ExecutableDir()), QString()); }
};

// One verb together with what a conjugation of it must show: the class in Label121, the prefix in
// Label124 and the stem in Label125.
struct VerbCase {
    const char* verb;
    const char* classText;
    const char* prefix;
    const char* stem;
    // Keyed by edit number. Only a sample per box is checked, and an empty string means the field
    // must stay empty.
    std::map<int, const char*> fields; // a handful per group of the page
};

// The cases cover a regular verb with two spellings joined by "/", an irregular verb without a
// passive, and two derived irregular verbs that split into prefix and stem.
const VerbCase kVerbs[] = {
    {"travel",
     "Pravidelné",
     "",
     "travel",
     {{2, "travelled/traveled"},
      {5, "travel/travels"},
      {7, "will travel"},
      {4, "travelling/traveling"},
      {6, "having travelled/traveled"},
      {8, "to have travelled/traveled"},
      {9, "travel"},
      {17, "travelled/traveled"},
      {20, "was/were being travelled/traveled"},
      {21, "had travelled/traveled"},
      {10, "travel/travels"},
      {11, "am/is/are travelling/traveling"},
      {14, "have/has been travelling/traveling"},
      {26, "will be travelled/traveled"},
      {28, "will have been travelling/traveling"}}},
    {"go",
     "Nepravidelné",
     "",
     "go",
     {{2, "went"},
      {3, "gone"},
      {4, "going"},
      {5, "go/goes"},
      {7, "will go"},
      {8, "to have gone"},
      {17, "went"},
      {18, "was/were going"},
      {22, "had been going"},
      {10, "go/goes"},
      {12, ""}, // no passive: go takes no object
      {13, "have/has gone"},
      {24, "will go"},
      {27, "will have gone"}}},
    {"understand",
     "Nepravidelné odvozené",
     "under",
     "stand",
     {{2, "understood"},
      {3, "understood"},
      {4, "understanding"},
      {6, "having understood"},
      {5, "understand/understands"},
      {7, "will understand"},
      {9, "understand"},
      {17, "understood"},
      {19, "was/were understood"},
      {23, "had been understood"},
      {10, "understand/understands"},
      {16, "am/is/are being understood"},
      {15, "have/has been understood"},
      {25, "will be understanding"},
      {28, "will have been understanding"}}},
    {"forecast",
     "Nepravidelné odvozené",
     "fore",
     "cast",
     {{2, "forecast"},
      {5, "forecast/forecasts"},
      {6, "having forecast"},
      {9, "forecast"},
      {18, "was/were forecasting"},
      {10, "forecast/forecasts"},
      {24, "will forecast"}}},
};

// All verbs are conjugated one after another on the same page, so a field that kept an earlier
// verb's text would fail here for the later verb.
TEST_F(RealLibraryPage, AClickShowsClassPrefixStemAndForms) {
    for (const VerbCase& c : kVerbs) {
        SCOPED_TRACE(c.verb);
        conjugate(u(c.verb));
        EXPECT_EQ(label("Label121"), u(c.classText));
        EXPECT_EQ(label("Label124"), u(c.prefix));
        EXPECT_EQ(label("Label125"), u(c.stem));
        for (const auto& [number, text] : c.fields)
            EXPECT_EQ(field(number), u(text)) << "Edit" << number;
        // Conjugating rewrites only the result fields and labels; the input stays as typed.
        EXPECT_EQ(field(1), u(c.verb)); // the input keeps the typed text
    }
}

// Every field from Edit2 to Edit28 must be filled for "take" and hold nothing of "travel", so no
// field may keep the earlier result.
TEST_F(RealLibraryPage, ASecondClickOverwritesEveryField) {
    conjugate(QStringLiteral("travel"));
    conjugate(QStringLiteral("take"));
    for (int number = 2; number <= 28; ++number) {
        EXPECT_FALSE(field(number).isEmpty()) << "Edit" << number;
        EXPECT_FALSE(field(number).contains(QStringLiteral("trav"))) << "Edit" << number;
    }
    EXPECT_EQ(label("Label121"), u("Nepravidelné"));
}

// Label121 is found as a rect on the sheet's content and checked by its drawn pixels rather than
// through a QLabel.
TEST_F(RealLibraryPage, ResultLabelsAreDrawnAndCanBeEmptied) {
    conjugate(QStringLiteral("understand"));
    const QRect classRect = sheet->labelRect(QStringLiteral("Label121"));
    ASSERT_FALSE(classRect.isEmpty());
    const QImage image = sheet->content()->grab(classRect).toImage();
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            blue += image.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_GT(blue, 30); // the class text is blue

    page->ClearResultLabels();
    for (const char* name : {"Label121", "Label124", "Label125"})
        EXPECT_TRUE(label(name).isEmpty()) << name;
    EXPECT_EQ(field(2), u("understood")); // the fields keep their results
}

// An inflected or alternative form as typed, with the class, the stem and the note line it must
// produce, and a sample of fields.
struct FormOnPage {
    const char* typed;
    const char* classText;
    const char* stem;
    const char* note;
    std::map<int, const char*> fields;
};

// A recognised form is conjugated as its base verb, and the note names the form. "found" is a verb
// of its own, so it is conjugated as itself and the note names the reading of find. The base form
// "go" gives an empty note.
TEST_F(RealLibraryPage, ARecognisedFormIsConjugatedAsItsBaseVerbAndSaidSo) {
    const FormOnPage cases[] = {
        {"went", "Nepravidelné", "go", "went je minulý čas slovesa go",
         {{2, "went"}, {3, "gone"}, {7, "will go"}, {9, "go"}, {8, "to have gone"}}},
        {"bought", "Nepravidelné", "buy", "bought je minulý čas a příčestí minulé slovesa buy",
         {{2, "bought"}, {9, "buy"}, {5, "buy/buys"}}},
        {"stopped", "Pravidelné", "stop", "stopped je minulý čas a příčestí minulé slovesa stop",
         {{4, "stopping"}, {9, "stop"}}},
        {"studies", "Pravidelné", "study", "studies je tvar přítomného času slovesa study",
         {{2, "studied"}, {9, "study"}}},
        {"taken", "Nepravidelné", "take", "taken je příčestí minulé slovesa take",
         {{2, "took"}, {9, "take"}}},
        // Also a verb of its own: the typed verb, the other reading named.
        {"found", "Pravidelné", "found", "found je také minulý čas a příčestí minulé slovesa find",
         {{2, "founded"}, {9, "found"}}},
        {"go", "Nepravidelné", "go", "", {{2, "went"}}},
    };
    for (const FormOnPage& c : cases) {
        SCOPED_TRACE(c.typed);
        conjugate(u(c.typed));
        EXPECT_EQ(field(1), u(c.typed));
        EXPECT_EQ(label("Label121"), u(c.classText));
        EXPECT_EQ(label("Label125"), u(c.stem));
        EXPECT_EQ(page->noteLine()->text(), u(c.note));
        for (const auto& [number, text] : c.fields)
            EXPECT_EQ(field(number), u(text)) << "Edit" << number;
    }
}

// Empty text, text made only of spaces, punctuation and digits are all rejected before any
// conjugation. The note names the offending character, or says only that a digit was found.
TEST_F(RealLibraryPage, TextThatCannotBeAVerbEmptiesThePageAndSaysWhy) {
    const struct {
        const char* typed;
        const char* note;
    } cases[] = {
        {"", "Není zadáno žádné sloveso."},
        {"   ", "Není zadáno žádné sloveso."},
        {"go!", "„go!“ není anglické sloveso: obsahuje znak „!“."},
        {"go?", "„go?“ není anglické sloveso: obsahuje znak „?“."},
        {"4you", "„4you“ není anglické sloveso: obsahuje číslici."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from a full page, which the ASSERT confirms, so that emptying the
        // labels and all 27 result fields is actually observed.
        conjugate(QStringLiteral("understand"));
        ASSERT_EQ(label("Label124"), u("under"));
        conjugate(u(c.typed));
        EXPECT_EQ(field(1), u(c.typed));
        for (const char* name : {"Label121", "Label124", "Label125"})
            EXPECT_TRUE(label(name).isEmpty()) << name;
        for (int number = 2; number <= 28; ++number)
            EXPECT_TRUE(field(number).isEmpty()) << "Edit" << number;
        EXPECT_EQ(page->noteLine()->text(), u(c.note));
    }
    // The next verb clears the note.
    conjugate(QStringLiteral("take"));
    EXPECT_TRUE(page->noteLine()->text().isEmpty());
}

// For a modal verb the future is built with the substitute "be able to", not with will. The
// present shows a single form, without a "/" third-person alternative.
TEST_F(RealLibraryPage, ModalVerbShowsTheSubstituteNotWillCan) {
    conjugate(QStringLiteral("can"));
    EXPECT_EQ(field(5), u("can"));
    // Edit7, the future in the basic tenses, must equal Edit24, the simple future in the bottom
    // boxes.
    EXPECT_EQ(field(7), field(24)); // the library's future simple
    EXPECT_TRUE(field(7).contains(QStringLiteral("be able to")));
    for (int number = 2; number <= 28; ++number) {
        EXPECT_FALSE(field(number).startsWith(QStringLiteral("will can"))) << "Edit" << number;
        EXPECT_NE(field(number), u("can/can")) << "Edit" << number;
    }
}

// An old or literary variant comes after the modern form, carries its mark
// and leaves the verb regular.
TEST_F(RealLibraryPage, AnOldVariantIsMarkedAndTheVerbStaysRegular) {
    const struct {
        const char* verb;
        const char* past;
        const char* participle;
    } cases[] = {
        {"bless", "blessed/blest (kniž.)", "blessed/blest (kniž.)"},
        {"crow", "crowed/crew (zast.)", "crowed"},
    };
    // The variant follows the modern form after a "/" and carries its mark. For "crow" the
    // participle has no variant, and the class stays Pravidelné in both cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb);
        conjugate(u(c.verb));
        EXPECT_EQ(label("Label121"), u("Pravidelné"));
        EXPECT_EQ(field(2), u(c.past));
        EXPECT_EQ(field(3), u(c.participle));
        // Edit17, the simple past, repeats Edit2 mark and all.
        EXPECT_EQ(field(17), u(c.past)); // past simple
    }
    conjugate(QStringLiteral("travel")); // an ordinary alternative has no mark
    EXPECT_EQ(field(2), u("travelled/traveled"));
}

// conjugate() is what the window and the search use: the verb appears in
// Edit1 and is conjugated, with no click.
TEST_F(RealLibraryPage, ConjugateTypesTheVerbAndConjugatesIt) {
    // Unlike the fixture's conjugate, this call puts the text into Edit1 itself. "travelled"
    // resolves to the base verb travel, with a note naming the form.
    page->conjugate(QStringLiteral("travelled"));
    EXPECT_EQ(field(1), u("travelled"));
    EXPECT_EQ(label("Label125"), u("travel"));
    EXPECT_EQ(field(9), u("travel"));
    EXPECT_EQ(page->noteLine()->text(),
              u("travelled je minulý čas a příčestí minulé slovesa travel"));
}

// The page's own button conjugates, and the page tells what it shows: the
// conjugation as its fields show it, marks of old variants included, or
// nothing after text that is not a verb.
TEST_F(RealLibraryPage, ShowsAndTellsTheConjugationOfItsFields) {
    // The spy counts emissions of conjugated. shown() is null until the first successful
    // conjugation.
    QSignalSpy told(page, &ConjugationPage::conjugated);
    EXPECT_EQ(page->shown(), nullptr);
    conjugate(QStringLiteral("bless"));
    ASSERT_EQ(told.count(), 1);
    const Conjugation* shown = page->shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->past, "blessed/blest (kniž.)");
    // For every row of the shared layout, the field shows the matching member of the shown
    // Conjugation, and page->field returns that same QLineEdit, so the layout table and the page
    // agree.
    for (const ConjugationLayout::Box& box : ConjugationLayout::kBoxes)
        for (int r = 0; r < box.rowCount; ++r) {
            const ConjugationLayout::Row& row = box.rows[r];
            // Conjugation's operator[] is indexed by the row's field key and yields a std::string
            // that is compared with the field's text.
            EXPECT_EQ(field(row.edit), QString::fromStdString((*shown)[row.field]))
                << "Edit" << row.edit;
            EXPECT_EQ(page->field(row.field), edit(row.edit)) << "Edit" << row.edit;
        }
    EXPECT_EQ(page->input(), edit(1));

    // Rejected text emits no signal, since the count stays 1, and resets shown() to null.
    conjugate(QStringLiteral("go!"));
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(page->shown(), nullptr);
}

// The note line stands right of the longest class text, left of the
// infinitive box and above the basic tenses, and its longest texts fit.
TEST_F(RealLibraryPage, NoteLineFitsBesideTheClass) {
    // The note's place is checked against the widest class text, which "understood" produces. Its
    // right edge may reach GroupBox5's x of 320, and its bottom GroupBox3's y of 125.
    QLabel* note = page->noteLine();
    conjugate(QStringLiteral("understood"));
    const QRect classRect = sheet->labelRect(QStringLiteral("Label121"));
    EXPECT_EQ(label("Label121"), u("Nepravidelné odvozené"));
    EXPECT_LT(classRect.right(), note->x());
    EXPECT_LE(note->geometry().right(), page->groupBox(QStringLiteral("GroupBox5"))->x());
    EXPECT_LE(note->geometry().bottom(), page->groupBox(QStringLiteral("GroupBox3"))->y());
    for (const char* longest : {"misunderstood je minulý čas a příčestí minulé slovesa misunderstand",
                                "„abcdefghijklmnopqrstuvwxyzabcd…“ není anglické sloveso: "
                                "obsahuje znak „!“."}) {
        note->setText(u(longest));
        // heightForWidth gives the height the label needs once its text is wrapped to its present
        // width; the longest notes must fit the label's fixed height.
        EXPECT_LE(note->heightForWidth(note->width()), note->height()) << longest;
    }
}

// What the page says beyond the forms: capitals, modal verbs, verbs written
// alike, unknown and misspelt verbs, and Czech verbs, in the note line.
TEST_F(RealLibraryPage, NoteLineAndFieldsSayWhatTheVerbIs) {
    // The lookup maps a Czech verb to its English verbs. Here only "pracovat" gives "work", and
    // every other text gets an empty list, so it is treated as not Czech.
    page->setCzechVerbLookup([](const std::string& czech) {
        return czech == "pracovat" ? std::vector<std::string>{"work"} : std::vector<std::string>{};
    });
    const struct {
        const char* typed;
        const char* classText;
        const char* note;
        std::map<int, const char*> fields;
    } cases[] = {
        {"Went", "Nepravidelné", "went je minulý čas slovesa go", {{5, "go/goes"}, {7, "will go"}, {9, "go"}}},
        {"can", "Způsobové", "", {{9, "to be able to"}, {5, "can"}}},
        {"lie", "Nepravidelné", "ležet: lay, lain; lhát: lied", {{2, "lay/lied"}}},
        {"xyzzy", "Pravidelné", "xyzzy není známé sloveso — tvary podle pravidel", {{2, "xyzzied"}}},
        {"recieve", "Pravidelné",
         "recieve není známé sloveso — tvary podle pravidel\nMysleli jste receive?", {{2, "recieved"}}},
        {"pracovat", "Pravidelné", "pracovat je české sloveso, anglicky work", {{2, "worked"}, {9, "work"}}},
        // The longest: a note of two lines and the two verbs.
        {"lied", "Nepravidelné", "lied je minulý čas a příčestí minulé slovesa lie\nležet: lay, lain; lhát: lied",
         {{9, "lie"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        conjugate(u(c.typed));
        EXPECT_EQ(field(1), u(c.typed));
        EXPECT_EQ(label("Label121"), u(c.classText));
        EXPECT_EQ(page->noteLine()->text(), u(c.note));
        QLabel* note = page->noteLine();
        // Each note shown, the two-line ones included, must fit in the label as it is laid out.
        EXPECT_LE(note->heightForWidth(note->width()), note->height());
        for (const auto& [number, text] : c.fields)
            EXPECT_EQ(field(number), u(text)) << "Edit" << number;
    }
}

// An empty field shows its reason as placeholder text, with a longer tooltip. Filled fields and
// text that is not a verb leave both empty, and the next conjugation clears any reason that is no
// longer needed.
TEST_F(RealLibraryPage, EmptyFieldShowsWhyAndAFilledOneNothing) {
    conjugate(QStringLiteral("go"));
    ASSERT_TRUE(field(19).isEmpty());
    EXPECT_EQ(edit(19)->placeholderText(), u("nepřechodné: nemá trpný rod"));
    EXPECT_EQ(edit(19)->toolTip(), u("Nepřechodné sloveso (bez předmětu) netvoří trpný rod."));
    EXPECT_TRUE(edit(17)->placeholderText().isEmpty()); // went
    // The reason is drawn: the empty field is not blank.
    const QImage empty = edit(19)->grab().toImage();
    int dark = 0;
    // Only the interior is scanned, 2 pixels in from each edge, so the frame line is not counted.
    // Lightness below 200 picks out the grey placeholder text.
    for (int y = 2; y < empty.height() - 2; ++y)
        for (int x = 2; x < empty.width() - 2; ++x)
            dark += empty.pixelColor(x, y).lightness() < 200;
    EXPECT_GT(dark, 20);

    // Edit18, a progressive field, gets a different reason for a modal verb.
    conjugate(QStringLiteral("can"));
    EXPECT_EQ(edit(18)->placeholderText(), u("způsobové: nemá průběhový tvar"));
    conjugate(QStringLiteral("take"));
    for (int number = 2; number <= 28; ++number) {
        EXPECT_TRUE(edit(number)->placeholderText().isEmpty()) << "Edit" << number;
        EXPECT_TRUE(edit(number)->toolTip().isEmpty()) << "Edit" << number;
    }
    conjugate(QStringLiteral("go!"));
    EXPECT_TRUE(edit(19)->placeholderText().isEmpty());
}

// "Kopírovat vše": the class, the note and the tense names with the forms,
// from the conjugation, whatever the fields hold meanwhile.
TEST_F(RealLibraryPage, CopiedResultsNameTheClassAndTheTenses) {
    // The capital is typed so that the copied header and note come from the conjugation of "went".
    conjugate(QStringLiteral("Went"));
    // The fields can be edited, but resultsText builds its text from the conjugation, so this edit
    // must not appear in it.
    edit(17)->setText(QStringLiteral("typed over")); // the fields can be edited
    const QString text = page->resultsText();
    for (const char* part : {"went\n\nTřída\tNepravidelné\nKmen\tgo\nwent je minulý čas slovesa go\n\n",
                             "Základní časy\nMinulý čas\twent\n",
                             "\n\nMinulý čas\nProstý\twent\nPrůběhový\twas/were going\n\n",
                             "\n\nPředminulý čas\nProstý\thad gone\n",
                             "\n\nPřítomný čas\nProstý\tgo/goes\n",
                             "\n\nPředpřítomný čas\nProstý\thave/has gone\n",
                             "\n\nBudoucí čas\nProstý\twill go\n",
                             "\n\nPředbudoucí čas\nProstý\twill have gone\n"})
        EXPECT_TRUE(text.contains(u(part))) << part << "\n" << text.toStdString();
    // Rows carry the tense name and the form separated by a tab, and sections are separated by
    // blank lines.
    EXPECT_FALSE(text.contains(QStringLiteral("typed over")));
    // go has no passive forms, and no text containing "trpný" may appear in the copy.
    EXPECT_FALSE(text.contains(QStringLiteral("trpný")));

    conjugate(QStringLiteral("can"));
    EXPECT_TRUE(page->resultsText().contains(u("Třída\tZpůsobové")));
    conjugate(QStringLiteral("go!"));
    EXPECT_TRUE(page->resultsText().isEmpty());
}

// ------------------------------------------------------------- test double

using DoublePage = ConjugationPageFixture;

// Only the capitals change (no verb is known with them): "Went" is "went".
TEST_F(DoublePage, TypedTextGoesToTheLibraryInLowerCaseOtherwiseUnchanged) {
    // The double takes over the library calls while it lives and records each one; the test never
    // hands it to the page.
    FakeTolvex fake;
    conjugate(QStringLiteral(" Walk Up "));
    // Requiring more than two calls makes indexes 0 and 1 valid, and the first two calls must be
    // FindBaseVerb and then ClassifyVerb.
    ASSERT_GT(fake.calls.size(), 2u);
    EXPECT_EQ(fake.calls[0].operation, "FindBaseVerb");
    EXPECT_EQ(fake.calls[1].operation, "ClassifyVerb");
    EXPECT_EQ(fake.calls[0].verb, " walk up ");
    EXPECT_EQ(fake.calls[1].verb, " walk up ");
    EXPECT_EQ(field(1), u(" Walk Up ")); // the input keeps what was typed
}

// Return in Edit1 starts nothing: the double records no call, and Edit2 stays empty.
TEST_F(DoublePage, EnterInTheInputDoesNotConjugate) {
    FakeTolvex fake;
    QTest::keyClicks(edit(1), QStringLiteral("go"));
    QTest::keyClick(edit(1), Qt::Key_Return);
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_TRUE(field(2).isEmpty());
}

// The field takes any length; the library gets the first 255 characters.
TEST_F(DoublePage, OverlongInputIsCutForTheLibrary) {
    FakeTolvex fake;
    // A 300-character verb is typed and the button is clicked directly, so the cut to 255
    // characters is observed on every recorded call while the input keeps all 300.
    const QString verb(300, QChar(u'a'));
    edit(1)->setText(verb);
    TEx3DButton* button = page->tenseButton();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(edit(1)->text(), verb);
    ASSERT_FALSE(fake.calls.empty());
    for (const FakeTolvex::Call& call : fake.calls)
        EXPECT_EQ(call.verb, std::string(255, 'a')) << call.operation;
    EXPECT_EQ(field(9), QString(255, QChar(u'a')));
}

TEST_F(DoublePage, ClassOutsideTheTableKeepsTheClassLabel) {
    FakeTolvex fake;
    // Class 7 has no entry in the page's class table, so Label121 keeps its text, which is still
    // empty here.
    fake.verbClass = 7; // irregular path, no switch to the stem
    fake.prefix = "pre";
    fake.stem = "stem";
    fake.answers["GetIrregularPast"] = {"took"};
    conjugate(QStringLiteral("verb"));
    EXPECT_TRUE(label("Label121").isEmpty()); // empty before the first click
    EXPECT_EQ(label("Label124"), u("pre"));
    EXPECT_EQ(label("Label125"), u("stem"));
    // The prefix is joined to the double's irregular past (pre + took = pretook) and to the typed
    // verb (pre + verb = preverb), not to the stem.
    EXPECT_EQ(field(2), u("pretook"));
    EXPECT_EQ(field(9), u("preverb"));

    fake.verbClass = 1;
    conjugate(QStringLiteral("verb"));
    EXPECT_EQ(label("Label121"), u("Nepravidelné"));
    // Class −3 is also outside the table, so Label121 keeps "Nepravidelné" from the click before.
    // On this path the prefix label is emptied and the stem is the typed verb.
    fake.verbClass = -3; // regular path: no prefix, the stem is the verb
    fake.answers["GetRegularPast"] = {"verbed"};
    // The calls are cleared so that the check below sees only this click's calls, none of which
    // may be an irregular operation.
    fake.calls.clear();
    conjugate(QStringLiteral("verb"));
    EXPECT_EQ(label("Label121"), u("Nepravidelné"));
    EXPECT_TRUE(label("Label124").isEmpty());
    EXPECT_EQ(label("Label125"), u("verb"));
    EXPECT_EQ(field(2), u("verbed"));
    for (const FakeTolvex::Call& call : fake.calls)
        EXPECT_EQ(call.operation.find("Irregular"), std::string::npos) << call.operation;
}

// A null second present form leaves Edit5 as "walk", with no trailing "/".
TEST_F(DoublePage, EmptySecondPresentFormShowsNoSlash) {
    FakeTolvex fake;
    fake.answers["GetPresentForms"] = {"walk", nullptr};
    conjugate(QStringLiteral("walk"));
    EXPECT_EQ(field(5), u("walk"));
}

TEST_F(DoublePage, AlternativeEqualToTheFormIsShownOnce) {
    FakeTolvex fake;
    fake.verbClass = 2;
    fake.prefix = "over";
    fake.stem = "cut";
    // Equal alternatives are shown once with the prefix: over + cut = overcut. A differing
    // participle keeps both, and the pair is carried into Edit6 and Edit8.
    fake.answers["GetIrregularPast"] = {"cut", "cut"};
    fake.answers["GetIrregularPastParticiple"] = {"cut", "cutten"};
    fake.tenses[110] = {"", "cut", "cut"};
    conjugate(QStringLiteral("overcut"));
    EXPECT_EQ(field(2), u("overcut"));
    EXPECT_EQ(field(17), u("overcut"));
    EXPECT_EQ(field(3), u("overcut/overcutten"));
    EXPECT_EQ(field(6), u("having overcut/overcutten"));
    EXPECT_EQ(field(8), u("to have overcut/overcutten"));
}

TEST_F(DoublePage, EmptyAuxiliaryLeavesNoBlank) {
    FakeTolvex fake;
    // Each entry holds three parts. A null or empty part must add no space, as Edit18 "walking"
    // and Edit28 "walking" show.
    fake.tenses[110] = {"was", "walked", nullptr}; // 110 and 130 show no auxiliary
    fake.tenses[130] = {"do", "walk", nullptr};
    fake.tenses[111] = {nullptr, "walking", nullptr};
    fake.tenses[161] = {"", "walking", ""};
    conjugate(QStringLiteral("walk"));
    EXPECT_EQ(field(17), u("walked"));
    EXPECT_EQ(field(10), u("walk"));
    EXPECT_EQ(field(18), u("walking"));
    EXPECT_EQ(field(28), u("walking"));
    // Edit21 stays empty: the double gives no entry for it.
    EXPECT_EQ(field(21), u("")); // a code the library leaves empty
}

} // namespace
