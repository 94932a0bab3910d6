// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ConjugationPage.h"

#include "ClassicEdit.h"
#include "Conjugation.h"
#include "Ex3DButton.h"
#include "FramedGroupBox.h"
#include "Looks.h"
#include "Sheet.h"
#include "VariantMarks.h"

#include <string>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

#include <algorithm>
#include <limits>
#include <vector>

namespace L = ConjugationLayout;

namespace {

// Builds the QRect from the layout's left, top, width and height, so a layout rectangle gives its
// size directly and not a right or bottom edge.
QRect toRect(const L::Rect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

// A null pointer gives an empty QString, so layout entries without a caption or label can still be
// passed through here.
QString fromUtf16(const char16_t* text) {
    return text ? QString::fromUtf16(text) : QString();
}

// Gives the object name from the number, e.g. 5 gives "Edit5"; tests look fields up by this number
// through edit().
QString editName(int number) {
    return QStringLiteral("Edit%1").arg(number);
}

// The result fields: one line, a flat single-line border, the notebook font.
QLineEdit* makeResultField(int number, QWidget* parent) {
    // Result fields get a flat single border, unlike the input's sunken 3D border.
    auto* field = new ClassicEdit(ClassicEdit::Border::Single, parent);
    field->setObjectName(editName(number));
    field->setFont(makeFont(notebookFont));
    return field;
}

} // namespace

// The page is a child of the sheet, so the sheet deletes it. Every control is created as a child
// of the sheet's content widget, so their lifetime follows the content widget.
ConjugationPage::ConjugationPage(Sheet* sheet, TImageList* images) : QObject(sheet), sheet_(sheet) {
    setObjectName(QStringLiteral("ConjugationPage"));
    QWidget* content = sheet->content();

    auto* input = new ClassicEdit(ClassicEdit::Border::Sunken3D, content);
    input->setObjectName(editName(L::kInputEdit));
    input->setFont(makeFont(notebookFont));
    // The library takes at most 255 characters; the composition cuts a
    // longer verb, so the field itself sets no limit.
    input->setMaxLength(std::numeric_limits<int>::max());
    input->setGeometry(toRect(L::kEdit1));
    // edits_ is indexed by the Edit number, and input() reads this slot, so the input must be
    // stored here before any call that reads input().
    edits_[L::kInputEdit] = input;

    tenseButton_ = new TEx3DButton(content);
    tenseButton_->setObjectName(QStringLiteral("TenseButton"));
    tenseButton_->setFont(makeFont(notebookFont));
    tenseButton_->setGeometry(toRect(L::kTenseButton));
    tenseButton_->setImages(images);
    tenseButton_->setImageIndex(L::kTenseButtonImage);
    tenseButton_->setSpace(L::kTenseButtonSpace);
    tenseButton_->setTransparent(false);
    tenseButton_->setDropdownSymbol(false);
    tenseButton_->setCaption(fromUtf16(L::kTenseButtonCaption));
    tenseButton_->setCursor(Qt::PointingHandCursor);
    // Enter in the input conjugates as before; Tab leads on to the button, where
    // Space presses it, and Alt+C presses it from anywhere on the page.
    tenseButton_->setTakesFocus(true);
    tenseButton_->setToolTip(QStringLiteral("Časovat (Alt+C)"));
    // The shortcut is a child of the button, so it is deleted with the button; WindowShortcut
    // makes Alt+C work wherever focus is in the window.
    auto* mnemonic = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_C), tenseButton_);
    mnemonic->setContext(Qt::WindowShortcut);
    connect(mnemonic, &QShortcut::activated, tenseButton_, &TEx3DButton::click);
    // A click, from the mouse, Space or Alt+C, ends in TenseButtonClick, which conjugates the
    // input's current text.
    connect(tenseButton_, &TEx3DButton::clicked, this, &ConjugationPage::TenseButtonClick);

    note_ = new QLabel(content);
    note_->setObjectName(QStringLiteral("VerbNote"));
    note_->setFont(makeFont(notebookFont));
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note_->setGeometry(toRect(L::kNoteLine));

    // buildBoxes must run before setTabOrder, because setTabOrder reads the result fields from
    // edits_, which buildBoxes fills.
    buildBoxes();
    setTabOrder();
    // Shown now, so that the sheet's extent counts them before it is shown.
    input->show();
    tenseButton_->show();
    note_->show();
    for (FramedGroupBox* box : boxes_)
        box->show();
    sheet->updateExtent();
}

// Makes one group box for each entry of L::kBoxes, in that order, storing it at the same index in
// boxes_. boxes_ has nine slots, so kBoxes must have at most nine entries. The infinitive box
// takes its own label column and row tops; all other boxes share one set. Row r reads labelTops[r]
// and fieldTops[r], so a box's rowCount must not exceed those arrays.
void ConjugationPage::buildBoxes() {
    QWidget* content = sheet_->content();
    const QFont font = makeFont(notebookFont);
    for (std::size_t b = 0; b < L::kBoxes.size(); ++b) {
        const L::Box& spec = L::kBoxes[b];
        auto* box = new FramedGroupBox(fromUtf16(spec.caption), content);
        box->setObjectName(QString::fromLatin1(spec.name));
        box->setFont(font);
        box->setGeometry(toRect(spec.place));
        const bool infinitive = qstrcmp(spec.name, L::kInfinitiveBox) == 0;
        const int labelLeft = infinitive ? L::kInfinitiveLabelLeft : L::kLabelLeft;
        const auto& labelTops = infinitive ? L::kInfinitiveLabelTops : L::kLabelTops;
        const auto& fieldTops = infinitive ? L::kInfinitiveFieldTops : L::kFieldTops;
        for (int r = 0; r < spec.rowCount; ++r) {
            const L::Row& row = spec.rows[r];
            auto* label = new QLabel(fromUtf16(row.label), box);
            label->setFont(font);
            label->setMargin(0);
            label->setIndent(0);
            // Labels are placed at fixed positions and sized to their own text, with no margin or
            // indent to shift it.
            label->move(labelLeft, labelTops[r]);
            label->resize(label->sizeHint());

            QLineEdit* field = makeResultField(row.edit, box);
            field->setGeometry(spec.fieldLeft, fieldTops[r], spec.fieldWidth, L::kFieldHeight);
            // Each field is stored twice: by its Edit number for edit(), and by the form it shows
            // for field() and showConjugationOf.
            edits_[row.edit] = field;
            fields_[FieldIndex(row.field)] = field;
        }
        boxes_[b] = box;
    }
}

// Chains the focus order: input, then the button, then the fields of each box in kTabOrderBoxes,
// row by row. Each name is looked up in kBoxes, and spec is used without a null check, so every
// name in kTabOrderBoxes must name a box there.
void ConjugationPage::setTabOrder() {
    QWidget::setTabOrder(input(), tenseButton_);
    QWidget* previous = tenseButton_;
    for (const char* name : L::kTabOrderBoxes) {
        const L::Box* spec = nullptr;
        for (const L::Box& box : L::kBoxes)
            if (qstrcmp(box.name, name) == 0)
                spec = &box;
        for (int r = 0; r < spec->rowCount; ++r) {
            QWidget* field = edits_[spec->rows[r].edit];
            QWidget::setTabOrder(previous, field);
            previous = field;
        }
    }
}

// Numbers outside kInputEdit .. kLastEdit give nullptr. A number in range that no row uses also
// gives nullptr, because edits_ starts zeroed.
QLineEdit* ConjugationPage::edit(int number) const {
    return number >= L::kInputEdit && number <= L::kLastEdit ? edits_[number] : nullptr;
}

// Compares object names, which buildBoxes sets from the layout's box names. Empty slots are
// skipped.
FramedGroupBox* ConjugationPage::groupBox(const QString& name) const {
    for (FramedGroupBox* box : boxes_)
        if (box && box->objectName() == name)
            return box;
    return nullptr;
}

// Setting the text does not conjugate by itself, so the same string is passed straight on.
void ConjugationPage::conjugate(const QString& verb) {
    input()->setText(verb);
    showConjugationOf(verb);
}

void ConjugationPage::TenseButtonClick() {
    showConjugationOf(input()->text());
}

namespace {

// Read once from the program's resources.
const VariantMarks& Marks() {
    // The lambda runs once, on the first call, and the result is kept for the rest of the program.
    // A resource that cannot be opened leaves a default-constructed VariantMarks.
    static const VariantMarks marks = [] {
        QFile file(QStringLiteral(":/conjugation/variant_marks.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return VariantMarks();
        return VariantMarks::parse(file.readAll().toStdString());
    }();
    return marks;
}

} // namespace

// Converts the text to UTF-8 once and asks VerbGuide to conjugate it with the page's Czech lookup.
// Placeholders and tooltips are cleared first in both branches, so the reasons given for an
// earlier verb never linger.
void ConjugationPage::showConjugationOf(const QString& typed) {
    const std::string utf8 = typed.toStdString();
    Result<VerbGuide::PageConjugation> result = VerbGuide::ConjugateForPage(utf8, czechLookup_);
    for (QLineEdit* field : fields_) {
        field->setPlaceholderText(QString());
        field->setToolTip(QString());
    }
    if (!result) {
        // Resetting shown_ makes shown() return nullptr and resultsText() return empty, matching
        // the emptied fields.
        shown_.reset();
        ClearResultLabels();
        for (QLineEdit* field : fields_)
            field->clear();
        note_->setText(QString::fromStdString(result.error()));
        return;
    }
    // The marks are applied to the stored conjugation and not only to the widgets. This way
    // shown(), resultsText() and the conjugated signal all carry the marked forms.
    shown_ = std::move(*result);
    // An old or literary variant after the modern form carries its mark, on
    // the page and in what is copied from it.
    const VariantMarks& marks = Marks();
    for (const ConjugationField field : kConjugationFields)
        shown_->c[field] = marks.apply(shown_->c[field]);
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    const Conjugation& c = shown_->c;
    // When classTextSet is false, the class label keeps whatever text it had.
    if (c.classTextSet)
        sheet_->setLabelCaption(QLatin1String(L::kClassLabel), text(c.classText));
    sheet_->setLabelCaption(QLatin1String(L::kPrefixLabel), text(c.prefix));
    sheet_->setLabelCaption(QLatin1String(L::kStemLabel), text(c.stem));
    // The note line holds the note first, if any, then one line for each remark.
    QStringList lines;
    if (!c.note.empty())
        lines << text(c.note);
    for (const std::string& remark : shown_->remarks)
        lines << text(remark);
    note_->setText(lines.join(QLatin1Char('\n')));
    // fields_ and reasons both follow the order of kConjugationFields, so index i pairs a field
    // with the reason for the same form. QLineEdit shows the placeholder only while the field's
    // text is empty.
    for (std::size_t i = 0; i < kConjugationFields.size(); ++i) {
        fields_[i]->setText(text(c[kConjugationFields[i]]));
        const VerbGuide::FieldReason& reason = shown_->reasons[i];
        fields_[i]->setPlaceholderText(text(reason.shortText));
        fields_[i]->setToolTip(text(reason.fullText));
    }
    // Emitted only on success, after every field and label has been written.
    emit conjugated(c);
}

// Empties the class, prefix and stem labels on the sheet by name.
void ConjugationPage::ClearResultLabels() {
    for (const char* name : {L::kClassLabel, L::kPrefixLabel, L::kStemLabel})
        sheet_->setLabelCaption(QLatin1String(name), QString());
}

// Built from shown_ and not from the widgets, so it matches the last successful conjugation.
// Example: "go", an about block, one block for each box with forms, each block separated by a
// blank line, ending in a single newline.
QString ConjugationPage::resultsText() const {
    if (!shown_)
        return {};
    // Each piece is trimmed, so padding in the library's strings does not reach the copied text.
    const auto text = [](const std::string& s) { return QString::fromStdString(s).trimmed(); };
    const Conjugation& c = shown_->c;
    QStringList blocks;
    QStringList about;
    // The class line appears only when the class text is both set and non-empty.
    if (c.classTextSet && !c.classText.empty())
        about << QStringLiteral("Třída\t") + text(c.classText);
    if (!c.prefix.empty())
        about << QStringLiteral("Předpona\t") + text(c.prefix);
    if (!c.stem.empty())
        about << QStringLiteral("Kmen\t") + text(c.stem);
    if (!c.note.empty())
        about << text(c.note);
    for (const std::string& remark : shown_->remarks)
        about << text(remark);
    if (!about.isEmpty())
        blocks << about.join(QLatin1Char('\n'));
    // Boxes follow the layout order. A row without a form is skipped, and a box with no forms left
    // is omitted together with its heading.
    for (const L::Box& box : L::kBoxes) {
        QStringList lines;
        for (int r = 0; r < box.rowCount; ++r) {
            const QString form = text(c[box.rows[r].field]);
            if (form.isEmpty())
                continue;
            lines << fromUtf16(box.rows[r].label).trimmed() + QLatin1Char('\t') + form;
        }
        if (lines.isEmpty())
            continue;
        // The heading is the trimmed caption, replaced by the tense name when the box is listed in
        // kTenseBoxNames.
        QString name = box.caption ? fromUtf16(box.caption).trimmed() : QString();
        for (const L::TenseBoxName& tense : L::kTenseBoxNames)
            if (qstrcmp(tense.box, box.name) == 0)
                name = fromUtf16(tense.tense);
        if (!name.isEmpty())
            lines.prepend(name);
        blocks << lines.join(QLatin1Char('\n'));
    }
    // The typed verb always comes first, even when no other block exists.
    blocks.prepend(text(c.typed));
    return blocks.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}
