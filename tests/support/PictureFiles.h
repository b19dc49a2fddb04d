#pragma once

// Picture files written by the tests themselves, with pixels that tell where
// they came from: each pixel's red is its column and green its row (both
// modulo 256), blue 0.

#include "platform/Bitmap24.h"
#include "platform/codecs/PictureWriter.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace picturefiles {

inline Bitmap24 gradient(int width, int height)
{
    Bitmap24 b(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = b.scanLine(y);
        for (int x = 0; x < width; ++x) {
            row[4 * x] = 0;
            row[4 * x + 1] = std::uint8_t(y);
            row[4 * x + 2] = std::uint8_t(x);
            row[4 * x + 3] = 0xFF;
        }
    }
    return b;
}

// Writes the gradient as `name` (".jpg" or ".bmp" picks the format) in a
// scratch folder and returns its path; written once per process and name.
inline QString write(const QString& name, int width, int height)
{
    const QString dir = testpaths::scratchDir() + "/pictures";
    QDir().mkpath(dir);
    const QString path = dir + "/" + name;
    if (!QFileInfo::exists(path))
        savePicture(gradient(width, height), path);
    return path;
}

} // namespace picturefiles
