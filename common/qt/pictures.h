// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "picture_scales.h"
#include "platform.h"

namespace quorvanta {

// Bits per colour channel of a picture file; 8 unless its header says fewer.
struct ChannelDepths {
    int red = 8;
    int green = 8;
    int blue = 8;
    bool operator==(const ChannelDepths&) const = default;
};

// A skin's picture: the image it names, and its larger drawings.
class QtPicture : public Picture {
public:
    // depths: those of the picture file's colour channels (BitmapChannelDepths).
    explicit QtPicture(QImage image, std::vector<PictureCompanion> companions = {}, ChannelDepths depths = {});
    int width() const override { return m_image.width(); }
    int height() const override { return m_image.height(); }
    // The picture as its file holds it.
    const QImage& image() const { return m_image; }
    // Whether some pixel is less than opaque: such a picture has no key colour.
    bool translucent() const { return m_translucent; }
    const std::vector<PictureCompanion>& companions() const { return m_companions; }
    // The picture at a monitor's scale, in its device pixels and with that ratio, from the closest
    // drawing: whole factors repeat pixels, others are smoothed without the key colour bleeding
    // in. keepAlpha keeps a translucent picture's alpha; otherwise every pixel is opaque, in its
    // own colour.
    QImage imageFor(qreal ratio, bool keepAlpha) const;

private:
    struct Drawing {
        QImage image;
        ChannelDepths depths;
    };
    Drawing drawingAt(std::size_t index) const;

    QImage m_image;
    bool m_translucent;
    std::vector<PictureCompanion> m_companions;
    ChannelDepths m_depths;
    // The last image drawn, for the scale and alpha it was made for.
    mutable QImage m_drawn;
    mutable qreal m_drawnRatio = 0;
    mutable bool m_drawnKeepsAlpha = false;
};

// A skin's shape: the pixels drawn where no compositor blends the window with what is below it
// (not of the key colour, or at least half opaque), and those seen where one does (any alpha).
class QtRegion : public Region {
public:
    explicit QtRegion(QRegion region) : m_region(region), m_seen(std::move(region)) {}
    QtRegion(QRegion region, QRegion seen) : m_region(std::move(region)), m_seen(std::move(seen)) {}
    const QRegion& region() const { return m_region; }
    const QRegion& seen() const { return m_seen; }

private:
    QRegion m_region;
    QRegion m_seen;
};

// Whether some pixel of the image is less than opaque.
bool HasTranslucentPixels(const QImage& image);

// The channel depths a Windows bitmap's header gives: 5-5-5 for 16 bits, or its channel masks.
ChannelDepths BitmapChannelDepths(std::string_view file);

// The region of an image's pixels that are not of the key colour, compared at the file's depths.
QRegion RegionWithoutColour(const QImage& image, Rgb key, ChannelDepths depths = {});

// A picture file's bytes; nullopt when it is missing, no regular file, or too large for any skin.
std::optional<std::string> ReadPictureBytes(const std::string& path);

// The picture in a file's bytes; a null image when Qt cannot read it.
QImage DecodePicture(std::string_view bytes);

// The pixels of the picture's part of the shown size, from its top-left pixel, that are not of
// the key colour, the picture decoded from the file's bytes; for a translucent picture, those at
// least half opaque, and seen those of any alpha. nullopt for a null picture.
struct PictureShape {
    QRegion region;
    QRegion seen;
};
std::optional<PictureShape> ShapeOf(QImage image, std::string_view bytes, Rgb key, QSize shown);

}  // namespace quorvanta
