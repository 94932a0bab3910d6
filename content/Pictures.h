#pragma once
// The content's bitmaps (":/pictures/<name>.png"), each loaded once with its
// bottom-left pixel's colour made transparent.

#include <QPixmap>
#include <QString>

// A null pixmap when the picture is not built in.
QPixmap contentPicture(const QString& name);
