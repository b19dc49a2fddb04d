#pragma once

#include "platform/Bitmap24.h"
#include "platform/codecs/JpegEncoder.h"

#include <QByteArray>

#include <algorithm>
#include <random>

// A 4000 x 3000 photograph-like picture: smooth gradients with fine noise,
// which JPEG codes at about the size a camera file has. Made once per program.
inline const QByteArray& photoJpeg()
{
    static const QByteArray bytes = [] {
        Bitmap24 b(4000, 3000);
        std::mt19937 random(1);
        std::uniform_int_distribution<int> noise(-12, 12);
        for (int y = 0; y < b.height(); ++y) {
            std::uint8_t* p = b.scanLine(y);
            for (int x = 0; x < b.width(); ++x, p += 4) {
                p[0] = std::uint8_t(std::clamp(x * 255 / 4000 + noise(random), 0, 255));
                p[1] = std::uint8_t(std::clamp(y * 255 / 3000 + noise(random), 0, 255));
                p[2] = std::uint8_t(std::clamp((x + y) % 512 / 2 + noise(random), 0, 255));
                p[3] = 0xff;
            }
        }
        return encodeJpeg(b, 90).bytes;
    }();
    return bytes;
}
