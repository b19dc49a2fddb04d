#pragma once

#include "base/ScreenMetrics.h"
#include "platform/Bitmap24.h"
#include "platform/codecs/PictureFormat.h"

#include <QByteArray>
#include <QSize>
#include <QString>

// The picture the picture dialog shows: the file's bytes as they will be
// stored, the picture decoded (a JPEG at a reduced size while that is all the
// zoom needs), turned and mirrored as the user chose, and the bitmap shown at
// the zoom. Clips are outlined in source pixels: pixels of the turned picture
// at full size, which are the shown pixels divided by the display scale.
class DialogPicture {
public:
    explicit DialogPicture(const ScreenMetrics& screen = {});

    // Opens a picture file: its format from its extension, a JPEG first
    // decoded at an eighth and then at the reduced size the panel's `space`
    // calls for, with the display scale to match; other pictures at full size
    // and 100 %. False, with nothing changed, when the file cannot be read or
    // decoded or its picture is at most 1 pixel in either direction.
    bool open(const QString& path, QSize space);
    // Opens a stored picture at full size with the turn, mirrors and display
    // scale of a clip cut from it.
    bool openStored(const QByteArray& bytes, PictureFormat format, const QString& path, int mirrorX, int mirrorY,
        int rotation, double displayScale);
    bool isOpen() const { return !shown_.isNull(); }

    // The zoom as the track bar sets it: `scale` is the position / 100,
    // positions below 1 read as 1. False when it was the zoom already.
    bool setDisplayScale(double scale);
    double displayScale() const { return displayScale_; }
    // Percent, as the zoom label shows it.
    int zoomPercent() const;

    // Mirror (left-right as shown), flip (top-bottom as shown) and quarter
    // turns (-90 or +90 degrees).
    void mirror();
    void flip();
    void rotate(int degrees);
    int mirrorX() const { return mirrorX_; }
    int mirrorY() const { return mirrorY_; }
    int rotation() const { return rotation_; }
    int jpegDecodeScale() const { return decodeScale_; }

    const QString& path() const { return path_; }
    const QByteArray& bytes() const { return bytes_; }
    PictureFormat format() const { return format_; }

    const Bitmap24& shown() const { return shown_; }
    // Whether the shown bitmap is the whole picture, not only its top-left part.
    bool wholeShown() const { return wholeShown_; }
    // The turned picture's size in source pixels.
    QSize sourceSize() const;

private:
    bool decodeAt(int scale);
    void turn();
    void show();

    ScreenMetrics screen_;
    QString path_;
    QByteArray bytes_;
    PictureFormat format_ = PictureFormat::Unknown;
    QSize fullSize_;
    Bitmap24 decoded_; // as decoded, at the decode scale
    Bitmap24 turned_; // decoded_ turned and mirrored
    Bitmap24 shown_;
    bool wholeShown_ = true;
    int decodeScale_ = 0;
    bool exactDecode_ = false; // the decode is shown as it is
    double displayScale_ = 1.0;
    int mirrorX_ = 1, mirrorY_ = 1;
    int rotation_ = 0;
};
