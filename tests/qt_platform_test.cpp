// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt platform on the offscreen platform: launches (programs start directly in the program
// folder, .desktop entries start what they describe, "~" is the home folder, and every launch
// says whether it started and why not); the layout follows the program folder and the user's
// folders; documents open with the desktop's chosen handlers; dialogs belong to their owner
// window; pictures and their shapes; file names that are bytes rather than text; and one running
// copy of each instance. The desktop's associations are the test's own: XDG folders of its own,
// with the system's file types but none of its handlers.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QCursor>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIcon>
#include <QImageReader>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "child_process.h"
#include "dialog_watch.h"
#include "dialogs.h"
#include "files.h"
#include "launching.h"
#include "pictures.h"
#include "pipe_watch.h"
#include "qt_platform.h"
#include "scoped_variable.h"
#include "shown_text.h"
#include "try_wait.h"
#include "start_at_login.h"
#include "text_conversions.h"
#include "units.h"
#include "window_system.h"
#include "x11_window_system.h"

namespace quorvanta {

// A QtPlatform whose program folder is the one given rather than the running binary's. Layout,
// portable detection and relative launch targets all resolve against that folder, so each test can
// build a throwaway program folder and point the platform at it.
class FolderPlatform : public QtPlatform {
public:
    explicit FolderPlatform(std::string folder) : QtPlatform("Quorvanta"), m_folder(std::move(folder)) {}
    std::string programFolder() const override { return m_folder; }

private:
    std::string m_folder;
};

namespace {

// A name that is no valid UTF-8: "café" in Latin-1.
const std::string kLatin1Name = "caf\xe9";

// Why a launch failed; empty when it started.
QString why(const LaunchResult& result) {
    // A result that started gives an empty string even if it carries a reason, so comparisons
    // against a reason only pass for launches that failed.
    return result.started ? QString() : QString::fromStdString(result.reason);
}

// Appends the lowest `bytes` bytes of value, least significant first, as bitmap headers store
// them: value 0x0102 with bytes 2 appends 0x02 then 0x01.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A 16-bit Windows bitmap, 5-5-5 or 5-6-5, grey with a magenta frame one pixel wide; the magenta
// is stored as each channel's largest value.
std::string Bitmap16(int width, int height, bool sixBitGreen) {
    // Each row of 16-bit pixels is padded to a multiple of four bytes: width 10 gives 20 bytes,
    // already aligned, while width 5 gives 10, rounded up to 12.
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 2 + 3) & ~3u;
    // 54 is the 14-byte file header plus the 40-byte info header; with bit fields the three 4-byte
    // masks follow, which adds 12.
    const std::uint32_t offset = sixBitGreen ? 66 : 54;  // 5-6-5 needs its three masks
    std::string bmp = "BM";
    // Total file size: the pixel data starts at offset and takes one padded row per line of the
    // picture.
    PutLittleEndian(bmp, offset + stride * std::uint32_t(height), 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, offset, 4);
    // Info header size 40, then width and height. The height is positive, so rows are stored
    // bottom-up.
    for (std::uint32_t value : {40u, std::uint32_t(width), std::uint32_t(height)}) PutLittleEndian(bmp, value, 4);
    PutLittleEndian(bmp, 1, 2);
    PutLittleEndian(bmp, 16, 2);
    // Compression 3 makes the reader take the masks written below; 0 means the default 5-5-5
    // layout.
    PutLittleEndian(bmp, sixBitGreen ? 3 : 0, 4);  // bit fields or plain
    // Image size, the two resolution fields, and zero for the colours used and important.
    for (std::uint32_t value : {stride * std::uint32_t(height), 2835u, 2835u, 0u, 0u}) PutLittleEndian(bmp, value, 4);
    if (sixBitGreen) {
        // Red in the top five bits, green in the middle six, blue in the low five.
        for (std::uint32_t mask : {0xf800u, 0x07e0u, 0x001fu}) PutLittleEndian(bmp, mask, 4);
    }
    // Every channel of magenta at its largest value in its own width: 31 for red and blue, green
    // zero. The key colour has to be recognised from these reduced values.
    const std::uint32_t magenta = sixBitGreen ? (31u << 11 | 31u) : (31u << 10 | 31u);
    // Roughly half of each channel: 16 of 31, or 32 of 63 for the six-bit green.
    const std::uint32_t grey = sixBitGreen ? (16u << 11 | 32u << 5 | 16u) : (16u << 10 | 16u << 5 | 16u);
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            // Only the outermost ring of pixels is magenta, so a cut at the key colour should
            // leave the inner rectangle as one piece.
            const bool frame = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            PutLittleEndian(row, frame ? magenta : grey, 2);
        }
        // Pads the row with zero bytes up to the stride computed above.
        row.resize(stride, '\0');
        bmp += row;
    }
    return bmp;
}

// A temporary folder named by bytes; QTemporaryDir cannot remove names that are no text.
struct ByteFolder {
    // mkdtemp replaces the trailing XXXXXX in place. On failure path stays empty, and the QVERIFYs
    // that build on it then fail.
    ByteFolder() {
        std::string pattern = QFile::encodeName(QDir::tempPath()).toStdString() + "/quorvanta-test-XXXXXX";
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~ByteFolder() {
        std::error_code ec;
        // Errors are swallowed so the destructor never throws, even when the folder was never
        // made.
        std::filesystem::remove_all(path, ec);
    }
    // The folder's full name as bytes, not text; tests append further byte names to it.
    std::string path;
};

void WriteBytes(const std::string& path, const std::string& bytes) {
    // Binary mode, so the bytes are written unchanged. The temporary stream closes, and flushes,
    // at the end of the statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

// What the process writes on its standard error while it lives.
class StandardErrorCapture {
public:
    // The saved descriptor keeps the real standard error open so that it can be put back.
    StandardErrorCapture() : m_file(std::tmpfile()), m_saved(::dup(2)) {
        // Output already buffered in stderr is flushed first, so it goes to the real standard
        // error and not into the capture.
        std::fflush(stderr);
        ::dup2(::fileno(m_file), 2);
    }
    ~StandardErrorCapture() {
        // Puts standard error back before the temporary file closes, so descriptor 2 never refers
        // to a closed file.
        restore();
        std::fclose(m_file);
    }
    std::string text() {
        // Ends the capture before reading it: anything written after the first call to text goes
        // to the real standard error.
        restore();
        std::string said;
        // Writes through descriptor 2 moved the shared file offset to the end; rewinding reads
        // from the first byte.
        std::rewind(m_file);
        for (int c; (c = std::fgetc(m_file)) != EOF;) said += char(c);
        return said;
    }

private:
    void restore() {
        // m_saved of -1 marks the capture as already restored, so restore may run from both text
        // and the destructor.
        if (m_saved < 0) return;
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
    }
    // Temporary file that receives everything written to descriptor 2 while the capture lasts.
    std::FILE* m_file;
    // Duplicate of the original standard error, or -1 once restored.
    int m_saved;
};

// The results a launch reported, in order.
struct Reports {
    // Every result the platform reported for one launch, in the order it reported them; tests
    // expect exactly one.
    std::vector<LaunchResult> results;
    LaunchDone done() {
        // The callback captures this, so the Reports object must outlive every report the launch
        // can still make. Each test keeps it on the stack for its whole duration.
        return [this](const LaunchResult& result) { results.push_back(result); };
    }
    // What was reported, as "started" or "not started: why", several parted by " | ".
    QString said() const {
        // "nothing" distinguishes a launch that never reported from one that reported an empty
        // list.
        if (results.empty()) return "nothing";
        QStringList each;
        for (const LaunchResult& result : results) each << (result.started ? "started" : "not started: " + why(result));
        return each.join(" | ");
    }
};

}  // namespace

// Each private slot is one test that QtTest runs in order. m_home and m_runtime persist across
// them, so the desktop associations set up in initTestCase serve every test.
class QtPlatformTest : public QObject {
    Q_OBJECT

private:
    // QVERIFY returns from this void function on failure, which is why it cannot return a status.
    static void writeScript(const QString& path, const QString& body) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A shell script; $0 inside it is the script's own path, which the scripts use to name
        // their .out file.
        file.write(("#!/bin/sh\n" + body + "\n").toLocal8Bit());
        file.close();
        // Adds only the owner's execute bit to whatever permissions the new file got.
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }
    static QString read(const QString& path) {
        QFile file(path);
        // An empty string until the file exists. The TRY_COMPAREs poll this until a started
        // handler has written its output.
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed() : QString();
    }

    // A desktop application, the default for a type, that writes the file it was given.
    void registerHandler(const QString& name, const QString& type) {
        // The handler writes its first argument to "<script>.out", where a test later finds which
        // file it was asked to open.
        const QString script = m_home.path() + "/" + name + ".sh";
        writeScript(script, "echo \"$1\" > \"$0.out\"");
        QDir(m_home.path()).mkpath("data/applications");
        QFile entry(m_home.path() + "/data/applications/" + name + ".desktop");
        QVERIFY(entry.open(QIODevice::WriteOnly));
        // %f makes the desktop pass a local file path as that first argument.
        entry.write(("[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + script + " %f\nMimeType=" + type +
                     ";\n").toLocal8Bit());
        entry.close();
        QFile list(m_home.path() + "/config/mimeapps.list");
        QVERIFY(list.open(QIODevice::Append));
        // The "[Default Applications]" group header is written only into an empty list, so later
        // handlers append their lines under the same group.
        if (list.size() == 0) list.write("[Default Applications]\n");
        list.write((type + "=" + name + ".desktop\n").toLocal8Bit());
    }

    QTemporaryDir m_home;  // the user's folders of every test
    QTemporaryDir m_runtime;  // and their runtime folder

private slots:
    // Everything here must happen before the first query of desktop folders, because the values
    // are read once per process.
    void initTestCase() {
        // Before anything asks for them: GIO and QStandardPaths read these once.
        QDir(m_home.path()).mkpath("config");
        QDir(m_home.path()).mkpath("system");
        // The data folder has the system's MIME database linked in, but none of the system's
        // application entries, so file types are recognised while the only handlers are the ones
        // registered here.
        QVERIFY(QFile::link("/usr/share/mime", m_home.path() + "/system/mime"));
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", (m_home.path() + "/system").toLocal8Bit());
        // Points the config directories at a folder that is never created.
        qputenv("XDG_CONFIG_DIRS", (m_home.path() + "/none").toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        // Handlers for plain text and HTML, which the text-editor and manual tests rely on.
        registerHandler("text-handler", "text/plain");
        registerHandler("html-handler", "text/html");
        // The handler of the addresses "quorvanta-test:...", which it writes down.
        const QString script = m_home.path() + "/scheme-handler.sh";
        writeScript(script, "echo \"$1\" > \"$0.out\"");
        QFile entry(m_home.path() + "/data/applications/scheme-handler.desktop");
        QVERIFY(entry.open(QIODevice::WriteOnly));
        // %u passes the address itself, so the output holds the whole URL as opened.
        entry.write(("[Desktop Entry]\nType=Application\nName=Scheme\nExec=" + script +
                     " %u\nMimeType=x-scheme-handler/quorvanta-test;\n").toLocal8Bit());
        entry.close();
        QFile list(m_home.path() + "/config/mimeapps.list");
        QVERIFY(list.open(QIODevice::Append));
        // The list already has its header from the two handlers registered above, so this line
        // only appends.
        list.write("x-scheme-handler/quorvanta-test=scheme-handler.desktop\n");
    }

    // A program folder with no "skins" folder beside it counts as installed: settings and skins go
    // into the user's XDG folders, which layout creates. With "skins" beside it, the program is
    // portable and keeps its settings in its own folder.
    void theLayoutFollowsTheProgramFolderAndMakesTheUsersFolders() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("bin");
        const ProgramLayout installed = FolderPlatform((dir.path() + "/bin").toStdString()).layout();
        QVERIFY(installed.installed);
        QCOMPARE(QString::fromStdString(installed.settingsFolder), m_home.path() + "/config/quorvanta");
        QCOMPARE(QString::fromStdString(installed.skinsFolders.front()), m_home.path() + "/data/quorvanta/skins");
        QVERIFY(QFileInfo(m_home.path() + "/config/quorvanta").isDir());
        // The settings folder is created readable, writable and enterable by the owner only, with
        // no bits for group or others.
        QVERIFY(std::filesystem::status((m_home.path() + "/config/quorvanta").toStdString()).permissions() ==
                std::filesystem::perms::owner_all);
        QVERIFY(QFileInfo(m_home.path() + "/data/quorvanta/skins").isDir());
        QCOMPARE(QString::fromStdString(installed.autostartFile), m_home.path() + "/config/autostart/quorvanta.desktop");

        QDir(dir.path()).mkpath("skins");
        const ProgramLayout portable = FolderPlatform(dir.path().toStdString()).layout();
        QVERIFY(!portable.installed);
        QCOMPARE(QString::fromStdString(portable.settingsFolder), dir.path());
    }

    // The .qs file must still go to the plain-text handler, not to whatever handler its MIME type
    // would choose. A missing file fails at once with a reason.
    void aSkinOpensInTheTextEditorWhateverTypeItsNameSuggests() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("skins");
        QFile skin(dir.path() + "/skins/sample.qs");  // taken for a query language by its name
        QVERIFY(skin.open(QIODevice::WriteOnly));
        skin.write("[Init Skin]\n");
        skin.close();
        FolderPlatform platform(dir.path().toStdString());
        QVERIFY(platform.openInTextEditor(skin.fileName().toStdString()).started);
        TRY_COMPARE_WITHIN(read(m_home.path() + "/text-handler.sh.out"), skin.fileName(), 10000);
        QCOMPARE(why(platform.openInTextEditor((dir.path() + "/skins/missing.qs").toStdString())),
                 "it does not exist.");
    }

    void theManualOpensWithTheDesktopsHandler() {
        QTemporaryDir dir;
        QFile manual(dir.path() + "/readme.html");
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.write("<html></html>\n");
        manual.close();
        FolderPlatform platform(dir.path().toStdString());
        QVERIFY(platform.openDocument(manual.fileName().toStdString()).started);
        TRY_COMPARE_WITHIN(read(m_home.path() + "/html-handler.sh.out"), manual.fileName(), 10000);
        QCOMPARE(why(platform.openDocument((dir.path() + "/gone.html").toStdString())), "it does not exist.");
    }

    // Both arguments arrive unchanged: the one with a space stays whole, and "$HOME;x" is neither
    // expanded nor split. This shows no shell runs in between.
    void aProgramGetsEachArgumentAsOne() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("skins");
        writeScript(dir.path() + "/args.sh", "printf '%s|%s' \"$1\" \"$2\" > \"$0.out\"");
        FolderPlatform platform(dir.path().toStdString());
        QVERIFY(platform.startProgram((dir.path() + "/args.sh").toStdString(), {"/a b/c.qs", "$HOME;x"}).started);
        TRY_COMPARE_WITHIN(read(dir.path() + "/args.sh.out"), QString("/a b/c.qs|$HOME;x"), 10000);
        QCOMPARE(why(platform.startProgram((dir.path() + "/missing").toStdString())), "it does not exist.");
        // A file that exists but cannot be executed must fail with the "could not be started"
        // prefix, not with "does not exist".
        QFile plain(dir.path() + "/plain.sh");  // not executable
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(why(platform.startProgram(plain.fileName().toStdString())).startsWith("it could not be started: "));
    }

    // Each program folder whose path an entry can hold: the entry passes desktop-file-validate
    // with no warning, and GIO starts that very program from it, as a session starts it.
    void theLoginEntryStartsTheLauncherWhereverItLies() {
        // The validator is optional. Without it, each entry is still started through GIO.
        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        if (validator.isEmpty()) qWarning("Without desktop-file-validate the entries are only started.");
        // Folder names covering quotes, shell and desktop-entry metacharacters, an equals sign,
        // control characters and multi-byte UTF-8. Each must survive quoting in the Exec line.
        const char* const names[] = {
            "plain",
            "odd \"name\" $HOME `x` \\ 'q' ;&|<>*?#~=()",
            "a=b",
            "tab\tline\nreturn\r",
            "caf\xc3\xa9 \xf0\x9f\x98\x80 \xc2\x85",
        };
        for (const char* name : names) {
            // A fresh byte folder per name, so each case starts with no started file left by the
            // one before.
            ByteFolder dir;
            const std::string folder = dir.path + "/" + name;
            QVERIFY(std::filesystem::create_directory(folder));
            const std::string program = folder + "/quorvanta";
            const std::string started = dir.path + "/started";
            // The program records $0, the path it was run as, so the test checks that GIO ran this
            // exact file.
            WriteBytes(program, "#!/bin/sh\nprintf '%s' \"$0\" > '" + started + "'\n");
            QCOMPARE(::chmod(program.c_str(), 0755), 0);
            // AutostartEntry yields no text for a path an entry cannot hold. Every name here is
            // expected to be representable.
            const std::optional<std::string> text = AutostartEntry(program);
            QVERIFY2(text, name);
            const std::string entry = dir.path + "/quorvanta.desktop";
            WriteBytes(entry, *text);
            if (!validator.isEmpty()) {
                QProcess check;
                check.start(validator, {QFile::decodeName(entry.c_str())});
                QVERIFY(check.waitForFinished(10000));
                const QByteArray said = check.readAllStandardOutput() + check.readAllStandardError();
                // Passing means exit status 0 and no output at all, so warnings fail the case too.
                QVERIFY2(check.exitCode() == 0 && said.isEmpty(), (name + (": " + said)).constData());
            }
            FolderPlatform platform(dir.path);
            Reports reports;
            platform.openFile(entry, reports.done());  // through GIO
            QVERIFY2(reports.said() == "started", qPrintable(QString(name) + ": " + reports.said()));
            // Polls until the started file holds exactly the program's path; a missing file reads
            // as an empty optional and keeps the loop going.
            TRY_VERIFY2_WITHIN(ReadFileBytes(started) == program, name, 10000);
        }
    }

    void everyWindowCarriesTheProgramsIcon() {
        // Sets the window icon and the desktop file name that both checks below look at.
        SetProgramIdentity("quorvanta");
        TRY_VERIFY(!QApplication::windowIcon().isNull());
        const QIcon icon = QApplication::windowIcon();
        for (int size : {16, 24, 32, 48, 64}) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.width(), size);
            // The centre must be fully opaque at each size, and the corner below full opacity.
            QVERIFY(image.pixelColor(size / 2, size / 2).alpha() == 255);  // drawn, not an empty pixmap
            QVERIFY(image.pixelColor(0, 0).alpha() < 255);                  // with its rounded corners
        }
        QCOMPARE(QGuiApplication::desktopFileName(), QString("quorvanta"));
    }

    // A name typed without an extension gets the default one before the dialog asks whether to
    // replace a file, so the question is about the file that will be written.
    void theSaveDialogGivesATypedNameItsDefaultExtension() {
        QTemporaryDir dir;
        QFile existing(dir.path() + "/kept.qs");
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        // typed is what goes into the name field, chosen is the path the dialog must return, and
        // asked is whether the replace question must appear.
        struct Case {
            const char* typed;
            const char* chosen;
            bool asked;
        };
        for (const Case& c : {Case{"skin", "skin.qs", false}, Case{"skin.qs", "skin.qs", false},
                              Case{"my.skin", "my.skin", false}, Case{"kept", "kept.qs", true}}) {
            QtPlatform platform("Quorvanta Skin Editor");
            FileDialogRequest request;
            request.title = "Save as..";
            request.filters = {{"Quorvanta Skin (*.qs)", "*.qs"}};
            request.defaultSuffix = "qs";
            bool asked = false;
            ModalWatch watch([&](QWidget* modal) {
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    asked = true;
                    // Confirms the replacement so the dialog returns the path.
                    box->button(QMessageBox::Yes)->click();
                } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                    // Each case chooses inside the temporary folder, where kept.qs is the only
                    // file.
                    dialog->setDirectory(dir.path());
                    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                    name->setText(c.typed);
                    // Queued: a question the dialog asks runs its own loop, which the watch must see.
                    QMetaObject::invokeMethod(
                        name, [name] { QTest::keyClick(name, Qt::Key_Return); }, Qt::QueuedConnection);
                }
            });
            // A run of the dialog's modal loop, driven by the watch above.
            const std::optional<FileDialogAnswer> answer = platform.saveFileDialog(request);
            QVERIFY2(answer.has_value(), c.typed);
            QCOMPARE(QString::fromStdString(answer->path), dir.path() + "/" + c.chosen);
            QCOMPARE(asked, c.asked);
        }
    }

    // Message boxes and file dialogs belong to the owner window, which has the keyboard again
    // once they close.
    void dialogsBelongToTheirOwnerWhichIsActiveAgainAfterThem() {
        QWidget owner;
        owner.resize(200, 100);
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        QtPlatform platform("Quorvanta Skin Editor");
        platform.setDialogOwner(&owner);
        // A message box, an open dialog and a save dialog, each with empty requests; only their
        // ownership is under test.
        const std::function<void()> dialogs[] = {
            [&] { platform.messageBox("text"); },
            [&] { platform.openFileDialog(FileDialogRequest{}); },
            [&] { platform.saveFileDialog(FileDialogRequest{}); },
        };
        for (const auto& dialog : dialogs) {
            QWidget* parent = nullptr;
            ModalWatch watch([&](QWidget* modal) {
                parent = modal->parentWidget();
                modal->close();
            });
            dialog();
            QCOMPARE(parent, &owner);
            TRY_COMPARE(QApplication::activeWindow(), &owner);
        }
    }

    // DialogOwner follows the last window the user pressed a mouse button or key in; before any
    // press it is the active window. BlockCounter counts how often a window was blocked by a
    // modal, which tells window-modal from application-modal dialogs.
    void dialogsBelongToTheWindowTheUserActedIn() {
        QtPlatform platform("Quorvanta");
        QWidget owner, other;
        owner.setWindowTitle("owner");
        other.setWindowTitle("other");
        for (QWidget* window : {&owner, &other}) {
            window->resize(200, 100);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        // other was shown last and is active.
        QCOMPARE(DialogOwner(), &other);  // nothing pressed yet: the active window

        QTest::mouseClick(&owner, Qt::LeftButton);
        QMenu menu;  // a popup passes the owner on
        menu.addAction("x");
        menu.popup(QPoint(0, 0));
        // A click inside the popup menu must not make the menu the owner: owner, pressed before,
        // stays the owner.
        QTest::mouseClick(&menu, Qt::RightButton, {}, QPoint(1, 1));
        menu.close();
        other.activateWindow();
        TRY_COMPARE(QApplication::activeWindow(), &other);
        // Activating a window does not move ownership; only pressing in one does.
        QCOMPARE(DialogOwner(), &owner);

        BlockCounter ownerBlocks(owner), otherBlocks(other);
        SeenDialog seen;
        {
            ModalWatch watch(SeeThenPress(seen, Qt::Key_Return));
            platform.messageBox("Hello");
        }
        QCOMPARE(seen.className, QString("QMessageBox"));
        QCOMPARE(seen.parent.data(), &owner);
        QCOMPARE(seen.transientParent.data(), owner.windowHandle());
        // Window-modal to its owner only, so other remains usable, as the block counts below
        // confirm.
        QCOMPARE(seen.modality, Qt::WindowModal);
        QVERIFY(!seen.onTop);
        QCOMPARE(ownerBlocks.blocked, 1);
        QCOMPARE(otherBlocks.blocked, 0);
        TRY_COMPARE(QApplication::activeWindow(), &owner);  // the keyboard is back on its window

        // A key press in other makes it the owner, just as a click would.
        QTest::keyClick(&other, Qt::Key_A);
        other.activateWindow();
        TRY_COMPARE(QApplication::activeWindow(), &other);
        FileDialogRequest request;
        request.filters = {{"All files (*)", "*"}};
        {
            ModalWatch watch(SeeThenPress(seen, Qt::Key_Escape));
            // Escape rejects the dialog, so no file is chosen.
            QVERIFY(!platform.openFileDialog(request));
        }
        QCOMPARE(seen.className, QString("QFileDialog"));
        QCOMPARE(seen.parent.data(), &other);
        QCOMPARE(seen.modality, Qt::WindowModal);
        QCOMPARE(ownerBlocks.blocked, 1);
        QCOMPARE(otherBlocks.blocked, 1);
        TRY_COMPARE(QApplication::activeWindow(), &other);

        // The dialogs of a topmost window are topmost too, and so is a window given it as owner.
        other.windowHandle()->setFlag(Qt::WindowStaysOnTopHint, true);
        {
            ModalWatch watch(SeeThenPress(seen, Qt::Key_Return));
            platform.messageBox("Above");
        }
        QVERIFY(seen.onTop);
        QWidget given;
        given.show();
        // setOwner gives a window the owner's stay-on-top flag. ownerLayerChanged is what carries
        // a later change of that flag across; it is called explicitly below.
        TheWindowSystem().setOwner(given, other);
        QVERIFY(given.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        other.windowHandle()->setFlag(Qt::WindowStaysOnTopHint, false);
        TheWindowSystem().ownerLayerChanged(other);
        QVERIFY(!given.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

        // With no window of the program shown, a dialog is modal to the whole program.
        owner.hide();
        other.hide();
        {
            ModalWatch watch(SeeThenPress(seen, Qt::Key_Return));
            platform.messageBox("Alone");
        }
        QCOMPARE(seen.parent.data(), nullptr);
        QCOMPARE(seen.modality, Qt::ApplicationModal);
    }

    // Markup-like text must appear literally: tags, an entity-like ampersand and an image
    // reference are shown as characters, not interpreted.
    void aMessageShowsMarkupAsItIs() {
        QtPlatform platform("Quorvanta");
        const QString text = "Quorvanta can't show the skin <img src=face.bmp>: <b>its</b> picture & more.";
        QString shown;
        {
            ModalWatch watch([&shown](QWidget* box) {
                if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) shown = ShownText(*label);
                QTest::keyClick(box, Qt::Key_Return);
            });
            platform.messageBox(text.toStdString());
        }
        QCOMPARE(shown, text);
    }

    // The file layer tells of a lock it went on without in the middle of the logic's work: the
    // message waits for the event loop, where no half-done work can be seen by timers and calls.
    void aLockNoticeIsShownFromTheEventLoop() {
        QtPlatform platform("Quorvanta");
        const QString text = "Quorvanta waited 5 seconds for the lock of the folder /f.";
        bool inCall = true, shownInCall = false;
        QString shown;
        ModalWatch watch([&](QWidget* box) {
            shownInCall = inCall;
            if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) shown = label->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        platform.showLockNotice(text.toStdString());
        inCall = false;
        TRY_COMPARE(shown, text);
        QVERIFY(!shownInCall);
    }

    // The executables filter, marked by the third field, must list only run.sh, which has the
    // execute bit, together with the folder and the desktop entry. notes.txt and setup.exe are
    // plain files without it. Choosing the second filter shows every entry.
    void aProgramsFilterListsWhatTheUserMayRun() {
        QTemporaryDir dir;
        writeScript(dir.path() + "/run.sh", "true");
        QDir(dir.path()).mkpath("tools");
        for (const char* name : {"notes.txt", "app.desktop", "setup.exe"}) {
            QFile file(dir.path() + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QtPlatform platform("Quorvanta Skin Editor");
        auto listed = [](QFileDialog* dialog) {
            QStringList names;
            auto* view = dialog->findChild<QListView*>("listView");
            // Lists the names under the view's root. A missing view yields an empty list, and the
            // comparisons below then fail.
            for (int row = 0; view && row < view->model()->rowCount(view->rootIndex()); ++row) {
                names << view->model()->index(row, 0, view->rootIndex()).data().toString();
            }
            names.sort();
            return names;
        };
        QStringList programs, all;
        ModalWatch watch([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) return;
            // The folder loads in the background: wait until all five entries are in.
            auto* files = dialog->findChild<QFileSystemModel*>();
            const QModelIndex folder = files ? files->index(dir.path()) : QModelIndex();
            // All five entries are three plain files, run.sh and the tools folder. If they never
            // arrive, the dialog is rejected and the empty lists fail the test.
            if (!QTest::qWaitFor([&] { return files && files->rowCount(folder) == 5; }, 5000)) return dialog->reject();
            programs = listed(dialog);
            auto* kinds = dialog->findChild<QComboBox*>("fileTypeCombo");
            if (kinds) QTest::keyClick(kinds, Qt::Key_Down);  // the user picks "All files"
            (void)QTest::qWaitFor([&] { return listed(dialog).size() >= 5; }, 5000);
            all = listed(dialog);
            dialog->reject();
        });
        FileDialogRequest request;
        request.title = "Locate";
        request.filters = {{"Executables (*)", "*", true}, {"All files (*)", "*"}};
        request.folder = QFile::encodeName(dir.path()).toStdString();
        platform.openFileDialog(request);
        QCOMPARE(programs, QStringList({"app.desktop", "run.sh", "tools"}));
        QCOMPARE(all, QStringList({"app.desktop", "notes.txt", "run.sh", "setup.exe", "tools"}));
    }

    void launchTargetsResolveHomeAndTheProgramFolder() {
        const std::string home = QFile::encodeName(QDir::homePath()).toStdString();
        // "~" alone and "~/..." become the home folder as bytes. Relative paths join the program
        // folder, and absolute paths stay as they are.
        QCOMPARE(LaunchTargetPath("~", "/opt/q"), home);
        QCOMPARE(LaunchTargetPath("~/notes.txt", "/opt/q"), home + "/notes.txt");
        QCOMPARE(LaunchTargetPath("skins/sample.txt", "/opt/q"), std::string("/opt/q/skins/sample.txt"));
        QCOMPARE(LaunchTargetPath("/usr/bin/xterm", "/opt/q"), std::string("/usr/bin/xterm"));
        // Only the current user's "~" is expanded. "~other" is a plain relative name under the
        // program folder.
        QCOMPARE(LaunchTargetPath("~other/x", "/opt/q"), std::string("/opt/q/~other/x"));
        // Paths that are not valid UTF-8 are joined as bytes, with no conversion on either side.
        QCOMPARE(LaunchTargetPath(kLatin1Name, "/opt/\xe9"), "/opt/\xe9/" + kLatin1Name);
        // The non-UTF-8 byte, the space and the percent sign are each percent-encoded, so the URL
        // names the same bytes.
        QCOMPARE(FileUrl("/tmp/" + kLatin1Name + " 1%.txt").toEncoded(), QByteArray("file:///tmp/caf%E9%201%25.txt"));
    }

    // A program whose file and folder names are Latin-1 bytes must start from a relative target.
    // The skins folder makes the layout portable, so the target resolves inside this folder.
    void aProgramWhoseNameIsNoTextStartsAsItIsNamed() {
        ByteFolder dir;
        const std::string folder = dir.path + "/" + kLatin1Name;
        QVERIFY(::mkdir(folder.c_str(), 0755) == 0);
        QVERIFY(::mkdir((folder + "/skins").c_str(), 0755) == 0);  // a portable layout: targets start here
        WriteBytes(folder + "/" + kLatin1Name + ".sh", "#!/bin/sh\necho started > \"$0.out\"\n");
        QVERIFY(::chmod((folder + "/" + kLatin1Name + ".sh").c_str(), 0755) == 0);
        FolderPlatform platform(folder);
        Reports reports;
        platform.openFile(kLatin1Name + ".sh", reports.done());
        const std::string out = folder + "/" + kLatin1Name + ".sh.out";
        // The script writes its .out only when it really runs, so the file's existence proves the
        // start.
        TRY_VERIFY_WITHIN(::access(out.c_str(), R_OK) == 0, 10000);
        QCOMPARE(reports.said(), QString("started"));
    }

    // Loading and shaping work on byte names. A name converted for display maps back to the same
    // bytes while only one file in the folder fits it.
    void picturesWhoseNamesAreNoTextLoadAndTheirChoiceComesBackAsTheSameBytes() {
        ByteFolder dir;
        const std::string folder = dir.path;
        const std::string picture = folder + "/" + kLatin1Name + ".bmp";
        WriteBytes(picture, Bitmap16(8, 6, false));
        FolderPlatform platform(folder);
        QVERIFY(platform.loadPicture(picture));
        QVERIFY(platform.MakeRgn(picture, kKeyColour, {8, 6}));

        // The dialog shows the name with a stand-in character; what it hands back is the file.
        const QString shown = PathForDisplay(picture);
        // The display text does not encode back to the original bytes, so the mapping back has to
        // come from more than the text alone.
        QVERIFY(QFile::encodeName(shown).toStdString() != picture);
        QCOMPARE(PathFromDialog(shown), picture);
        // A name that is already text maps back unchanged, even for a file that does not exist
        // yet.
        QCOMPARE(PathFromDialog(PathForDisplay(folder + "/new.qs")), folder + "/new.qs");
        // Two names behind one stand-in: no one can tell which was meant.
        WriteBytes(folder + "/caf\xe8.bmp", "");
        // With a second file that displays the same way, the display text's own encoding is
        // returned instead of guessing between the two.
        QCOMPARE(PathFromDialog(shown), QFile::encodeName(shown).toStdString());
    }

    // PipeWatch makes a named pipe at the path and reports whether anything opened it for reading.
    // Both picture calls must fail without opening it, since opening a pipe for reading can wait
    // for a writer.
    void aPipeInThePlaceOfAPictureIsNotOpened() {
        QTemporaryDir dir;
        const std::string pipe = QFile::encodeName(dir.path()).toStdString() + "/face.bmp";
        testing::PipeWatch watch(pipe);
        QVERIFY(watch.made);
        FolderPlatform platform(QFile::encodeName(dir.path()).toStdString());
        QVERIFY(!platform.loadPicture(pipe));
        QVERIFY(!platform.MakeRgn(pipe, kKeyColour, {8, 6}));
        QVERIFY(!watch.readerSeen());
    }

    // The magenta frame stored at each channel's largest value in both 16-bit layouts must match
    // the key colour. For a 10 by 8 picture, that leaves the inner 8 by 6 as one rectangle.
    void sixteenBitSkinsLoseTheirKeyColour() {
        QTemporaryDir dir;
        for (bool sixBitGreen : {false, true}) {
            const std::string path = QFile::encodeName(dir.path()).toStdString() + "/face.bmp";
            WriteBytes(path, Bitmap16(10, 8, sixBitGreen));
            FolderPlatform platform(QFile::encodeName(dir.path()).toStdString());
            auto shape = std::dynamic_pointer_cast<const QtRegion>(platform.MakeRgn(path, kKeyColour, {10, 8}));
            QVERIFY(shape);
            QCOMPARE(shape->region().boundingRect(), QRect(1, 1, 8, 6));
            QCOMPARE(shape->region().rectCount(), 1);
        }
    }

    // Magenta pixels sit at x = 0 on every even row. Each even row's visible span starts at x = 1
    // and each odd row's at x = 0, so neighbouring rows never merge and the region has one
    // rectangle per shown row.
    void theShapeCoversOnlyThePartOfThePictureTheWindowShows() {
        QTemporaryDir dir;
        const std::string path = QFile::encodeName(dir.path()).toStdString() + "/face.bmp";
        QImage face(300, 200, QImage::Format_RGB32);
        face.fill(QColor(30, 60, 90));
        for (int y = 0; y < face.height(); y += 2) face.setPixel(0, y, qRgb(255, 0, 255));
        QVERIFY(face.save(QString::fromStdString(path), "BMP"));
        FolderPlatform platform(QFile::encodeName(dir.path()).toStdString());
        struct Case {
            PixelSize shown;
            QRect bounds;
        };
        // A 40 by 30 window shows only that corner of the 300 by 200 picture. A 400 by 10 window
        // is wider than the picture, so the shape stops at the picture's 300 columns.
        for (const Case& c : {Case{{40, 30}, QRect(0, 0, 40, 30)}, Case{{400, 10}, QRect(0, 0, 300, 10)}}) {
            auto shape = std::dynamic_pointer_cast<const QtRegion>(platform.MakeRgn(path, kKeyColour, c.shown));
            QVERIFY(shape);
            QCOMPARE(shape->region().boundingRect(), c.bounds);
            QCOMPARE(shape->region().rectCount(), c.bounds.height());  // a cut-out pixel on every other row
        }
    }

    void aTranslucentPictureIsCutAtHalfAlphaAndSeenWhereverItHasAny() {
        QTemporaryDir dir;
        const std::string path = QFile::encodeName(dir.path()).toStdString() + "/face.png";
        // One column for each alpha; magenta means nothing in a picture with alpha.
        const int alphas[] = {0, 1, 127, 128, 255};
        QImage face(5, 3, QImage::Format_ARGB32);
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 3; ++y) face.setPixel(x, y, qRgba(255, 0, 255, alphas[x]));
        }
        QVERIFY(face.save(QString::fromStdString(path), "PNG"));
        FolderPlatform platform(QFile::encodeName(dir.path()).toStdString());
        auto picture = std::dynamic_pointer_cast<const QtPicture>(platform.loadPicture(path));
        QVERIFY(picture && picture->translucent());
        auto shape = std::dynamic_pointer_cast<const QtRegion>(platform.MakeRgn(path, kKeyColour, {5, 3}));
        QVERIFY(shape);
        // The shape keeps alpha 128 and above, columns 3 and 4. seen keeps any alpha above zero,
        // columns 1 to 4. Magenta plays no part here.
        QCOMPARE(shape->region(), QRegion(3, 0, 2, 3));
        QCOMPARE(shape->seen(), QRegion(1, 0, 4, 3));

        // A picture with an alpha channel that is opaque throughout keeps the key colour.
        face.fill(qRgba(255, 0, 255, 255));
        face.setPixel(2, 1, qRgba(10, 20, 30, 255));
        QVERIFY(face.save(QString::fromStdString(path), "PNG"));
        picture = std::dynamic_pointer_cast<const QtPicture>(platform.loadPicture(path));
        QVERIFY(picture && !picture->translucent());
        shape = std::dynamic_pointer_cast<const QtRegion>(platform.MakeRgn(path, kKeyColour, {5, 3}));
        QVERIFY(shape);
        // Without real translucency, magenta is the key colour again, so only the one non-magenta
        // pixel at (2, 1) remains in both regions.
        QCOMPARE(shape->region(), QRegion(2, 1, 1, 1));
        QCOMPARE(shape->seen(), QRegion(2, 1, 1, 1));
    }

    void aThirtyTwoBitBitmapWithAnAlphaMaskIsTranslucent() {
        // 2 x 1, a version 4 header with red, green, blue and alpha masks: one pixel transparent.
        std::string bmp = "BM";
        // 14-byte file header, a 108-byte version 4 info header, and 8 bytes of pixels for two
        // 32-bit pixels. The pixel data starts right after both headers.
        PutLittleEndian(bmp, 14 + 108 + 8, 4);
        PutLittleEndian(bmp, 0, 4);
        PutLittleEndian(bmp, 14 + 108, 4);
        PutLittleEndian(bmp, 108, 4);
        PutLittleEndian(bmp, 2, 4);
        PutLittleEndian(bmp, 1, 4);
        PutLittleEndian(bmp, 1, 2);
        PutLittleEndian(bmp, 32, 2);
        PutLittleEndian(bmp, 3, 4);  // bit fields
        // Size of the pixel data: two pixels of four bytes in a single row that needs no padding.
        PutLittleEndian(bmp, 8, 4);
        // Two resolution fields, then zero for colours used and important.
        for (int i = 0; i < 4; ++i) PutLittleEndian(bmp, i < 2 ? 2835 : 0, 4);
        // Masks for red, green, blue and alpha, with alpha in the top byte.
        for (std::uint32_t mask : {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u}) PutLittleEndian(bmp, mask, 4);
        // 56 bytes of the version 4 header are written so far; the remaining 52, colour space and
        // its data, are zero.
        bmp += std::string(108 - 56, '\0');
        // The first pixel has alpha zero. The second has full alpha, so the shape is that pixel
        // alone.
        PutLittleEndian(bmp, 0x00000000u, 4);
        PutLittleEndian(bmp, 0xff1020c0u, 4);
        QTemporaryDir dir;
        const std::string path = QFile::encodeName(dir.path()).toStdString() + "/face.bmp";
        WriteBytes(path, bmp);
        FolderPlatform platform(QFile::encodeName(dir.path()).toStdString());
        auto picture = std::dynamic_pointer_cast<const QtPicture>(platform.loadPicture(path));
        QVERIFY(picture && picture->translucent());
        auto shape = std::dynamic_pointer_cast<const QtRegion>(platform.MakeRgn(path, kKeyColour, {2, 1}));
        QVERIFY(shape);
        QCOMPARE(shape->region(), QRegion(1, 0, 1, 1));
    }

    // A keyed 8 by 6 picture with no companion drawings. imageFor's second argument chooses crisp
    // integer scaling or filtered scaling. Companions named @2x and @3x are then added to check
    // which drawing each display ratio gets.
    void aScaledMonitorGetsTheClosestDrawingWithCrispOrCleanEdges() {
        QTemporaryDir dir;
        const std::string folder = QFile::encodeName(dir.path()).toStdString();
        // A keyed picture: green squares on the key colour, no red or blue in its own colours.
        QImage face(8, 6, QImage::Format_RGB32);
        face.fill(qRgb(255, 0, 255));
        for (int y = 1; y < 5; ++y) {
            for (int x = 1; x < 7; ++x) face.setPixel(x, y, (x + y) % 2 ? qRgb(0, 200, 0) : qRgb(0, 90, 0));
        }
        QVERIFY(face.save(QString::fromStdString(folder + "/face.bmp"), "BMP"));
        FolderPlatform platform(folder);
        auto picture = std::dynamic_pointer_cast<const QtPicture>(platform.loadPicture(folder + "/face.bmp"));
        QVERIFY(picture && !picture->translucent() && picture->companions().empty());

        // Twice as large with no drawing for it: every pixel becomes two by two of its own colour.
        const QImage twice = picture->imageFor(2, true);
        QCOMPARE(twice.size(), QSize(16, 12));
        QCOMPARE(twice.devicePixelRatio(), 2.0);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 16; ++x) QCOMPARE(twice.pixel(x, y), face.pixel(x / 2, y / 2));
        }
        // One and a half times: filtered, with no key colour blended into the edges.
        const QImage half = picture->imageFor(1.5, true);
        QCOMPARE(half.size(), QSize(12, 9));
        QVERIFY(!half.hasAlphaChannel());
        bool blended = false;
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 12; ++x) {
                const QRgb pixel = half.pixel(x, y);
                // No pixel may pick up red or blue, which only the magenta key colour could bring
                // in.
                QVERIFY2(qRed(pixel) == 0 && qBlue(pixel) == 0, qPrintable(QString("at %1, %2").arg(x).arg(y)));
                // Any green level other than the two source greens, or zero, shows that filtering
                // took place.
                blended = blended || (qGreen(pixel) != 0 && qGreen(pixel) != 90 && qGreen(pixel) != 200);
            }
        }
        QVERIFY(blended);  // smoothed, not copied

        // Drawings for 2 and 3, one of the wrong size, which is passed over.
        QImage large(16, 12, QImage::Format_RGB32);
        large.fill(qRgb(0, 0, 250));
        QVERIFY(large.save(QString::fromStdString(folder + "/face@2x.png"), "PNG"));
        QImage wrong(20, 20, QImage::Format_RGB32);
        wrong.fill(qRgb(250, 0, 0));
        QVERIFY(wrong.save(QString::fromStdString(folder + "/face@3x.bmp"), "BMP"));
        picture = std::dynamic_pointer_cast<const QtPicture>(platform.loadPicture(folder + "/face.bmp"));
        QVERIFY(picture);
        // Both files are counted as companions, including the @3x drawing whose size does not fit;
        // it is skipped only when an image is chosen.
        QCOMPARE(int(picture->companions().size()), 2);
        struct Case {
            qreal ratio;
            QSize size;
            QRgb middle;
        };
        // Ratio 1 is the picture itself; its middle pixel (4, 3) has x + y odd, so it is the
        // bright green. 1.25 is closer to 1 and scales the picture itself to 10 by 8. Ratios 1.5,
        // 3 and 4 are drawn from the @2x drawing, because the @3x one has the wrong size.
        for (const Case& c : {Case{1, {8, 6}, qRgb(0, 200, 0)}, Case{1.25, {10, 8}, face.pixel(4, 3)},
                              Case{2, {16, 12}, qRgb(0, 0, 250)}, Case{1.5, {12, 9}, qRgb(0, 0, 250)},
                              Case{3, {24, 18}, qRgb(0, 0, 250)}, Case{4, {32, 24}, qRgb(0, 0, 250)}}) {
            // The flag is false here, so each image comes from the closest usable drawing scaled
            // to size.
            const QImage drawn = picture->imageFor(c.ratio, false);
            QCOMPARE(drawn.size(), c.size);
            const QRgb middle = drawn.pixel(c.size.width() / 2, c.size.height() / 2);
            if (c.ratio == 1.25) {
                QVERIFY2(qBlue(middle) == 0, "the picture itself, not the drawing for 2");
            } else {
                QCOMPARE(middle, c.middle);
            }
        }
    }

    // Alpha 160 must survive every ratio when the flag is set. When it is cleared, the image has
    // no alpha, and its colours are the stored ones rather than ones multiplied down by the alpha.
    void aTranslucentPictureLosesItsAlphaOnlyWhereNothingBlendsIt() {
        QTemporaryDir dir;
        const std::string path = QFile::encodeName(dir.path()).toStdString() + "/face.png";
        QImage face(4, 4, QImage::Format_ARGB32);
        face.fill(qRgba(200, 100, 50, 160));
        face.setPixel(0, 0, qRgba(0, 0, 0, 0));
        QVERIFY(face.save(QString::fromStdString(path), "PNG"));
        FolderPlatform platform(QFile::encodeName(dir.path()).toStdString());
        auto picture = std::dynamic_pointer_cast<const QtPicture>(platform.loadPicture(path));
        QVERIFY(picture);
        for (qreal ratio : {1.0, 2.0, 1.5}) {
            // Converted so that qAlpha reads straight alpha whatever format imageFor returns.
            const QImage kept = picture->imageFor(ratio, true).convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(qAlpha(kept.pixel(kept.width() - 1, kept.height() - 1)), 160);
            QCOMPARE(qAlpha(kept.pixel(0, 0)), 0);
            const QImage opaque = picture->imageFor(ratio, false);
            QVERIFY(!opaque.hasAlphaChannel());
            const QRgb inside = opaque.pixel(opaque.width() - 1, opaque.height() - 1);
            // Its own colour at full strength, not darkened by its alpha.
            QVERIFY2(std::abs(qRed(inside) - 200) <= 2 && std::abs(qGreen(inside) - 100) <= 2,
                     qPrintable(QString::number(ratio)));
        }
    }

    void theChannelDepthsComeFromTheBitmapHeader() {
        // Builds only headers: "BM" and twelve zero bytes for the rest of the file header, then an
        // info header for a 4 by 4 picture. Padding to byte 54 ends the info header, and any masks
        // go right after it.
        auto withHeader = [](std::uint32_t bits, std::uint32_t compression, std::vector<std::uint32_t> masks) {
            std::string file = "BM" + std::string(12, '\0');
            PutLittleEndian(file, 40, 4);
            PutLittleEndian(file, 4, 4);
            PutLittleEndian(file, 4, 4);
            PutLittleEndian(file, 1, 2);
            PutLittleEndian(file, bits, 2);
            PutLittleEndian(file, compression, 4);
            file.resize(54, '\0');
            for (std::uint32_t mask : masks) PutLittleEndian(file, mask, 4);
            return file;
        };
        // 16 bits with no compression is the default 5-5-5. With bit fields, the depths come from
        // the masks' widths, so 4-4-4 masks give 4-4-4.
        QCOMPARE(BitmapChannelDepths(withHeader(16, 0, {})), (ChannelDepths{5, 5, 5}));
        QCOMPARE(BitmapChannelDepths(withHeader(16, 3, {0xf800, 0x07e0, 0x001f})), (ChannelDepths{5, 6, 5}));
        QCOMPARE(BitmapChannelDepths(withHeader(16, 3, {0x0f00, 0x00f0, 0x000f})), (ChannelDepths{4, 4, 4}));
        // 32-bit ten-bit masks, 24-bit pictures and files that are not bitmaps all give the empty
        // result.
        QCOMPARE(BitmapChannelDepths(withHeader(32, 3, {0x3ff00000, 0x000ffc00, 0x000003ff})), ChannelDepths{});
        QCOMPARE(BitmapChannelDepths(withHeader(24, 0, {})), ChannelDepths{});
        // One mask where three are needed: the header ends before the masks, and no depths are
        // reported.
        QCOMPARE(BitmapChannelDepths(withHeader(16, 3, {0xf800})), ChannelDepths{});  // masks cut off
        QCOMPARE(BitmapChannelDepths("\x89PNG"), ChannelDepths{});
    }

    void everyFormOfBitmapReadsAsQtReadsIt() {
        // Uncompressed bitmaps, bottom-up and top-down, with short palettes and every row padding;
        // what Qt's own reader makes of the same bytes is the reference.
        auto bitmap = [](int bits, int width, int height, bool topDown, std::uint32_t colours) {
            // Rows are padded to 32 bits: 13 one-bit pixels need 2 bytes and take 4, and 5 pixels
            // of 24 bits need 15 bytes and take 16.
            const std::uint32_t stride = (std::uint32_t(width) * std::uint32_t(bits) + 31) / 32 * 4;
            // Palettes exist only up to 8 bits. A zero colour count means the full 2^bits entries,
            // and each entry takes 4 bytes. The 8-bit case with 5 colours gets 20 bytes, so its
            // pixels start at offset 74.
            const std::uint32_t paletteSize = bits <= 8 ? (colours ? colours : 1u << bits) * 4 : 0;
            const std::uint32_t offset = 54 + paletteSize;
            std::string bmp = "BM";
            PutLittleEndian(bmp, offset + stride * std::uint32_t(height), 4);
            PutLittleEndian(bmp, 0, 4);
            PutLittleEndian(bmp, offset, 4);
            PutLittleEndian(bmp, 40, 4);
            PutLittleEndian(bmp, std::uint32_t(width), 4);
            // A negative height makes the rows top-down; the cast stores its two's complement.
            PutLittleEndian(bmp, topDown ? std::uint32_t(-height) : std::uint32_t(height), 4);
            PutLittleEndian(bmp, 1, 2);
            PutLittleEndian(bmp, std::uint32_t(bits), 2);
            // Compression 0, image size, two resolution fields, the colour count as given, and
            // zero important colours.
            for (std::uint32_t value : {0u, stride * std::uint32_t(height), 2835u, 2835u, colours, 0u}) {
                PutLittleEndian(bmp, value, 4);
            }
            for (std::uint32_t i = 0; i < paletteSize / 4; ++i) {
                // Fills each palette entry from its index so that the entries differ from plain
                // black.
                PutLittleEndian(bmp, 0x00102030u * (i + 1) ^ 0x5a00a5u, 4);
            }
            const std::uint32_t entries = paletteSize / 4;
            for (std::uint32_t i = 0; i < stride * std::uint32_t(height); ++i) {
                // Palette indices stay within the palette, whatever the depth.
                unsigned char byte = static_cast<unsigned char>(i * 37 + 11);
                if (bits == 8) byte = static_cast<unsigned char>(byte % entries);
                if (bits == 4) {
                    // A 4-bit byte holds two pixels, and each nibble is reduced on its own. With
                    // three colours, a nibble of 7 becomes 1.
                    byte = static_cast<unsigned char>((byte >> 4) % entries << 4 | (byte & 15) % entries);
                }
                bmp += static_cast<char>(byte);
            }
            return bmp;
        };
        // Qt's own BMP reader, fed the same bytes from memory, gives the reference image.
        auto byQt = [](const std::string& bytes) {
            QBuffer buffer;
            buffer.setData(QByteArray(bytes.data(), qsizetype(bytes.size())));
            buffer.open(QIODevice::ReadOnly);
            return QImageReader(&buffer, "bmp").read();
        };
        struct Case {
            int bits, width, height;
            bool topDown;
            std::uint32_t colours;
        };
        // Each depth in both row orders, widths whose rows need every amount of padding, and
        // palettes shorter than the depth allows.
        for (const Case& c : {Case{24, 5, 3, false, 0}, Case{24, 4, 2, true, 0}, Case{8, 7, 3, false, 0},
                              Case{8, 3, 4, true, 5}, Case{4, 9, 3, false, 0}, Case{4, 3, 2, true, 3},
                              Case{1, 13, 3, false, 0}, Case{1, 33, 2, true, 0}}) {
            const std::string bytes = bitmap(c.bits, c.width, c.height, c.topDown, c.colours);
            const QImage expected = byQt(bytes);
            QVERIFY2(!expected.isNull(), qPrintable(QString("%1 bits").arg(c.bits)));
            // Both are converted to one format so that only pixel values are compared.
            QCOMPARE(DecodePicture(bytes).convertToFormat(QImage::Format_RGB32),
                     expected.convertToFormat(QImage::Format_RGB32));
        }
        // A file cut short is never read beyond its end (the sanitizer build watches); what Qt
        // makes of it is left to Qt, which does not fill the missing pixels.
        const std::string whole = bitmap(24, 5, 3, false, 0);
        const std::string cut = whole.substr(0, whole.size() - 1);
        // Only the sizes are compared for the truncated file; its missing last byte leaves some
        // pixels undefined.
        QCOMPARE(DecodePicture(cut).size(), byQt(cut).size());
    }

    void farOffPlacesAreClampedBeforeTheyBecomeWholeNumbers() {
        // Coordinates round to the nearest whole number: 5.4 to 5 and 5.6 to 6.
        QCOMPARE(PixelRect(5.4, 5.6, 10, 8), QRect(5, 6, 10, 8));
        // Values far beyond the int range must be clamped rather than overflow: they stay off
        // screen beyond 32767 to the right and below, and before the origin to the left and above.
        const QRect far = PixelRect(1e38, 3e9, 20, 1e38);
        QVERIFY(far.left() > 32767);
        QVERIFY(far.top() > 32767);
        const QRect before = PixelRect(-3e38, -3e9, 3e38, 10);
        QVERIFY(before.right() < 0);
        QVERIFY(before.bottom() < 0);
        // The part on screen stays where it is.
        QCOMPARE(PixelRect(-3e9, 0, 3e9 + 64, 10).right(), 63);
    }

    // A relative target resolves against the program folder and runs with it as the working
    // directory. pwd gives the canonical path, hence the canonical comparison.
    void aProgramStartsInTheProgramFolderFromARelativePath() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("skins");  // a portable program folder
        QDir(dir.path()).mkpath("tools");
        writeScript(dir.path() + "/tools/where.sh", "pwd > \"$0.out\"");
        FolderPlatform platform(dir.path().toStdString());
        Reports reports;
        platform.openFile("tools/where.sh", reports.done());
        TRY_COMPARE_WITHIN(read(dir.path() + "/tools/where.sh.out"), QDir(dir.path()).canonicalPath(), 10000);
        QCOMPARE(reports.said(), QString("started"));
    }

    void aDesktopEntryStartsTheApplicationItDescribes() {
        QTemporaryDir dir;
        // The .out path is absolute, so the result does not depend on the working directory the
        // entry runs in.
        writeScript(dir.path() + "/app.sh", "echo started > \"" + dir.path() + "/app.out\"");
        QFile entry(dir.path() + "/app.desktop");
        QVERIFY(entry.open(QIODevice::WriteOnly));
        // An entry with no Exec line at all, and one whose Exec names a path that does not exist.
        entry.write(("[Desktop Entry]\nType=Application\nName=Test\nExec=" + dir.path() + "/app.sh %f\n").toLocal8Bit());
        entry.close();
        FolderPlatform platform(dir.path().toStdString());
        Reports reports;
        platform.openFile((dir.path() + "/app.desktop").toStdString(), reports.done());
        TRY_COMPARE_WITHIN(read(dir.path() + "/app.out"), QString("started"), 10000);
        QCOMPARE(reports.said(), QString("started"));
    }

    void anAddressOpensWithItsSchemesHandler() {
        FolderPlatform platform(m_home.path().toStdString());
        Reports reports;
        // The scheme handler was registered in initTestCase. The report comes back synchronously,
        // and the handler's output arrives later.
        platform.openUrl("quorvanta-test://host/page?q=1", reports.done());
        QCOMPARE(reports.said(), QString("started"));
        TRY_COMPARE_WITHIN(read(m_home.path() + "/scheme-handler.sh.out"),
                                  QString("quorvanta-test://host/page?q=1"), 10000);
    }

    void aLaunchThatCannotStartSaysWhyAtOnce() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("skins");  // a portable program folder
        QFile entry(dir.path() + "/noexec.desktop");
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Nothing\n");
        entry.close();
        QFile missing(dir.path() + "/missing.desktop");
        QVERIFY(missing.open(QIODevice::WriteOnly));
        missing.write("[Desktop Entry]\nType=Application\nName=Gone\nExec=/nonexistent/program %f\n");
        missing.close();
        QFile data(dir.path() + "/notes.quorvanta-unknown");
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write(QByteArray(64, '\x01'));
        data.close();
        writeScript(dir.path() + "/broken.sh", "");
        // The script is rewritten with a shebang that points nowhere, while keeping the execute
        // bit writeScript gave it.
        QFile broken(dir.path() + "/broken.sh");  // its interpreter does not exist
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("#!/nonexistent/interpreter\n");
        broken.close();
        QDir(dir.path()).mkpath("folder");

        // Each case must report exactly once, at once and not started, with a reason that begins
        // as given. broken.sh only gives a prefix, because what follows comes from the system.
        FolderPlatform platform(dir.path().toStdString());
        using Launcher = void (QtPlatform::*)(const std::string&, LaunchDone);
        const struct {
            Launcher launch;
            const char* target;
            const char* reason;
        } cases[] = {
            {&QtPlatform::openFile, "gone.txt", "it does not exist."},
            {&QtPlatform::openFile, "noexec.desktop", "its desktop entry names no program that can be started."},
            {&QtPlatform::openFile, "missing.desktop", "its desktop entry names no program that can be started."},
            {&QtPlatform::openFile, "notes.quorvanta-unknown", "no program is set to open it."},
            {&QtPlatform::openFile, "broken.sh", "it could not be started: "},
            {&QtPlatform::openUrl, "quorvanta-nothing:somewhere", "no program is set to open it."},
            {&QtPlatform::openUrl, "file:///nonexistent/quorvanta", "it does not exist."},
            {&QtPlatform::openFolder, "gone", "it does not exist."},
            {&QtPlatform::openFolder, "broken.sh", "it is not a folder."},
            {&QtPlatform::openFolder, "folder", "no program is set to open it."},
        };
        for (const auto& c : cases) {
            Reports reports;
            (platform.*c.launch)(c.target, reports.done());
            QVERIFY2(reports.results.size() == 1, c.target);
            QVERIFY2(!reports.results[0].started, c.target);
            QVERIFY2(QString::fromStdString(reports.results[0].reason).startsWith(c.reason),
                     (std::string(c.target) + ": " + reports.results[0].reason).c_str());
        }
    }

    void aConnectionReportsWhenNmcliEnds() {
        QTemporaryDir bin;
        writeScript(bin.path() + "/nmcli",
                    "[ \"$4\" = Home ] && exit 0\necho \"Connecting...\" >&2\n"
                    "echo \"Error: unknown connection '$4'.\" >&2\nexit 10");
        const QByteArray path = qgetenv("PATH");
        // The real PATH comes back when the test ends, even if a check fails early.
        const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
        FolderPlatform platform(bin.path().toStdString());
        const struct {
            QString path;
            const char* name;
            bool started;
            const char* reason;
        } cases[] = {
            {bin.path(), "Home", true, ""},
            {bin.path(), "Away; rm -rf ~", false, "nmcli: Error: unknown connection 'Away; rm -rf ~'."},
            {bin.path() + "/none", "Home", false,
             "nmcli, which brings up network connections, could not be started."},
        };
        for (const auto& c : cases) {
            qputenv("PATH", c.path.toLocal8Bit());
            Reports reports;
            platform.connectNetwork(c.name, reports.done());
            // The report comes from the event loop after nmcli ends, never inside the call.
            QVERIFY(reports.results.empty());  // the user-interface thread is not held up
            TRY_COMPARE_WITHIN(reports.results.size(), std::size_t(1), 10000);
            QCOMPARE(reports.results[0].started, c.started);
            QCOMPARE(reports.results[0].reason, std::string(c.reason));
            // Gives a duplicate report time to arrive; there must still be only one.
            QTest::qWait(50);
            QCOMPARE(reports.results.size(), std::size_t(1));
        }
    }

    // claimInstance claims an instance number for a program folder. Asking again from the same
    // platform succeeds. Another platform is refused, and with the call flag set it also wakes the
    // holder's whenCalled callback. Different numbers and different folders are separate claims.
    void oneCopyOfEachInstanceRunsAndALaterStartCallsIt() {
        QTemporaryDir dir, otherDir;
        FolderPlatform first(dir.path().toStdString()), second(dir.path().toStdString());
        int calls = 0;
        first.whenCalled([&calls] { ++calls; });
        QVERIFY(first.claimInstance(1, false));
        QVERIFY(first.claimInstance(1, false));  // its own, when its window is rebuilt
        QVERIFY(!second.claimInstance(1, false));
        // Long enough for a call sent by mistake to arrive before the count is checked.
        QTest::qWait(200);
        QCOMPARE(calls, 0);  // a claim that does not call has not called
        QVERIFY(!second.claimInstance(1, true));
        TRY_COMPARE(calls, 1);
        QVERIFY(second.claimInstance(2, false));  // another instance of the same folder
        FolderPlatform elsewhere(otherDir.path().toStdString());
        QVERIFY(elsewhere.claimInstance(1, false));  // the same instance of another folder
    }

    // PointerWatch, installed as an application-wide event filter, tells whether the pointer is
    // out of sight. That is so after a Leave while X still reports the same position, but not once
    // the position changes or an Enter event comes back.
    void aPointerThatLeftTheWindowsAndStoppedForXIsUnseen() {
        QWindow window;
        window.show();
        PointerWatch watch;
        qApp->installEventFilter(&watch);
        QCursor::setPos(100, 100);
        QVERIFY(!watch.unseen(QCursor::pos()));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&window, &leave);
        QVERIFY(watch.unseen(QCursor::pos()));  // X still says where it left
        QCursor::setPos(150, 100);
        QVERIFY(!watch.unseen(QCursor::pos()));  // over another X window: X sees it again
        QCoreApplication::sendEvent(&window, &leave);
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(151, 101));
        QCoreApplication::sendEvent(&window, &enter);
        QVERIFY(!watch.unseen(QCursor::pos()));  // back on one of ours
        qApp->removeEventFilter(&watch);
    }

    void aStartThatEndsForARunningCopySaysSo() {
        QTemporaryDir dir;
        FolderPlatform first(dir.path().toStdString()), second(dir.path().toStdString());
        QVERIFY(first.claimInstance(3, false));
        // The message is written to standard error, captured here from the second claim only.
        StandardErrorCapture said;
        QVERIFY(!second.claimInstance(3, true));
        QCOMPARE(QString::fromStdString(said.text()),
                 QString("quorvanta: instance 3 already runs in another process, which was called to the front; "
                         "this start ends.\n"));
        // A copy whose socket is gone (something cleaned the folder) cannot be called, and that is
        // said instead.
        const QByteArray folder = QFile::encodeName(QFileInfo(dir.path()).canonicalFilePath());
        // The socket name is built from the first 16 hex characters of the SHA-256 of the folder's
        // canonical path as bytes, plus the instance number.
        const std::string key = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16).toStdString();
        // Removing the socket leaves the holder's lock in place, so the claim still fails, but the
        // call cannot reach it.
        QVERIFY(std::filesystem::remove(UserLockFolder() + "/quorvanta-" + key + "-3.socket"));
        StandardErrorCapture unanswered;
        QVERIFY(!second.claimInstance(3, true));
        QCOMPARE(QString::fromStdString(unanswered.text()),
                 QString("quorvanta: instance 3 already runs in another process, which did not answer the call; "
                         "this start ends.\n"));
    }

    // Without a runtime folder of the user's own the claim lives in a folder of the temporary
    // folder that only the user can enter; where another user took that name first, every copy
    // runs unclaimed and says so, instead of ending unseen.
    void withoutARuntimeFolderTheClaimIsKeptWhereOnlyTheUserCanGo() {
        const std::string sessionFolder = "/run/user/" + std::to_string(::getuid());
        struct stat session {};
        // With a session folder present, the claim may be found there without the variable, and
        // the fallback would go untested.
        if (::stat(sessionFolder.c_str(), &session) == 0) QSKIP("the session's runtime folder is found without the variable");
        QTemporaryDir dir, temp, othersFolder;
        const testing::ScopedVariable tempFolder("TMPDIR", QFile::encodeName(temp.path()).toStdString());
        const std::string lockFolder = QFile::encodeName(temp.path()).toStdString() + "/quorvanta-locks-" +
                                       std::to_string(::geteuid());
        struct Case {
            const char* what;
            std::optional<std::string> runtime;
        };
        const Case cases[] = {{"unset", std::nullopt},
                              {"relative", "run"},
                              {"shared with every user", "/tmp"},
                              {"another user's", QFile::encodeName(othersFolder.path()).toStdString()}};
        // Only root can hand the folder to a different owner; otherwise that case is skipped.
        const bool otherUser =
            ::getuid() == 0 && ::chown(QFile::encodeName(othersFolder.path()).constData(), 65534, 65534) == 0;
        for (const Case& c : cases) {
            if (std::string(c.what) == "another user's" && !otherUser) {
                qInfo("another user's runtime folder is not tried: only the superuser can give a folder away");
                continue;
            }
            const testing::ScopedVariable runtime("XDG_RUNTIME_DIR", c.runtime);
            FolderPlatform first(dir.path().toStdString()), second(dir.path().toStdString());
            QVERIFY2(first.claimInstance(1, false), c.what);
            QVERIFY2(!second.claimInstance(1, false), c.what);
            struct stat info {};
            QVERIFY2(::stat(lockFolder.c_str(), &info) == 0 && info.st_uid == ::geteuid() &&
                         (info.st_mode & 0777) == 0700,
                     c.what);
        }
        if (::getuid() != 0) QSKIP("a folder of another user in the temporary folder needs root");
        std::filesystem::remove_all(lockFolder);
        // The fallback folder is made in advance under another owner, so it cannot be used for a
        // claim.
        QVERIFY(::mkdir(lockFolder.c_str(), 0700) == 0 && ::chown(lockFolder.c_str(), 65534, 65534) == 0);
        const testing::ScopedVariable runtime("XDG_RUNTIME_DIR", std::nullopt);
        FolderPlatform first(dir.path().toStdString()), second(dir.path().toStdString());
        StandardErrorCapture said;
        QVERIFY(first.claimInstance(1, false));
        QVERIFY(second.claimInstance(1, true));
        // Both copies run unclaimed. The second, asked to call, still starts and explains why.
        QVERIFY(said.text().find("instance 1 runs without a claim on a single copy: there is no folder for it "
                                 "that only the user can write.") != std::string::npos);
    }

    // The first platform claims and is destroyed, leaving its lock file in the runtime folder.
    // Whatever the file is then made to hold, empty, arbitrary bytes or a bare number, and however
    // old it looks, a new claim must succeed when no process holds it.
    void aLockFileNobodyHoldsIsNoClaimWhateverItHolds() {
        QTemporaryDir dir;
        const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
        QStringList locks;
        {
            FolderPlatform gone(dir.path().toStdString());
            QVERIFY(gone.claimInstance(4, false));
            locks = QDir(runtime).entryList({"*-4.lock"});
        }
        QCOMPARE(locks.size(), 1);
        const std::string lock = QFile::encodeName(runtime + "/" + locks.front()).toStdString();
        for (const std::string& content : {std::string(), std::string("garbage\n\x01\xff"), std::string("1\n")}) {
            WriteBytes(lock, content);
            // Both access and modification times are set five days back.
            const timespec daysAgo[2] = {{::time(nullptr) - 5 * 86400, 0}, {::time(nullptr) - 5 * 86400, 0}};
            QVERIFY(::utimensat(AT_FDCWD, lock.c_str(), daysAgo, 0) == 0);
            FolderPlatform next(dir.path().toStdString());
            QVERIFY2(next.claimInstance(4, false), content.c_str());
        }
    }

    // Two Latin-1 names that would look alike as text are separate folders and get separate
    // claims, both succeeding.
    void foldersWhoseNamesAreNoTextHaveClaimsOfTheirOwn() {
        ByteFolder dir;
        const std::string acute = dir.path + "/caf\xe9", grave = dir.path + "/caf\xe8";
        QVERIFY(::mkdir(acute.c_str(), 0700) == 0 && ::mkdir(grave.c_str(), 0700) == 0);
        FolderPlatform first(acute), second(grave);
        QVERIFY(first.claimInstance(1, false));
        QVERIFY(second.claimInstance(1, false));
    }

    // The child claims the instance, then leaves without destructors running. Its stale lock and
    // socket must not stop a later copy from claiming, nor from receiving calls.
    void aCopyThatCrashedHoldsNothing() {
        QTemporaryDir dir;
        testing::ChildProcess crashed([&]() -> int {
            FolderPlatform platform(dir.path().toStdString());
            platform.claimInstance(1, false);
            ::_exit(0);  // no clean-up: its lock and socket stay behind
        });
        QCOMPARE(crashed.exitCode(), 0);

        FolderPlatform next(dir.path().toStdString()), later(dir.path().toStdString());
        int calls = 0;
        next.whenCalled([&calls] { ++calls; });
        QVERIFY(next.claimInstance(1, false));
        QVERIFY(!later.claimInstance(1, true));
        TRY_COMPARE(calls, 1);  // the socket left behind did not keep it from listening
    }
};

}  // namespace quorvanta

// Creates the QApplication the widget tests need and runs every private slot of the class.
QTEST_MAIN(quorvanta::QtPlatformTest)
#include "qt_platform_test.moc"
