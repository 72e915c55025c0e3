// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_platform.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "files.h"

namespace quorvanta::testing {
namespace fs = std::filesystem;

namespace {

// Appends the low bytes of value, least significant first; for example 0x0102 with bytes 2 appends
// 02 then 01.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// Rebuilds the value from the highest byte down, shifting each one in; nothing checks bounds, so
// at + bytes must not pass the end of in.
std::uint32_t GetLittleEndian(const std::string& in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(in[at + i]);
    return value;
}

// An empty queue and a queued nullopt both give nullopt, which the dialogs read as a cancel.
std::optional<FileDialogAnswer> NextAnswer(std::deque<std::optional<FileDialogAnswer>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<FileDialogAnswer> answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

FakePlatform::FakePlatform() : FakePlatform(std::make_unique<Storage>()) {}

FakePlatform::FakePlatform(std::unique_ptr<Storage> storage) : PlatformServices(std::move(storage)) {
    // mkdtemp fills in the XXXXXX in place, which is why the writable buffer of pattern is passed;
    // program starts as the temporary folder itself.
    std::string pattern = (fs::temp_directory_path() / "quorvanta-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
    program = folder;
    fs::create_directories(folder / "skins");
}

// Call at most once: a second call finds no skins folder to move, and fs::rename then throws.
void FakePlatform::makeInstalled() {
    program = folder / "bin";
    fs::create_directories(program);
    fs::create_directories(folder / "share/quorvanta");
    fs::rename(folder / "skins", folder / "share/quorvanta/skins");
}

FakePlatform::~FakePlatform() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ec;
    fs::remove_all(folder, ec);
}

ScreenMetrics FakePlatform::screenMetrics() const {
    // Sizes are in twips: at the defaults, 1024 pixels times 15 gives a width of 15360.
    return {.left = 0,
            .top = 0,
            .width = static_cast<float>(screenWidthPixels) * twipsPerPixelX,
            .height = static_cast<float>(screenHeightPixels) * twipsPerPixelY,
            .twipsPerPixelX = twipsPerPixelX,
            .twipsPerPixelY = twipsPerPixelY};
}

PixelPoint FakePlatform::cursorPos() const {
    // Every call counts as a sample, and the script is used up before the fixed cursor is
    // returned.
    ++cursorSamples;
    if (cursorScript.empty()) return cursor;
    PixelPoint next = cursorScript.front();
    cursorScript.pop_front();
    return next;
}

std::shared_ptr<const Picture> FakePlatform::loadPicture(const std::string& picturePath) {
    // The 26 bytes cover the signature and the signed width and height at offsets 18 and 22; a
    // shorter read fails the check.
    const std::string header = ReadFileBytes(picturePath, 26).value_or(std::string());
    if (header.size() < 26 || header.compare(0, 2, "BM") != 0) return nullptr;
    auto width = static_cast<std::int32_t>(GetLittleEndian(header, 18, 4));
    auto height = static_cast<std::int32_t>(GetLittleEndian(header, 22, 4));
    // A negative height marks a top-down bitmap, so its magnitude is used: a stored -100 becomes
    // 100.
    return std::make_shared<FakePicture>(width, height < 0 ? -height : height);
}

std::shared_ptr<const Region> FakePlatform::MakeRgn(const std::string& bitmapPath, Rgb key, PixelSize shown) {
    // A missing or unreadable bitmap gives no region even when shapes are allowed.
    if (!loadPicture(bitmapPath) || shapeRefused) return nullptr;
    return std::make_shared<FakeRegion>(bitmapPath, key, shown);
}

std::optional<FileDialogAnswer> FakePlatform::openFileDialog(const FileDialogRequest& request) {
    // Both dialog kinds share one request log and one answer queue, so a test queues answers in
    // the order the dialogs open.
    dialogRequests.push_back(request);
    return NextAnswer(dialogAnswers);
}

std::optional<FileDialogAnswer> FakePlatform::saveFileDialog(const FileDialogRequest& request) {
    dialogRequests.push_back(request);
    return NextAnswer(dialogAnswers);
}

std::optional<std::string> FakePlatform::popupMenu(const std::vector<MenuItem>& items) {
    menusShown.push_back(items);
    if (menuAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = menuAnswers.front();
    menuAnswers.pop_front();
    return answer;
}

void FakePlatform::launch(const Launch& what, const LaunchDone& done) {
    // A held launch is recorded and onLaunch runs, but done is not called and no result is taken
    // from launchResults; the test calls the stored callback later with a result of its choosing.
    if (holdLaunches) {
        launched(what);
        heldLaunches.push_back(done);
        return;
    }
    done(launchNow(what));
}

LaunchResult FakePlatform::launchNow(const Launch& what) {
    launched(what);
    // With the queue empty, the default LaunchResult is returned.
    if (launchResults.empty()) return {};
    LaunchResult result = launchResults.front();
    launchResults.pop_front();
    return result;
}

bool FakePlatform::claimInstance(int number, bool call) {
    // A number claimed elsewhere is refused, and with call set the call is recorded; otherwise the
    // claim succeeds, and repeating it neither fails nor adds a duplicate.
    if (std::find(runningElsewhere.begin(), runningElsewhere.end(), number) != runningElsewhere.end()) {
        if (call) calls.push_back(number);
        return false;
    }
    if (std::find(claimed.begin(), claimed.end(), number) == claimed.end()) claimed.push_back(number);
    return true;
}

void FakePlatform::writeFile(const std::string& relative, const std::string& bytes) const {
    // Parent folders are made first and any existing file is replaced.
    fs::create_directories(path(relative).parent_path());
    std::ofstream out(path(relative), std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string FakePlatform::readFile(const std::string& relative) const {
    std::ifstream in(path(relative), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void FakePlatform::writeBitmap(const std::string& relative, int width, int height) const {
    // Rows are padded to a multiple of 4 bytes: a width of 10 needs 30 bytes, rounded up to 32.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height);
    std::string bmp = "BM";
    // File header, then the 40-byte info header; the pixels begin right after, at offset 54.
    PutLittleEndian(bmp, 54 + pixelBytes, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, 54, 4);
    PutLittleEndian(bmp, 40, 4);
    PutLittleEndian(bmp, static_cast<std::uint32_t>(width), 4);
    PutLittleEndian(bmp, static_cast<std::uint32_t>(height), 4);
    PutLittleEndian(bmp, 1, 2);
    PutLittleEndian(bmp, 24, 2);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, pixelBytes, 4);
    PutLittleEndian(bmp, 2835, 4);
    PutLittleEndian(bmp, 2835, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, 0, 4);
    // A positive height means rows go bottom-up; the square covers the middle half on each axis,
    // so a width of 8 has x from 2 to 5 inside.
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            bool inside = x >= width / 4 && x < width * 3 / 4 && y >= height / 4 && y < height * 3 / 4;
            row += inside ? std::string("\x80\x80\x80", 3) : std::string("\xff\x00\xff", 3);  // BGR
        }
        row.resize(rowBytes, '\0');
        bmp += row;
    }
    writeFile(relative, bmp);
}

}  // namespace quorvanta::testing
