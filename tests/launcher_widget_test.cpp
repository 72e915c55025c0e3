// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher window on Qt's offscreen platform: size, shape, caption, hotspots and pointers.
#include <dlfcn.h>

#include <QBitmap>
#include <QImage>
#include <QMenu>
#include <QPixmapCache>
#include <QScopeGuard>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QAccessible>
#include <QtTest>

#include "dialog_watch.h"
#include "launcher_constants.h"
#include "launcher_settings.h"
#include "contrast.h"
#include "try_wait.h"
#include "launcher_widget.h"
#include "preferences.h"
#include "preferences_dialog.h"
#include "launcher_window.h"
#include "pictures.h"
#include "profile_store.h"
#include "qt_platform.h"
#include "shown_text.h"
#include "translated_texts.h"
#include "storage_constants.h"
#include "window_system.h"

// Every key Qt's widgets cache a picture under, seen by standing in for Qt's own function: the
// dynamic linker looks in the executable first.
QSet<QString> g_pixmapCacheKeys;

// Qt's own calls reach this definition first. It records the key and then forwards to the
// library's implementation with the same arguments and returns its result, so the cache behaves as
// before while every key is seen.
bool QPixmapCache::insert(const QString& key, const QPixmap& pixmap) {
    using Insert = bool (*)(const QString&, const QPixmap&);
    // The pointer is a function-local static, so the lookup runs once, on the first insert.
    // RTLD_NEXT finds the next definition of the symbol after this executable in the linker's
    // search order, which is the library's.
    static const auto qtInsert =
        reinterpret_cast<Insert>(dlsym(RTLD_NEXT, "_ZN12QPixmapCache6insertERK7QStringRK7QPixmap"));
    // A QSet holds each key once, so the set's size counts distinct keys. A later test relies on
    // that: repainting under an old key adds nothing, and only a new key makes the count grow.
    g_pixmapCacheKeys.insert(key);
    return qtInsert(key, pixmap);
}

namespace quorvanta {

// The Qt platform with a temporary program folder, and messages and launches recorded.
class RecordingPlatform : public QtPlatform {
public:
    // The folder is kept as given and returned as the program folder, so settings and skins
    // resolve inside the test's temporary directory.
    explicit RecordingPlatform(std::string folder) : QtPlatform(kLauncherTitle), m_folder(std::move(folder)) {}
    std::string programFolder() const override { return m_folder; }
    // Messages are collected instead of shown, so no box waits for a user. Tests check that the
    // list stays empty or that it names a missing file.
    void messageBox(const std::string& text) override { messages.push_back(text); }
    // Each launch only records its path and returns a default-constructed result. The argument
    // list is ignored.
    LaunchResult startProgram(const std::string& path, const std::vector<std::string>& = {}) override {
        started.push_back(path);
        return {};
    }
    // Ending the program only increments a counter, so a failed load can be checked by its count
    // while the test process goes on.
    void endProgram(int = 0) override { ++endCount; }
    // The completion callback runs at once, inside the call, with a default result. Code waiting
    // on it therefore continues synchronously, and the pressed hotspot's address can be checked
    // right after the press.
    void openUrl(const std::string& address, LaunchDone done) override {
        addresses.push_back(address);
        done({});
    }
    std::vector<std::string> addresses;

    std::vector<std::string> messages;
    std::vector<std::string> started;
    int endCount = 0;

private:
    std::string m_folder;
};

// A host for the dialog's logic when only the dialog is under test.
class IdleHost : public PreferencesHost {
public:
    // Fixed answers: instance 1, the held texts, no value from rebuildWindow and a default
    // monitor. The dialog logic can run with no launcher behind it.
    int currentInstance() const override { return 1; }
    const PreferenceTexts& storedTexts() const override { return texts; }
    std::optional<std::string> rebuildWindow() override { return std::nullopt; }
    ScreenMetrics currentMonitor() const override { return {}; }
    PreferenceTexts texts;
};

// Markup in a skin's text is shown as it is: an image it names is never loaded.
constexpr const char* kMarkupTip = "<b>Third</b> & <img src=face.bmp>";

// A 40 x 30 skin whose left 5 columns are magenta, with three hotspots.

void WriteSkin(const QString& folder, const char* alwaysVisible) {
    // mkpath creates the skins folder and any missing parents. It does nothing if the folder
    // exists.
    QDir(folder).mkpath("skins");
    // The image is 40 x 30, the same as bmp_width and bmp_height below. Pixels (255, 0, 255) fill
    // columns 0 to 4 on every row. The shape test expects (4, 15) and (0, 0) outside the mask and
    // (5, 0) inside it.
    QImage face(40, 30, QImage::Format_RGB32);
    face.fill(QColor(30, 60, 90));
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 5; ++x) face.setPixel(x, y, qRgb(255, 0, 255));
    }
    // A failing QVERIFY in a void helper only returns from the helper. The caller goes on, and a
    // later check then fails.
    QVERIFY(face.save(folder + "/skins/face.bmp", "BMP"));
    QVERIFY(face.save(folder + "/skins/sample.bmp", "BMP"));
    // The skin file is INI-like text. Its size keys match the image, and bmp_path names the file
    // saved just above.
    std::string qs = "[Init Skin]\nlauncher_build=18\nbmp_path=face.bmp\nbmp_width=40\nbmp_height=30\n";
    const char* tips[] = {"Hello", "", kMarkupTip};
    // Hotspot n gets left 5n, top 5 and size 10 x 8. Hotspot 1 is therefore QRect(5, 5, 10, 8),
    // and hotspot 3 is QRect(15, 5, 10, 8), which the tests compare. Tips are taken in order: a
    // plain word, an empty tip and the markup tip.
    for (int n = 1; n <= 3; ++n) {
        qs += "[Hotspot " + std::to_string(n) + "]\nhotspot_left=" + std::to_string(5 * n) +
              "\nhotspot_top=5\nhotspot_width=10\nhotspot_height=8\nhotspot_path=x\nhotspot_tip=" + tips[n - 1] +
              "\nhotspot_quit=0\nhotspot_type=url\n";
    }
    QFile file(folder + "/skins/sample.qs");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // c_str() writes up to the terminating zero, so the whole text is written without it.
    file.write(qs.c_str());
    file.close();
    // This platform exists only to derive the settings path from the folder. MakeINI must create
    // the settings file before the Skin 1 key can be written into it.
    RecordingPlatform platform(folder.toStdString());
    QVERIFY(MakeINI(platform));
    // The value given here decides whether the loaded window is on top: "1" gives onTop() true,
    // and "0" gives false in the topmost test.
    WriteProfileString(SettingsFilePath(platform), "Skin 1", kKeyAlwaysVisible, alwaysVisible);
}

// A launcher window on the Qt platform, made for a program folder of its own that holds that
// skin; not yet loaded, so that a test can change the folder first.
struct QtLauncher {
    // dir is declared before platform, so the temporary directory exists when platform takes its
    // path. WriteSkin runs in the body, after every member is built. The window does not load
    // here, so a test can still change files first.
    explicit QtLauncher(const char* alwaysVisible = "1") : platform(dir.path().toStdString()) {
        WriteSkin(dir.path(), alwaysVisible);
    }
    // Declaration order matters. window is built last from references to platform, view and menu,
    // which already exist. Members are destroyed in reverse order, so window goes before the
    // objects it refers to.
    QTemporaryDir dir;
    RecordingPlatform platform;
    LauncherMenu menu;
    LauncherWidget view;
    LauncherWindow window{platform, view, menu};
};

class LauncherWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheSkinSizedShapedAndCaptioned() {
        QtLauncher launcher;
        // The structured binding names the members in declaration order. The names must follow
        // that order, not the constructor's argument order.
        auto& [dir, platform, menu, view, window] = launcher;
        QVERIFY(window.load());
        // A successful load shows no message.
        QVERIFY(platform.messages.empty());

        QCOMPARE(view.size(), QSize(40, 30));
        QCOMPARE(view.pos(), QPoint(634, 200));
        // The caption is the launcher title followed by the skin file's name in parentheses.
        QCOMPARE(view.windowTitle(), QString("Quorvanta 2.0 (sample.qs)"));
        // Column 5 is the first non-key column, so (5, 0) is inside the mask while (4, 15) and (0,
        // 0) on the key columns are outside. This pins the cut-out edge to the exact pixel.
        QVERIFY(view.mask().contains(QPoint(20, 15)));
        QVERIFY(view.mask().contains(QPoint(5, 0)));
        QVERIFY(!view.mask().contains(QPoint(4, 15)));
        QVERIFY(!view.mask().contains(QPoint(0, 0)));
        // QtLauncher's default always-visible value "1" makes the window topmost.
        QVERIFY(view.onTop());
        QVERIFY(view.timerEnabled());
        QCOMPARE(view.face()->cursor().shape(), Qt::ArrowCursor);

        QCOMPARE(view.hotspot(1)->geometry(), QRect(5, 5, 10, 8));
        QCOMPARE(ShownText(view.hotspot(1)->toolTip()), QString("Hello"));
        // The empty tip leaves the tooltip empty. ShownText is not needed to compare it.
        QCOMPARE(view.hotspot(2)->toolTip(), QString());
        // The markup tip comes back literally, with bold tags and img element intact. Together
        // with the skin comment, this shows the face.bmp it names is never loaded as an image.
        QCOMPARE(ShownText(view.hotspot(3)->toolTip()), QString(kMarkupTip));
        QCOMPARE(view.hotspot(3)->geometry(), QRect(15, 5, 10, 8));
        QVERIFY(!view.hotspot(1)->isHidden());
        QVERIFY(!view.hotspot(3)->isHidden());
        // Hotspots 4 and 64 are not in the skin. The view still returns widgets for them, hidden,
        // so asking for them is valid.
        QVERIFY(view.hotspot(4)->isHidden());
        QVERIFY(view.hotspot(64)->isHidden());

        // Hotspot 1's cursor is a bitmap cursor with its hot spot at (18, 15). The same point is
        // checked in HandCursor's own test.
        const QCursor hand = view.hotspot(1)->cursor();
        QCOMPARE(hand.shape(), Qt::BitmapCursor);
        QCOMPARE(hand.hotSpot(), QPoint(18, 15));
        // The other visible hotspots must use the same picture and hot spot. Their bitmaps are
        // compared pixel for pixel as images.
        for (int n : {2, 3}) {
            QCOMPARE(view.hotspot(n)->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(view.hotspot(n)->cursor().bitmap().toImage(), hand.bitmap().toImage());
            QCOMPARE(view.hotspot(n)->cursor().hotSpot(), QPoint(18, 15));
        }
    }

    void screenReadersSeeTheHotspotsAsButtonsNamedByTheirTipsThatTheyCanPress() {
        QtLauncher launcher;
        auto& [dir, platform, menu, view, unused] = launcher;
        int menus = 0;
        // A second LauncherWindow is built with a menu callback that counts calls. attach makes
        // the view report to this window, not to the one in QtLauncher, which is why that binding
        // is called unused.
        LauncherWindow window(platform, view, menu, [&menus] { ++menus; });
        view.attach(window);
        QVERIFY(window.load());
        struct Row {
            int hotspot;
            QString name;
        };
        // Hotspot 2 has an empty tip, so its accessible name falls back to "Hotspot" and its
        // number. The others are named by their tips exactly as written.
        for (const Row& row : {Row{1, "Hello"}, Row{2, "Hotspot 2"}, Row{3, kMarkupTip}}) {
            QAccessibleInterface* spot = QAccessible::queryAccessibleInterface(view.hotspot(row.hotspot));
            QVERIFY(spot);
            QCOMPARE(spot->role(), QAccessible::Button);
            QCOMPARE(spot->text(QAccessible::Name), row.name);  // as written: no markup read out
            QVERIFY(spot->actionInterface());
            // Press must be the only action offered on each hotspot.
            QCOMPARE(spot->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        }
        // The skin gives hotspot 1 type url and path x. Pressing it through the accessibility
        // action reaches openUrl with "x", the same path a mouse click takes.
        QAccessible::queryAccessibleInterface(view.hotspot(1))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(platform.addresses, std::vector<std::string>{"x"});  // its target opened, as a click does
        // The skin itself offers its menu.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view.face());
        QCOMPARE(face->text(QAccessible::Name), QString("Quorvanta 2.0 (sample.qs)"));
        // The face offers the show-menu action, and it must call the window's menu callback
        // exactly once.
        face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QCOMPARE(menus, 1);
    }

    void hotspotsFarOffTheWindowStayOffIt() {
        QtLauncher launcher;
        auto& [dir, platform, menu, view, window] = launcher;
        QFile file(dir.path() + "/skins/sample.qs");
        QVERIFY(file.open(QIODevice::Append));
        // "1" followed by 38 zeros is 10^38, far beyond any integer type. The other values,
        // 3000000000 and its negative, are just beyond a 32-bit int, whose range ends at
        // 2147483647.
        const std::string huge = "1" + std::string(38, '0');  // 1e38, as the files write numbers
        // The appended text adds hotspots 4 and 5 after the three written by WriteSkin. Only their
        // coordinates are out of range.
        file.write(("[Hotspot 4]\nhotspot_left=" + huge + "\nhotspot_top=3000000000\nhotspot_width=10\n"
                    "hotspot_height=8\nhotspot_path=x\nhotspot_tip=\nhotspot_quit=0\nhotspot_type=url\n"
                    "[Hotspot 5]\nhotspot_left=-3000000000\nhotspot_top=-" + huge + "\nhotspot_width=10\n"
                    "hotspot_height=8\nhotspot_path=x\nhotspot_tip=\nhotspot_quit=0\nhotspot_type=url\n").c_str());
        file.close();
        QVERIFY(window.load());
        // Out-of-range numbers must land beyond the window's far sides, never wrapped back onto
        // it. Hotspot 4 lies right of and below the window, and hotspot 5 lies left of and above
        // it.
        QVERIFY(view.hotspot(4)->geometry().left() > view.width());
        QVERIFY(view.hotspot(4)->geometry().top() > view.height());
        QVERIFY(view.hotspot(5)->geometry().right() < 0);
        QVERIFY(view.hotspot(5)->geometry().bottom() < 0);
    }

    // The offscreen platform's one screen is 800 x 600.
    void theNativeWindowIsThePartOfTheWindowOnItsMonitor() {
        QtLauncher launcher;
        auto& [dir, platform, menu, view, window] = launcher;
        QVERIFY(window.load());
        view.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QRegion shape = view.mask();
        // TwipRect is in twips, at 15 per pixel. Pixel x = 100 becomes 1500, and the 40 x 30
        // window becomes 600 x 450.
        auto twips = [](int x, int y) { return TwipRect{float(x) * 15, float(y) * 15, 40 * 15, 30 * 15}; };
        struct Case {
            QPoint at;          // where the logic puts the 40 x 30 window
            QRect native;       // the native window
            QPoint face;        // where the face stands in it
        };
        // On the 800-pixel-wide screen, a window at x = 794 keeps 800 - 794 = 6 columns, so the
        // native window is 6 wide. At x = -34, 40 - 34 = 6 columns remain, the native window
        // starts at 0, and the face shifts by -34 so its right 6 columns show. At y = -24 the same
        // holds for rows.
        const Case cases[] = {
            {{100, 100}, {100, 100, 40, 30}, {0, 0}},
            {{794, 100}, {794, 100, 6, 30}, {0, 0}},     // hidden at the right, 6 columns showing
            {{-34, 100}, {0, 100, 6, 30}, {-34, 0}},     // at the left
            {{300, -24}, {300, 0, 40, 6}, {0, -24}},     // at the top
        };
        for (const Case& c : cases) {
            view.setWindowGeometry(twips(c.at.x(), c.at.y()));
            QCOMPARE(view.geometry(), c.native);
            QCOMPARE(view.face()->geometry(), QRect(c.face, QSize(40, 30)));
            // The mask moves with the face, so the same skin pixels stay cut out whichever part
            // shows.
            QCOMPARE(view.mask(), shape.translated(c.face));
            // windowGeometry reports the place the logic asked for, not the clipped native
            // rectangle. Dividing by 15 and rounding gives back the requested pixel position.
            const TwipRect rect = view.windowGeometry();
            QCOMPARE(QPoint(qRound(rect.left / 15), qRound(rect.top / 15)), c.at);
        }
        // Wholly beyond its monitor: one pixel on it, shaped to show nothing.
        view.setWindowGeometry(twips(800, 100));
        // At x = 800 no column is on the screen. The native window shrinks to one pixel in the
        // screen's last column, 799, and its mask hides that pixel.
        QCOMPARE(view.geometry(), QRect(799, 100, 1, 1));
        QVERIFY(!view.mask().intersects(QRect(0, 0, 1, 1)));
        // Moving back onto the screen restores the full, unshifted shape.
        view.setWindowGeometry(twips(100, 100));
        QCOMPARE(view.mask(), shape);
    }

    void aPlaceOnNoMonitorComesUpOnTheScreen() {
        QtLauncher launcher;
        auto& [dir, platform, menu, view, window] = launcher;
        // The stored place (2000, -500) lies on no monitor.
        WriteProfileString(SettingsFilePath(platform), "Skin 1", kKeySkinX, "2000");
        WriteProfileString(SettingsFilePath(platform), "Skin 1", kKeySkinY, "-500");
        QVERIFY(window.load());
        view.showWindow();
        // The window is pulled onto the 800 x 600 screen: x = 800 - 40 = 760 on the right edge, y
        // = 0 at the top, at its full 40 x 30 size.
        QCOMPARE(view.geometry(), QRect(760, 0, 40, 30));
    }

    void theHandIsATwoColourPictureWithItsHotSpotOnTheFingertip() {
        // The cursor is built on its own, with no window, so its picture can be checked apart from
        // any hotspot.
        const QCursor hand = HandCursor();
        // Both images are converted to one bit per pixel, so each pixel is one of two indexes.
        // Pixel (0, 0) serves as the undrawn index.
        const QImage mask = hand.mask().toImage().convertToFormat(QImage::Format_Mono);
        const QImage colour = hand.bitmap().toImage().convertToFormat(QImage::Format_Mono);
        QCOMPARE(mask.size(), QSize(32, 32));
        QCOMPARE(colour.size(), QSize(32, 32));
        // The mask is drawn at the hot spot (18, 15) and is blank at (18, 14) just above it, so
        // the tip of the picture is exactly the hot spot.
        QVERIFY(mask.pixelIndex(18, 15) != mask.pixelIndex(0, 0));   // drawn at the hot spot
        QVERIFY(mask.pixelIndex(18, 14) == mask.pixelIndex(0, 0));   // nothing above the fingertip
        int drawn = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) drawn += mask.pixelIndex(x, y) != mask.pixelIndex(0, 0);
        }
        // More than 100 drawn pixels rule out an empty or near-empty picture.
        QVERIFY(drawn > 100);
    }

    void theTopmostStateChangesWithoutANewWindow() {
        // The value "0" starts the launcher not topmost.
        QtLauncher launcher("0");
        auto& [dir, platform, menu, view, window] = launcher;
        QVERIFY(window.load());
        QVERIFY(!view.onTop());

        view.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The native id and geometry are taken before the changes. They must stay the same, which
        // shows the topmost state changes on the same native window.
        const WId id = view.winId();
        const QRect before = view.geometry();
        view.SetOnTop();
        QVERIFY(view.onTop());
        QVERIFY(view.isVisible());
        QCOMPARE(view.winId(), id);
        QCOMPARE(view.geometry(), before);
        view.SetNotOnTop();
        QVERIFY(!view.onTop());
        QCOMPARE(view.winId(), id);
        // A dock stands above normal windows unless it asks to stand below them.
        QVERIFY(view.windowHandle()->flags().testFlag(Qt::WindowStaysOnBottomHint));
        view.SetOnTop();
        QVERIFY(!view.windowHandle()->flags().testFlag(Qt::WindowStaysOnBottomHint));
    }

    void theLogicReadsWhereItPutTheWindowNotALaterReplyOfTheServer() {
        QtLauncher launcher;
        auto& [dir, platform, menu, view, window] = launcher;
        QVERIFY(window.load());
        view.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The logic places the window at (300, 20) pixels, given in twips.
        view.setWindowGeometry({300 * 15.0f, 20 * 15.0f, 40 * 15.0f, 30 * 15.0f});
        // move stands in for a late position report from the window server. It must not change
        // what the logic reads back.
        view.move(634, 200);  // as Qt does on the server's late report of the first place
        const TwipRect read = view.windowGeometry();
        // The comparison is in twips, so the read-back must be exact to the value that was set.
        QCOMPARE(QRectF(read.left, read.top, read.width, read.height), QRectF(300 * 15, 20 * 15, 40 * 15, 30 * 15));
    }

    void aNoticeStandsBesideTheShownPartOfTheWindowAndClosesByItself() {
        LauncherWidget view;
        const QRect screen = view.screen()->availableGeometry();
        // The window's left edge is placed so that 6 columns stay on the screen. On an
        // 800-pixel-wide screen, right() is 799 and lip is 800 - 6 = 794.
        const int lip = screen.right() + 1 - 6;  // docked right, its lip showing
        view.setWindowGeometry({float(lip) * 15, float(screen.top() + 100) * 15, 40 * 15, 30 * 15});
        view.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QString text = "Quorvanta can't open <b>x</b>&amp;: it does not exist.";
        // The 300 is passed as the notice's lifetime. The later wait allows up to 3000 ms for it
        // to close.
        view.showNotice(text.toStdString(), 300);
        QLabel* note = view.notice();
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->windowType(), Qt::ToolTip);
        QCOMPARE(note->text(), text);
        // Plain text format shows the tags and the entity literally, which is why text() equals
        // the string given.
        QCOMPARE(note->textFormat(), Qt::PlainText);
        QVERIFY(screen.contains(note->geometry()));
        // The note ends 4 pixels left of the window's visible lip: right() + 1 is its first free
        // column, and 4 more reach lip.
        QCOMPARE(note->geometry().right() + 1 + 4, lip);  // left of the lip
        // The height must hold the whole wrapped text at the note's width.
        QVERIFY(note->height() >= note->heightForWidth(note->width()));
        QVERIFY(QApplication::activeWindow() != note);  // it does not take the keyboard
        // TRY_VERIFY_WITHIN polls for up to 3000 ms, letting the event loop run the notice's own
        // timer.
        TRY_VERIFY_WITHIN(!note->isVisible(), 3000);
    }

    // A target too wide for a line, which word wrap cannot break, is shortened with an ellipsis
    // in its middle: the note shows its start and end and every word of the rest.
    void aNoticeShortensAWordWiderThanALine_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("shortened");
        // 199 identical letters form a single word that word wrap cannot break, so it must be
        // shortened.
        QTest::newRow("199 characters") << QString(199, 'w') << true;
        // The long path is a single word as well: 150 letters in the file name alone.
        QTest::newRow("a long path") << "/home/user/" + QString(20, 'D') + "/" + QString(150, 'f') + ".exe"
                                     << true;
        // The repeated string has spaces, so every piece can wrap onto its own line. It is long
        // but never shortened.
        QTest::newRow("long, with spaces") << QString("/opt/my programs/some tool/ ").repeated(7) + "x"
                                           << false;
    }
    void aNoticeShortensAWordWiderThanALine() {
        QFETCH(QString, target);
        QFETCH(bool, shortened);
        LauncherWidget view;
        view.setWindowGeometry({100 * 15, 100 * 15, 40 * 15, 30 * 15});
        view.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QString intro = "Quorvanta can't open ", outro = ": it does not exist.";
        view.showNotice((intro + target + outro).toStdString(), 3000);
        QLabel* note = view.notice();
        QVERIFY(note && note->isVisible());
        const QString shown = note->text();
        // The first and last three characters of the target must survive around the ellipsis, next
        // to the unchanged intro and outro.
        QVERIFY2(shown.startsWith(intro + target.left(3)) && shown.endsWith(target.right(3) + outro),
                 qPrintable(shown));
        // U+2026 is the horizontal ellipsis character. It appears exactly when shortening happens,
        // and then the text is shorter than the original.
        QCOMPARE(shown.contains(QChar(0x2026)), shortened);
        QCOMPARE(shown.size() < (intro + target + outro).size(), shortened);
        // The line width is the contents width less the label margin on both sides. Each
        // space-separated word of the shown text must fit in it.
        const int line = note->contentsRect().width() - 2 * note->margin();
        for (const QString& word : shown.split(' ')) {
            QVERIFY2(note->fontMetrics().horizontalAdvance(word) <= line, qPrintable(word));
        }
        QVERIFY(note->height() >= note->heightForWidth(note->width()));
        QVERIFY(view.screen()->availableGeometry().contains(note->geometry()));
    }

    void aNoticeGoesWhereTheScreenHasRoom_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("expected");
        // The screen is 1000 x 768 and the note is 200 x 40. Each expected place keeps a 4-pixel
        // gap from the window.
        const QSize note(200, 40);
        // Window columns 0 to 59: the note goes right of it at 60 + 4 = 64.
        QTest::newRow("left edge: right of it") << QRect(0, 100, 60, 200) << QRect(QPoint(64, 100), note);
        // Window at 940 with width 60 reaches the right edge, so the note goes left of it: 940 - 4
        // - 200 = 736.
        QTest::newRow("right edge: left of it") << QRect(940, 100, 60, 200) << QRect(QPoint(736, 100), note);
        // Only columns 0 to 5 of the window are on screen, so the note goes beside that lip: 6 + 4
        // = 10.
        QTest::newRow("hidden left: beside its lip") << QRect(-54, 100, 60, 200) << QRect(QPoint(10, 100), note);
        // No room on either side. Above: 700 - 4 - 40 = 656. For the window at the top, below: 68
        // + 4 = 72.
        QTest::newRow("full width at the bottom: above it")
            << QRect(0, 700, 1000, 68) << QRect(QPoint(0, 656), note);
        QTest::newRow("full width at the top: below it") << QRect(0, 0, 1000, 68) << QRect(QPoint(0, 72), note);
        // Beside the window, y would run past 768, so it is pulled up to 768 - 40 = 728.
        QTest::newRow("near the bottom: kept on the screen")
            << QRect(0, 750, 60, 100) << QRect(QPoint(64, 768 - 40), note);
    }
    void aNoticeGoesWhereTheScreenHasRoom() {
        QFETCH(QRect, window);
        QFETCH(QRect, expected);
        // NoticePlace returns the top-left point only. The size is joined to it for the
        // comparison.
        QCOMPARE(QRect(NoticePlace(window, QSize(200, 40), QRect(0, 0, 1000, 768)), QSize(200, 40)), expected);
    }

    void aMissingBitmapIsNamedAndEndsTheProgram() {
        QtLauncher launcher;
        auto& [dir, platform, menu, view, window] = launcher;
        // The bitmap named by bmp_path is removed, while the skin file still refers to it.
        QFile::remove(dir.path() + "/skins/face.bmp");
        // A missing bitmap fails the load, shows exactly one message naming the file, and asks the
        // platform to end once.
        QVERIFY(!window.load());
        QCOMPARE(platform.messages.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(platform.messages[0]).contains("face.bmp does not exist."));
        QCOMPARE(platform.endCount, 1);
    }

    void thePreferencesDialogHasItsControlsInTheirPlaces() {
        PreferencesDialog dialog;
        // The dialog has no child widgets until something asks for one. The field() call on the
        // next line builds it.
        QVERIFY(dialog.findChildren<QWidget*>().isEmpty());  // built on first use
        QVERIFY(dialog.field(PreferenceField::txtSkin1));
        QCOMPARE(dialog.windowTitle(), QString("Quorvanta Preferences"));
        QVERIFY(!dialog.isModal());
        // 5415 twips square at 15 twips per pixel, stretched alike with its controls until
        // every text fits.
        const qreal sx = dialog.width() / 361.0, sy = dialog.height() / 361.0;
        QVERIFY(sx >= 1 && sy >= 1);
        // The design rectangle is scaled on each axis. Every edge and size may then differ by at
        // most 2 pixels, which allows for rounding.
        auto near = [&](const QRect& actual, QRectF design) {
            const QRectF expected(design.left() * sx, design.top() * sy, design.width() * sx, design.height() * sy);
            return std::abs(actual.left() - expected.left()) <= 2 && std::abs(actual.top() - expected.top()) <= 2 &&
                   std::abs(actual.width() - expected.width()) <= 2 && std::abs(actual.height() - expected.height()) <= 2;
        };
        QVERIFY(near(dialog.field(PreferenceField::txtSkin1)->geometry(), QRectF(88, 16, 105, 19)));
        QVERIFY(near(dialog.field(PreferenceField::txtDelay)->geometry(), QRectF(88, 256, 25, 19)));
        QVERIFY(near(dialog.field(PreferenceField::txtSkin2)->geometry(), QRectF(88, 328, 105, 19)));
        // The ampersand marks the mnemonic letter.
        QCOMPARE(dialog.button("cmdSaveChanges")->text(), QString("&Save changes"));
        QVERIFY(dialog.button("cmdSaveChanges")->isDefault());
        QVERIFY(near(dialog.button("cmdSaveChanges")->geometry(), QRectF(272, 8, 81, 25)));
        QCOMPARE(dialog.button("cmdCancel")->text(), QString("&Close"));
        QCOMPARE(dialog.button("cmdAdd")->text(), QString("&Add additional launcher"));
        QVERIFY(dialog.button("Command1")->isEnabled());  // Help opens the manual
        QStringList captions;
        for (QLabel* label : dialog.findChildren<QLabel*>()) captions << label->text();
        for (const char* caption : {"S&kin:", "&Lip:", "Slide-&out tolerance", "Slide-i&n tolerance", "Animation:",
                                    "s&peed (pixels per step)", "sliding di&rection (in corners)", "&Delay:",
                                    "seconds (approximate)", "Instances:", "usin&g...", "skins/"}) {
            QVERIFY2(captions.contains(caption), caption);
        }
        QCOMPARE(dialog.checkBox(PreferenceCheck::chkSlideOut)->text(), QString("Slide o&ut (not recommended)"));
        // Each label ending in a colon is a heading and must be bold.
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->text().endsWith(':')) QVERIFY(label->font().bold());
        }
        // Each text box is named, for screen readers, and reached with its label's letter.
        for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) QVERIFY(!field->accessibleName().isEmpty());
        // A label with a mnemonic letter must have a buddy, or that letter would reach no control.
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->text().contains('&')) QVERIFY2(label->buddy(), qPrintable(label->text()));
        }
        QVERIFY(!dialog.directionButton()->accessibleName().isEmpty());
    }

    void everyCaptionShowsWholeWithinItsFrameAtAnyDefaultFont_data() {
        QTest::addColumn<QFont>("font");
        // A row marked named must get exactly its family. QFontInfo reports the font actually
        // resolved, so a substitute family fails the first check.
        QTest::addColumn<bool>("named");  // a family of its own, which another must not stand in for
        QTest::addColumn<QString>("language");
        const QFont standard = QApplication::font();
        QFont large = standard;
        large.setPointSizeF(20);
        QFont wide("DejaVu Sans Mono");
        wide.setPointSizeF(12);
        QFont small = standard;
        small.setPointSizeF(6);
        QTest::newRow("the desktop's") << standard << false << QString();
        QTest::newRow("large") << large << false << QString();
        QTest::newRow("wide") << wide << true << QString();
        QTest::newRow("small") << small << false << QString();
        QTest::newRow("German") << standard << false << QString("de");
        QTest::newRow("French") << standard << false << QString("fr");
    }
    void everyCaptionShowsWholeWithinItsFrameAtAnyDefaultFont() {
        QFETCH(QFont, font);
        QFETCH(bool, named);
        QFETCH(QString, language);
        if (named) QCOMPARE(QFontInfo(font).family(), font.family());
        // InLanguage switches the translation for this scope. taken() must equal the request, so a
        // missing translation fails rather than silently testing English. An empty language keeps
        // English.
        testing::InLanguage inLanguage(language);
        QCOMPARE(inLanguage.taken(), language);
        const QFont before = QApplication::font();
        // The application font is changed only while the dialog is built, and is restored right
        // after so later tests start from the standard font.
        QApplication::setFont(font);
        PreferencesDialog dialog;
        dialog.button("cmdAdd");  // builds it
        QApplication::setFont(before);

        const QRect inside = dialog.rect();
        QList<QFrame*> panels;
        // Matching QFrame's exact meta-object keeps only plain frames. QLabel and other subclasses
        // of QFrame are left out. Five such panels are expected.
        for (QFrame* frame : dialog.findChildren<QFrame*>()) {
            if (frame->metaObject() == &QFrame::staticMetaObject) panels << frame;
        }
        QCOMPARE(panels.size(), 5);
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            // Only the dialog's direct children are measured. The panels themselves are skipped.
            if (control->parentWidget() != &dialog || panels.contains(qobject_cast<QFrame*>(control))) continue;
            QString caption;
            QSize need;
            if (auto* label = qobject_cast<QLabel*>(control)) {
                caption = label->text();
                need = label->sizeHint();
            } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
                caption = box->text();
                need = box->sizeHint();
            } else if (auto* button = qobject_cast<QPushButton*>(control)) {
                // The direction button gets its letter later, so "V" is set here to have a caption
                // to measure.
                if (button->objectName() == "txtDirection") button->setText("V");  // its letter comes later
                caption = button->text();
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = caption;
                const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                // The space needed is the text's size, with the mnemonic ampersand handled as Qt
                // draws it, plus the button's own margins: its size minus the contents rectangle
                // the style gives.
                need = button->fontMetrics().size(Qt::TextShowMnemonic, caption) + (button->size() - room.size());
            } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                // For text boxes only the height is checked. They have no caption whose width
                // matters.
                caption = "a text box";
                need = QSize(0, edit->sizeHint().height());
            }
            // Controls of other kinds leave the caption empty and are skipped, and so are those
            // with empty text.
            if (caption.isEmpty()) continue;
            QVERIFY2(need.width() <= control->width() && need.height() <= control->height(),
                     qPrintable(caption + QString(" needs %1 x %2, has %3 x %4")
                                              .arg(need.width()).arg(need.height())
                                              .arg(control->width()).arg(control->height())));
            QVERIFY2(inside.contains(control->geometry()), qPrintable(caption));
            // A control whose top-left corner lies in a panel must lie wholly in it.
            for (QFrame* panel : panels) {
                if (panel->geometry().contains(control->geometry().topLeft())) {
                    QVERIFY2(panel->geometry().contains(control->geometry()), qPrintable(caption + " leaves its frame"));
                }
            }
        }
    }

    void theDialogAndTheMenuAreTranslatedWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QString("de");
        QTest::newRow("French") << QString("fr");
    }
    void theDialogAndTheMenuAreTranslatedWhole() {
        QFETCH(QString, language);
        QTemporaryDir dir;
        WriteSkin(dir.path(), "1");
        // What each shows, built in English and then in the language.
        auto texts = [&dir] {
            PreferencesDialog dialog;
            dialog.button("cmdAdd");  // builds it
            QStringList shown = testing::ReadableTexts(&dialog);
            RecordingPlatform platform(dir.path().toStdString());
            PreferencesDialog preferences;
            LauncherWidgetFactory views(preferences);
            LauncherProgram program(platform, views, preferences);
            preferences.attach(program.preferences());
            // A failed start returns a marker list, so the comparison below fails visibly instead
            // of comparing empty lists.
            if (!program.start()) return QStringList{"no launcher"};
            std::vector<MenuItem> items = program.menuItems();
            // Children are appended to the same vector while it is walked by index. The size is
            // read on every pass, so the appended entries are visited too, and an index stays
            // valid when push_back reallocates.
            for (std::size_t n = 0; n < items.size(); ++n) {
                for (const MenuItem& child : items[n].children) items.push_back(child);
                if (!items[n].separator) shown << QString::fromStdString(items[n].caption);
            }
            // Opening the preferences through the program is what makes the dialog's title
            // available to read.
            program.preferences().open();
            shown << preferences.windowTitle();
            return shown;
        };
        const QStringList english = texts();
        QVERIFY(english.contains("Edit sample.qs in skin editor.."));
        QVERIFY(english.contains("&Add additional launcher"));
        testing::InLanguage inLanguage(language);
        QCOMPARE(inLanguage.taken(), language);
        // "skins/" names a folder, in every language.
        QCOMPARE(testing::Untranslated(english, texts(), language), QStringList({"skins/", "skins/"}));
    }

    void thePopupMenusCaptionsShowWholeAtALargeFont() {
        const QFont before = QApplication::font();
        QFont large = before;
        large.setPointSizeF(20);
        QApplication::setFont(large);
        RecordingPlatform platform(QDir::tempPath().toStdString());
        // The tree holds 4 top entries, 2 checkable entries under dock and 2 entries plus a
        // separator under setup. That makes 8 entries that are not separators, which looked must
        // reach.
        MenuItem setup = MenuEntry("mnuedit", kMenuSetup);
        setup.children = {MenuEntry("mnusetup", kMenuPreferences), MenuSeparator(),
                          MenuEntry("mnuskineditor", "Edit sample.qs in skin editor..", false)};
        MenuItem dock = MenuEntry("mnudock", kMenuDock);
        dock.children = {MenuCheckEntry("mnudocking", kMenuDockable, true), MenuCheckEntry("mnualwaysontop", kMenuAlwaysOnTop, false)};
        QStringList cut;
        int looked = 0;
        // The callback gets the popup as it opens. It gathers the top menu and its direct submenus
        // and closes the top menu, so the popup call can return.
        ModalWatch watch([&](QWidget* popup) {
            auto* menu = qobject_cast<QMenu*>(popup);
            if (!menu) return;
            QList<QMenu*> menus{menu};
            for (QAction* action : menu->actions()) {
                if (action->menu()) menus << action->menu();
            }
            for (QMenu* each : menus) {
                for (QAction* action : each->actions()) {
                    if (action->isSeparator()) continue;
                    ++looked;
                    const int need = each->fontMetrics().horizontalAdvance(action->text());
                    // Submenus that are not open have no real size yet, so their size hint stands
                    // in.
                    const QSize shown = each->isVisible() ? each->size() : each->sizeHint();
                    // An entry's room is its rectangle clipped to the menu's size. A cut-off entry
                    // is recorded by its text.
                    const QRect room = each->actionGeometry(action) & QRect(QPoint(0, 0), shown);
                    if (room.width() < need || room.height() < each->fontMetrics().height()) cut << action->text();
                }
            }
            menu->close();
        });
        platform.popupMenu({dock, setup, MenuEntry("mnuabout", kMenuAbout), MenuEntry("mnuclose", kMenuQuit)});
        // The font is restored before the checks, because a failing QCOMPARE returns at once.
        QApplication::setFont(before);
        QCOMPARE(looked, 8);
        QCOMPARE(cut, QStringList());
    }

    // The preferences opened from the popup menu and closed, again and again, as a user does:
    // nothing is left behind, neither objects nor new pictures in the style's cache (Fusion
    // cached the arrow of a highlighted submenu entry under a new key at each paint).
    void thePreferencesOpenFromTheMenuAndCloseAgainAndAgainLeavingNothingBehind() {
        // The program is started with no view of its own made here. views builds the windows and
        // preferences is the dialog the program opens.
        QTemporaryDir dir;
        WriteSkin(dir.path(), "1");
        RecordingPlatform platform(dir.path().toStdString());
        PreferencesDialog preferences;
        LauncherWidgetFactory views(preferences);
        LauncherProgram program(platform, views, preferences);
        preferences.attach(program.preferences());
        QVERIFY(program.start());
        // At each key, the current popup is repainted first, so each highlighted entry is drawn
        // before the next key moves on.
        ModalWatch watch([](QWidget*) {
            // Setup.. > Preferences.., each menu drawn as it stands, its entry highlighted.
            for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}) {
                QWidget* menu = QApplication::activePopupWidget();
                menu->repaint();
                QTest::keyClick(menu, key);
            }
        });
        // The count covers the application's children plus every parentless top-level widget and
        // its descendants.
        auto objects = [] {
            qsizetype count = qApp->findChildren<QObject*>().size();
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (!window->parent()) count += 1 + window->findChildren<QObject*>().size();
            }
            return count;
        };
        qsizetype objectsBefore = 0;
        qsizetype keysBefore = 0;
        // The first 10 rounds let the dialog be built and every picture be cached. Round 10 takes
        // the baseline, and rounds 11 to 30 must match it exactly.
        for (int round = 1; round <= 30; ++round) {
            program.openPopupMenu();
            QVERIFY(preferences.isVisible());
            preferences.button("cmdCancel")->click();
            QVERIFY(!preferences.isVisible());
            if (round == 10) {  // by now the dialog is built and every picture drawn once
                objectsBefore = objects();
                keysBefore = g_pixmapCacheKeys.size();
            } else if (round > 10) {
                QCOMPARE(objects(), objectsBefore);
                QCOMPARE(g_pixmapCacheKeys.size(), keysBefore);
            }
        }
        // A nonzero count shows the insert override is actually reached, so equal counts are not
        // simply zero against zero.
        QVERIFY(keysBefore > 0);  // the keys are seen at all
    }

    void everyTextOfThePreferencesDialogIsReadableInALightAndADarkTheme() {
        const QPalette before = QApplication::palette();
        // Both the style's light palette and the dark one are tried, each on a new dialog.
        for (const QPalette& theme : {QApplication::style()->standardPalette(), testing::DarkPalette()}) {
            QApplication::setPalette(theme);
            PreferencesDialog dialog;
            // The direction text and a marked field are set, so their colours are included in the
            // contrast check.
            dialog.setDirection("H");
            dialog.setMarked(PreferenceField::txtLip, true);
            const std::vector<testing::TextContrast> texts = testing::TextContrasts(&dialog);
            QVERIFY(texts.size() > 20);
            for (const auto& [what, ratio] : texts) {
                // Every text must reach a contrast of 4.5 to 1 against its background.
                QVERIFY2(ratio >= 4.5, qPrintable(what + QString(": %1 : 1").arg(ratio)));
            }
        }
        QApplication::setPalette(before);
    }

    void theDialogMarksTogglesAndKeepsChecksTwoWay() {
        PreferencesDialog dialog;
        RecordingPlatform platform(QDir::tempPath().toStdString());
        IdleHost host;
        Preferences logic(platform, dialog, host);
        dialog.attach(logic);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QLineEdit* lip = dialog.field(PreferenceField::txtLip);
        // The normal Base colour is saved, so the check after typing can compare against it.
        const QColor normal = lip->palette().color(QPalette::Base);
        dialog.setMarked(PreferenceField::txtLip, true);
        // A marked field shows the background colour (255, 192, 192). Typing in the field clears
        // the mark.
        QCOMPARE(lip->palette().color(QPalette::Base), QColor(255, 192, 192));
        QTest::keyClicks(lip, "7");
        QCOMPARE(lip->palette().color(QPalette::Base), normal);

        // A click switches between H and V. An empty direction stays empty when clicked.
        dialog.setDirection("H");
        QTest::mouseClick(dialog.directionButton(), Qt::LeftButton);
        QCOMPARE(dialog.direction(), std::string("V"));
        QTest::mouseClick(dialog.directionButton(), Qt::LeftButton);
        QCOMPARE(dialog.direction(), std::string("H"));
        dialog.setDirection("");
        QTest::mouseClick(dialog.directionButton(), Qt::LeftButton);
        QCOMPARE(dialog.direction(), std::string(""));

        QCheckBox* slideIn = dialog.checkBox(PreferenceCheck::chkSlideIn);
        // Grayed can only be set from code. Clicks from there go to checked, then unchecked, then
        // checked again, and never back to grayed.
        dialog.setCheck(PreferenceCheck::chkSlideIn, CheckState::grayed);
        QCOMPARE(dialog.check(PreferenceCheck::chkSlideIn), CheckState::grayed);
        for (CheckState expected : {CheckState::checked, CheckState::unchecked, CheckState::checked}) {
            // The click lands 5 pixels from the left at half height, on the check indicator.
            QTest::mouseClick(slideIn, Qt::LeftButton, {}, QPoint(5, slideIn->height() / 2));
            QCOMPARE(dialog.check(PreferenceCheck::chkSlideIn), expected);
        }
    }

    void aSkinNameThatIsNoTextComesBackAsItsBytesUntilEdited() {
        PreferencesDialog dialog;
        const std::string latin1 = "caf\xe9.qs";
        // The bytes are not valid UTF-8. The dialog hands them back unchanged until the user edits
        // the field; after that the field's own text is read.
        dialog.setText(PreferenceField::txtSkin1, latin1);
        QCOMPARE(dialog.text(PreferenceField::txtSkin1), latin1);
        dialog.field(PreferenceField::txtSkin1)->setText("other.qs");
        QCOMPARE(dialog.text(PreferenceField::txtSkin1), std::string("other.qs"));
    }

    void anOpenPreferencesDialogBelongsToTheWindowThatReplacedItsOwner() {
        PreferencesDialog dialog;
        LauncherWidgetFactory views(dialog);
        // The dialog owns nothing at this point. It follows whichever view the factory made last.
        std::unique_ptr<LauncherView> first = views.createLauncherView();
        first->SetOnTop();
        first->showWindow();
        dialog.showDialog();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The open dialog stands in its owner's topmost layer.
        QVERIFY(dialog.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));  // its owner's layer

        // A reloaded skin or a saved change: a new window, then the old one goes.
        std::unique_ptr<LauncherView> second = views.createLauncherView();
        second->SetOnTop();
        second->showWindow();
        // The first view is destroyed after the second appears. The dialog's layer must then
        // follow the second view both ways.
        first.reset();
        second->SetNotOnTop();
        QVERIFY(!dialog.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        second->SetOnTop();
        QVERIFY(dialog.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void theBrowseDialogWaitsOnThePreferencesDialogAlone() {
        QtLauncher launcher;
        auto& [dir, platform, menu, view, window] = launcher;
        QVERIFY(window.load());
        view.showWindow();
        PreferencesDialog dialog;
        IdleHost host;
        Preferences logic(platform, dialog, host);
        dialog.attach(logic);
        logic.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // The counters record how often each window is blocked by a modal dialog.
        BlockCounter launcherBlocks(view), dialogBlocks(dialog);
        SeenDialog seen;
        {
            // The watch is scoped, so it stops at the closing brace. It records the dialog it sees
            // and presses Escape to close it.
            ModalWatch watch(SeeThenPress(seen, Qt::Key_Escape));
            QTest::mouseClick(dialog.button("cmdBrowse1"), Qt::LeftButton);
        }
        // The file dialog is a child of the preferences and window-modal. Only the preferences
        // window is blocked, and the launcher stays usable.
        QCOMPARE(seen.className, QString("QFileDialog"));
        QCOMPARE(seen.parent.data(), &dialog);
        QCOMPARE(seen.modality, Qt::WindowModal);
        QCOMPARE(dialogBlocks.blocked, 1);
        QCOMPARE(launcherBlocks.blocked, 0);
        // After the file dialog closes, keyboard focus returns to the preferences window.
        TRY_COMPARE(QApplication::activeWindow(), &dialog);
    }

    void aWaylandSessionRunsOnXWaylandUnlessThePlatformWasChosen() {
        const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        // The scope guard puts both variables back on every exit, including a failed check. An
        // unset WAYLAND_DISPLAY is unset again, not set to empty.
        const auto restore = qScopeGuard([&] {
            qputenv("QT_QPA_PLATFORM", chosen);
            if (wayland.isNull()) qunsetenv("WAYLAND_DISPLAY"); else qputenv("WAYLAND_DISPLAY", wayland);
        });
        // No compositor answers at this socket, so a dock has no layer-shell either.
        qputenv("WAYLAND_DISPLAY", "quorvanta-no-such-compositor");
        // With no platform chosen, the choice is xcb whether or not the program docks. An explicit
        // wayland choice is kept.
        for (bool dock : {false, true}) {
            qunsetenv("QT_QPA_PLATFORM");
            ChooseDisplayPlatform(dock);
            QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));
            qputenv("QT_QPA_PLATFORM", "wayland");
            ChooseDisplayPlatform(dock);
            QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));
        }
    }

    void theShapeOfALargeSkinCutsOutExactlyTheKeyColour() {
        QImage image(300, 200, QImage::Format_RGB32);
        // The whole image is the key colour except a 100 x 100 square at (100, 50).
        image.fill(qRgb(255, 0, 255));
        for (int y = 50; y < 150; ++y) {
            // The square differs from the key by one in blue only.
            for (int x = 100; x < 200; ++x) image.setPixel(x, y, qRgb(255, 0, 254));  // one step off the key
        }
        // Only exact matches of the key are cut out, so a colour one step off stays in. The region
        // is the single square QRect(100, 50, 100, 100).
        const QRegion region = RegionWithoutColour(image, kKeyColour);
        QCOMPARE(region.boundingRect(), QRect(100, 50, 100, 100));
        QCOMPARE(region.rectCount(), 1);
    }
};

}  // namespace quorvanta

// QTEST_MAIN creates the application and runs every private slot as a test. The generated moc file
// must be included here because a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(quorvanta::LauncherWidgetTest)
#include "launcher_widget_test.moc"
