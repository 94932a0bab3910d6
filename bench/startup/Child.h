// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The measured side of the benchmark: one fresh process that builds a window,
// shows it and reports one line on standard output when it is first painted.

// Times are CLOCK_MONOTONIC nanoseconds, comparable between processes; sizes
// are kilobytes. The line is "key=value" pairs separated by blanks:
//   paint_ns   the moment the window's first paint was done (absolute)
//   rss_kb     peak resident size at that moment
// and for the real window also
//   page52_ns page55_ns page70_ns   from making the page active until its
//                                   first paint was done
//   click_ns   one TenseButtonClick, until its 27 fields are set
//   fields     how many of the 27 fields hold a text after the click
// The process then ends at once, without tearing the window down.

// TextWindow is the bare window with one line of text in it: the least a
// window that shows any text pays (the font system). MainFormStart stops at
// the first paint (for a profiler). MainFormBuilt goes on after the first
// paint until every page is built, and reports
//   built_ns     the moment the last sheet was built (absolute)
//   rss_kb       peak resident size at that moment
// besides paint_ns.
enum class ChildKind { BareWindow, TextWindow, MainForm, MainFormStart, MainFormBuilt };

int RunChild(ChildKind kind, int argc, char** argv);
