// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QBitmap>
#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "files.h"
#include "picture_scales.h"

namespace quorvanta {
namespace {

// No skin needs a larger picture file, and reading one whole would take the memory.
constexpr std::size_t kPictureFileLimit = std::size_t{256} << 20;

// The format Qt decodes itself, told by the file's first bytes, so that Qt need not ask every
// image plug-in whether it knows the data.
const char* BuiltInFormat(std::string_view bytes) {
    if (bytes.starts_with("BM")) return "bmp";
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return "png";
    return nullptr;
}

std::optional<std::uint32_t> LittleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (bytes.size() < at + count) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Qt's own limit for a decoded picture.
constexpr std::uint64_t kDecodedLimit = std::uint64_t{256} << 20;

// Every skin ever drawn is an uncompressed bitmap of 1, 4, 8 or 24 bits. Qt looks through the
// folders of image plug-ins before it reads any picture, which costs more than decoding the whole
// skin; these few forms are read here, and everything else is left to Qt (a null image).
QImage DecodeUncompressedBitmap(std::string_view file) {
    constexpr std::uint32_t kUncompressed = 0;
    const auto dataAt = LittleEndian(file, 10, 4);
    const auto headerSize = LittleEndian(file, 14, 4);
    const auto width = LittleEndian(file, 18, 4);
    const auto rawHeight = LittleEndian(file, 22, 4);
    const auto planes = LittleEndian(file, 26, 2);
    const auto bits = LittleEndian(file, 28, 2);
    const auto compression = LittleEndian(file, 30, 4);
    const auto coloursUsed = LittleEndian(file, 46, 4);
    if (!file.starts_with("BM") || !dataAt || !headerSize || !coloursUsed || *headerSize < 40 ||
        *planes != 1 || *compression != kUncompressed) {
        return {};
    }
    if (*bits != 1 && *bits != 4 && *bits != 8 && *bits != 24) return {};
    // A negative height stores the rows from the top.
    const bool topDown = (*rawHeight & 0x80000000u) != 0;
    const std::uint64_t height = topDown ? std::uint64_t{0x100000000u} - *rawHeight : *rawHeight;
    if (*width == 0 || *width > 32767 || height == 0 || height > 32767 ||
        std::uint64_t{*width} * height * 4 > kDecodedLimit) {
        return {};
    }
    const std::uint64_t stride = (std::uint64_t{*width} * *bits + 31) / 32 * 4;
    if (*dataAt > file.size() || file.size() - *dataAt < stride * height) return {};

    std::vector<QRgb> palette;
    if (*bits <= 8) {
        const std::uint32_t count = *coloursUsed ? *coloursUsed : 1u << *bits;
        const std::uint64_t paletteAt = 14 + std::uint64_t{*headerSize};
        if (count > (1u << *bits) || paletteAt + std::uint64_t{count} * 4 > *dataAt) return {};
        for (std::uint32_t i = 0; i < count; ++i) {
            const auto* entry = reinterpret_cast<const unsigned char*>(file.data() + paletteAt + i * 4);
            palette.push_back(qRgb(entry[2], entry[1], entry[0]));
        }
    }
    QImage image(int(*width), int(height), QImage::Format_RGB32);
    if (image.isNull()) return {};
    const auto* data = reinterpret_cast<const unsigned char*>(file.data() + *dataAt);
    for (int row = 0; row < image.height(); ++row) {
        const unsigned char* in = data + stride * std::uint64_t(topDown ? row : image.height() - 1 - row);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        if (*bits == 24) {
            for (int x = 0; x < image.width(); ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
            continue;
        }
        const int perByte = 8 / int(*bits);
        const unsigned mask = (1u << *bits) - 1;
        for (int x = 0; x < image.width(); ++x) {
            const int shift = int(*bits) * (perByte - 1 - x % perByte);
            const unsigned index = (in[x / perByte] >> shift) & mask;
            if (index >= palette.size()) return {};  // Qt's reading of such a file is its own
            out[x] = palette[index];
        }
    }
    return image;
}

// The key colour's pixels as a channel of the file's depths stores it (see RegionWithoutColour).
bool IsKey(QRgb pixel, QRgb key, QRgb depthMask) { return (pixel & depthMask) == (key & depthMask); }

QRgb DepthMask(ChannelDepths depths) {
    auto high = [](int bits) { return (0xff << (8 - std::clamp(bits, 1, 8))) & 0xff; };
    return qRgb(high(depths.red), high(depths.green), high(depths.blue));
}

// The key colour made transparent, so that filtering blends edges only with the skin's own colours.
QImage KeyMadeTransparent(const QImage& image, ChannelDepths depths) {
    const QRgb key = qRgb(kKeyColour.red, kKeyColour.green, kKeyColour.blue), mask = DepthMask(depths);
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (IsKey(line[x] | 0xff000000u, key, mask)) line[x] = 0;
        }
    }
    return out;
}

// Every pixel opaque in its own colour: what a window no compositor blends can show.
QImage MadeOpaque(const QImage& image) {
    if (!image.hasAlphaChannel()) return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32);  // colours no longer premultiplied
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) line[x] |= 0xff000000u;
    }
    return out.convertToFormat(QImage::Format_RGB32);
}

QRegion RegionWhereAlphaAtLeast(const QImage& image, int minimum) {
    QImage marks(image.size(), QImage::Format_Mono);
    marks.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});  // a region covers a bitmap's black
    marks.fill(0);
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) >= minimum) marks.setPixel(x, y, 1);
        }
    }
    return QRegion(QBitmap::fromImage(marks));
}

}  // namespace

std::optional<std::string> ReadPictureBytes(const std::string& path) {
    // Only a regular file is read, so that a pipe in its place cannot hang us.
    std::optional<std::string> bytes = ReadFileBytes(path, kPictureFileLimit + 1);
    if (bytes && bytes->size() > kPictureFileLimit) return std::nullopt;
    return bytes;
}

QImage DecodePicture(std::string_view bytes) {
    if (QImage bitmap = DecodeUncompressedBitmap(bytes); !bitmap.isNull()) return bitmap;
    const QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (const char* format = BuiltInFormat(bytes)) {
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    }
    return reader.read();
}

ChannelDepths BitmapChannelDepths(std::string_view file) {
    constexpr std::uint32_t kUncompressed = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (file.substr(0, 2) != "BM") return {};
    const auto headerSize = LittleEndian(file, 14, 4);
    const auto bits = LittleEndian(file, 28, 2);
    const auto compression = LittleEndian(file, 30, 4);
    if (!headerSize || *headerSize < 40 || !bits || !compression) return {};
    if (*bits != 16 && *bits != 32) return {};
    if (*compression == kUncompressed) return *bits == 16 ? ChannelDepths{5, 5, 5} : ChannelDepths{};
    if (*compression != kBitFields && *compression != kAlphaBitFields) return {};
    // The masks follow a 40-byte header, and stand at the same place inside the larger headers.
    const auto red = LittleEndian(file, 54, 4), green = LittleEndian(file, 58, 4),
               blue = LittleEndian(file, 62, 4);
    if (!red || !green || !blue) return {};
    auto depth = [](std::uint32_t mask) {
        const int count = std::popcount(mask);
        return count == 0 || count > 8 ? 8 : count;
    };
    return {depth(*red), depth(*green), depth(*blue)};
}

QRegion RegionWithoutColour(const QImage& image, Rgb key, ChannelDepths depths) {
    const QRgb keyColour = qRgb(key.red, key.green, key.blue);
    if (depths == ChannelDepths{}) {
        return QRegion(QBitmap::fromImage(image.createMaskFromColor(keyColour, Qt::MaskInColor)));
    }
    // A channel of fewer bits stores full intensity as its largest value, which the decoder widens
    // without filling the low bits (31 of 5 bits becomes 248): only the file's own bits count.
    const QRgb mask = DepthMask(depths);
    QImage exact = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < exact.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(exact.scanLine(y));
        for (int x = 0; x < exact.width(); ++x) {
            if ((line[x] & mask) == (keyColour & mask)) line[x] = keyColour;
        }
    }
    return QRegion(QBitmap::fromImage(exact.createMaskFromColor(keyColour, Qt::MaskInColor)));
}

std::optional<PictureShape> ShapeOf(QImage image, std::string_view bytes, Rgb key, QSize shown) {
    if (image.isNull()) return std::nullopt;
    // What lies beyond the window is never seen, and would only swell the shape.
    const QRect part = image.rect().intersected(QRect(QPoint(0, 0), shown));
    if (part != image.rect()) image = image.copy(part);
    if (HasTranslucentPixels(image)) {
        return PictureShape{RegionWhereAlphaAtLeast(image, kOpaqueEnoughAlpha), RegionWhereAlphaAtLeast(image, 1)};
    }
    QRegion region = RegionWithoutColour(image, key, BitmapChannelDepths(bytes));
    return PictureShape{region, region};
}

bool HasTranslucentPixels(const QImage& image) {
    if (!image.hasAlphaChannel()) return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 0xff) return true;
        }
    }
    return false;
}

QtPicture::QtPicture(QImage image, std::vector<PictureCompanion> companions, ChannelDepths depths)
    : m_image(std::move(image)), m_translucent(HasTranslucentPixels(m_image)), m_companions(std::move(companions)),
      m_depths(depths) {}

QtPicture::Drawing QtPicture::drawingAt(std::size_t index) const {
    // Index 0 is the picture itself. A companion that cannot be read, or is not drawn at its
    // scale, gives a null image.
    if (index == 0 || index > m_companions.size()) return {m_image, m_depths};
    const PictureCompanion& companion = m_companions[index - 1];
    std::optional<std::string> bytes = ReadPictureBytes(companion.path);
    QImage drawn = bytes ? DecodePicture(*bytes) : QImage();
    const QSize expected(qRound(m_image.width() * double(companion.scale)), qRound(m_image.height() * double(companion.scale)));
    const bool fits = !drawn.isNull() && std::abs(drawn.width() - expected.width()) <= 1 &&
                      std::abs(drawn.height() - expected.height()) <= 1;
    if (!fits) return {};
    return {drawn, BitmapChannelDepths(*bytes)};
}

QImage QtPicture::imageFor(qreal ratio, bool keepAlpha) const {
    keepAlpha = keepAlpha && m_translucent;
    if (ratio <= 0 || !std::isfinite(ratio)) ratio = 1;
    if (!m_drawn.isNull() && m_drawnRatio == ratio && m_drawnKeepsAlpha == keepAlpha) return m_drawn;

    // The closest drawing that can be read; the picture itself always can.
    std::vector<float> scales{1};
    std::vector<std::size_t> indexes{0};
    for (std::size_t i = 0; i < m_companions.size(); ++i) {
        scales.push_back(m_companions[i].scale);
        indexes.push_back(i + 1);
    }
    Drawing found;
    float scale = 1;
    for (;;) {
        const std::size_t closest = ClosestScale(scales, ratio);
        found = drawingAt(indexes[closest]);
        scale = scales[closest];
        if (!found.image.isNull()) break;
        scales.erase(scales.begin() + std::ptrdiff_t(closest));
        indexes.erase(indexes.begin() + std::ptrdiff_t(closest));
    }
    const QImage& drawing = found.image;
    const QSize device(qRound(m_image.width() * ratio), qRound(m_image.height() * ratio));
    QImage drawn;
    switch (drawing.size() == device ? Rescale::none : RescaleFor(scale, ratio)) {
        case Rescale::none:
            drawn = drawing.size() == device ? drawing : drawing.scaled(device);
            break;
        case Rescale::pixelCopies:
            drawn = drawing.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            break;
        case Rescale::smoothed: {
            const QImage source = m_translucent ? drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                : KeyMadeTransparent(drawing, found.depths);
            drawn = source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            break;
        }
    }
    drawn = keepAlpha ? drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied) : MadeOpaque(drawn);
    drawn.setDevicePixelRatio(ratio);
    m_drawn = drawn;
    m_drawnRatio = ratio;
    m_drawnKeepsAlpha = keepAlpha;
    return drawn;
}

}  // namespace quorvanta
