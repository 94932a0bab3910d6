// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "TableText.h"

// Example: rows {{" a ", "b<"}} give the text "a\tb<\n" and the HTML
// "<table><tr><td>a</td><td>b&lt;</td></tr></table>". A row with no cells gives an empty line and
// an empty <tr></tr>.
TableForClipboard TableRowsForClipboard(const QVector<QStringList>& rows) {
    TableForClipboard out;
    QStringList lines;
    out.html = QStringLiteral("<table>");
    for (const QStringList& row : rows) {
        QStringList cells;
        out.html += QStringLiteral("<tr>");
        for (const QString& cell : row) {
            const QString text = cell.trimmed();
            cells << text;
            out.html += QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped());
        }
        out.html += QStringLiteral("</tr>");
        lines << cells.join(QLatin1Char('\t'));
    }
    out.html += QStringLiteral("</table>");
    out.text = lines.join(QLatin1Char('\n'));
    // The trailing newline is added only when there are rows, so no rows give an empty text and
    // the HTML "<table></table>".
    if (!rows.isEmpty())
        out.text += QLatin1Char('\n');
    return out;
}
