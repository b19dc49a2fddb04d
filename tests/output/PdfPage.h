#pragma once

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

// The size in points of the first page box of a PDF file, or an empty size.
inline QSizeF pdfPageSize(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression box(
        R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(f.readAll()));
    if (!m.hasMatch())
        return {};
    return { m.captured(3).toDouble() - m.captured(1).toDouble(),
        m.captured(4).toDouble() - m.captured(2).toDouble() };
}

// The number of pages of a PDF file written in one go (no updates).
inline int pdfPageCount(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression page(R"(/Type\s*/Page\b(?!s))");
    return int(QString::fromLatin1(f.readAll()).count(page));
}
