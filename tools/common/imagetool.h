#pragma once

// What the Qt image generators share: the output folder, a transparent canvas, writing files
// below the folder, and the tally of failures that becomes the exit status.
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <cstdio>

namespace imagetool {

// The program's orange, the same in every image.
const QColor kOrange(0xe4, 0x7f, 0x10);

// The images folder given on the command line.
inline QString outDir;
// Images that could not be written; the tool exits with 1 when there are any.
inline int failures = 0;

inline QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// The path of `name` below the images folder; its folder is made if missing.
inline QString outPath(const QString &name)
{
    const QString path = QDir(outDir).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

inline void save(const QImage &img, const QString &name)
{
    const QString path = outPath(name);
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++failures;
    }
}

// Writes bytes made by hand (an animated GIF); false, and counted, when it cannot.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++failures;
        return false;
    }
    return true;
}

} // namespace imagetool
