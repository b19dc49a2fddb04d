#pragma once

#include "render/ClipSource.h"

#include <cstdint>

// Lets the clips painted by one paint call share the decoding of their
// picture: clips cut from one picture lie next to each other in the stacking
// order, so the last picture decoded is kept and handed to the next clip that
// asks for the same picture, turned and mirrored the same way. Only the last
// one is kept, so a call over many large pictures holds one of them at a time.
// Lives for one call, while the drawing does not change.
class ClipSourceShare {
public:
    const ClipSource& load(const ItemRecord& clip, const ItemList& items, const ScreenMetrics& screen);

    int decodes() const { return decodes_; }

private:
    struct Key {
        const void* bytes = nullptr;
        std::size_t size = 0;
        std::int32_t format = 0;
        int mirrorX = 0, mirrorY = 0, rotation = 0;
        double dpiX = 0, dpiY = 0;
        bool operator==(const Key&) const = default;
    };

    Key key_;
    bool filled_ = false;
    ClipSource last_;
    int decodes_ = 0;
};
