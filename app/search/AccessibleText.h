#pragma once
// Accessible names and descriptions for what a screen reader cannot read by
// itself on the main window: the image buttons (their hint), the pages and
// their sheets, the lists, and the fields of the conjugation page (named by
// the label of their row and the caption of their group). Table panels read
// their rows themselves (TTablePanel's accessible object).

class QWidget;
class TMainForm;

// Every TEx3DButton under root without an accessible name gets its hint (the
// tool tip) or else its caption as its name.
void NameImageButtons(QWidget* root);

// Result and input fields of the conjugation page: every line edit under the
// sheet gets the text of the label beside it as its name and the caption of
// its group box as its description.
void NameConjugationFields(QWidget* sheet57);

// The tree, the lists, the notebook's pages and sheets, the title strip.
void NameMainWindowParts(TMainForm* form);
