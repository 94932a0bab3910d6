// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// What the speaker beside a checked answer says: the right English answer,
// an irregular verb as its three forms (homographs in their carrier phrases,
// "I have read"), a tense's form as it stands. No widgets.

#include "SpeechPlan.h"
#include "WorkbookItems.h"

SpeechPlan SpokenAnswer(const WorkbookItem& item);
