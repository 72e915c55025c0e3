#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>
#include <optional>
#include <string>
#include <string_view>

#include "platform.h"

namespace quorvanta {

class QtPicture : public Picture {
public:
    explicit QtPicture(QImage image) : m_image(std::move(image)) {}
    int width() const override { return m_image.width(); }
    int height() const override { return m_image.height(); }
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
};

class QtRegion : public Region {
public:
    explicit QtRegion(QRegion region) : m_region(std::move(region)) {}
    const QRegion& region() const { return m_region; }

private:
    QRegion m_region;
};

// Bits per colour channel of a picture file; 8 unless its header says fewer.
struct ChannelDepths {
    int red = 8;
    int green = 8;
    int blue = 8;
    bool operator==(const ChannelDepths&) const = default;
};

// The channel depths a Windows bitmap's header gives: 5-5-5 for 16 bits, or its channel masks.
ChannelDepths BitmapChannelDepths(std::string_view file);

// The region of an image's pixels that are not of the key colour, compared at the file's depths.
QRegion RegionWithoutColour(const QImage& image, Rgb key, ChannelDepths depths = {});

// A picture file's bytes; nullopt when it is missing, no regular file, or too large for any skin.
std::optional<std::string> ReadPictureBytes(const std::string& path);

// The picture in a file's bytes; a null image when Qt cannot read it.
QImage DecodePicture(std::string_view bytes);

// The pixels of the picture's part of the shown size, from its top-left pixel, that are not of
// the key colour, the picture decoded from the file's bytes; nullopt for a null picture.
std::optional<QRegion> ShapeOf(QImage image, std::string_view bytes, Rgb key, QSize shown);

}  // namespace quorvanta
