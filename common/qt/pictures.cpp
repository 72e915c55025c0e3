#include "pictures.h"

#include <QBitmap>
#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <bit>
#include <cstdint>

#include "files.h"

namespace quorvanta {
namespace {

// No skin needs a larger picture file, and reading one whole would take the memory.
constexpr std::size_t kPictureFileLimit = std::size_t{256} << 20;

// The format Qt decodes itself, told by the file's first bytes. Qt reads such a file without
// loading every image plug-in to ask each whether it knows the data.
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

}  // namespace

std::optional<std::string> ReadPictureBytes(const std::string& path) {
    // Only a regular file is read, so that a pipe in its place cannot hang us.
    std::optional<std::string> bytes = ReadFileBytes(path, kPictureFileLimit + 1);
    if (bytes && bytes->size() > kPictureFileLimit) return std::nullopt;
    return bytes;
}

QImage DecodePicture(std::string_view bytes) {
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
    auto high = [](int bits) { return (0xff << (8 - std::clamp(bits, 1, 8))) & 0xff; };
    const QRgb mask = qRgb(high(depths.red), high(depths.green), high(depths.blue));
    QImage exact = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < exact.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(exact.scanLine(y));
        for (int x = 0; x < exact.width(); ++x) {
            if ((line[x] & mask) == (keyColour & mask)) line[x] = keyColour;
        }
    }
    return QRegion(QBitmap::fromImage(exact.createMaskFromColor(keyColour, Qt::MaskInColor)));
}

std::optional<QRegion> ShapeOf(QImage image, std::string_view bytes, Rgb key, QSize shown) {
    if (image.isNull()) return std::nullopt;
    // What lies beyond the window is never seen, and would only swell the shape.
    const QRect part = image.rect().intersected(QRect(QPoint(0, 0), shown));
    if (part != image.rect()) image = image.copy(part);
    return RegionWithoutColour(image, key, BitmapChannelDepths(bytes));
}

}  // namespace quorvanta
