// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Context-menu items that speak: "Přehrát výslovnost" for a verb (a row of the
// irregular verbs table, a headword) and "Přečíst nahlas" for the English
// text selected in a memo. Without a speech engine the item is shown
// disabled, with the packages to install as its tooltip.

#include "SpeechPlan.h"

#include <QString>

#include <functional>

class QAction;
class QMenu;
class QObject;
class QPlainTextEdit;
class SpeechEngine;

// "Přehrát výslovnost": speaks the plan the source gives when triggered.
QAction* CreatePlayPronunciationAction(SpeechEngine& engine, std::function<SpeechPlan()> source,
                                       QObject* parent);

// "Přečíst nahlas" for a selected text (as QTextCursor::selectedText() gives
// it); disabled when the selection holds nothing to say.
QAction* CreateReadAloudAction(SpeechEngine& engine, const QString& selectedText, QObject* parent);

// Appends "Přečíst nahlas" for the memo's current selection to its context
// menu (e.g. the one from createStandardContextMenu()), after a separator.
QAction* AddReadAloudAction(QMenu& menu, const QPlainTextEdit& memo, SpeechEngine& engine);

// The transcription tooltip of an irregular verb ("read /riːd/ – read /red/ –
// read /red/"), empty for any other verb.
QString VerbToolTip(const QString& infinitive);
