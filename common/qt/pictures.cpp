#include "pictures.h"

#include <QBitmap>
#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "files.h"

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
