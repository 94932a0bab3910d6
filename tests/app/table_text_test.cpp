// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Table rows for the clipboard: tabs and lines, an HTML table with escaping.
#include "core/TableText.h"

#include <gtest/gtest.h>

namespace {

TEST(TableText, RowsBecomeTabbedLinesAndAnEscapedHtmlTable) {
    const TableForClipboard t =
        TableRowsForClipboard({{" go ", "went", "gone"}, {"a < b & c", "", "\"x\""}});
    EXPECT_EQ(t.text, QStringLiteral("go\twent\tgone\na < b & c\t\t\"x\"\n"));
    EXPECT_EQ(t.html, QStringLiteral("<table><tr><td>go</td><td>went</td><td>gone</td></tr>"
                                     "<tr><td>a &lt; b &amp; c</td><td></td>"
                                     "<td>&quot;x&quot;</td></tr></table>"));
    EXPECT_EQ(TableRowsForClipboard({}).text, QString());
}

} // namespace
