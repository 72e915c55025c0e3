// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's main window on the offscreen platform: caption, menus, controls and their states.
#include "editor_window.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QDropEvent>
#include <QMimeData>
#include <QtTest>

#include "editor_constants.h"
#include "qt_platform.h"
#include "skin_description.h"
#include "skin_editor.h"
#include "text_conversions.h"
#include "contrast.h"
#include "translated_texts.h"
#include "try_wait.h"

namespace quorvanta {

// Stands in for the platform's dialogs so tests run without user input: open dialogs are counted
// and their last request kept, save dialogs and open dialogs return whatever answer the test
// preset, and message boxes are collected instead of shown.
class ScriptedPlatform : public QtPlatform {
public:
    // The name given here is the one the window captions end with, as the title checks below
    // expect.
    ScriptedPlatform() : QtPlatform("Quorvanta Skin Editor") {}
    // Each call counts and records the request, so a test can check both that a dialog was opened
    // and which file filters it offered.
    std::optional<FileDialogAnswer> openFileDialog(const FileDialogRequest& request) override {
        ++dialogs;
        lastRequest = request;
        return answer;
    }
    std::optional<FileDialogAnswer> saveFileDialog(const FileDialogRequest&) override { return saveAnswer; }
    // Always discarding means New or Open never stops to ask about unsaved changes during a test.
    SaveChoice askToSaveChanges(const std::string&) override { return SaveChoice::discard; }
    void messageBox(const std::string& text) override { messages.push_back(text); }
    // Returned as is; left unset, the open dialog gives the caller no file, as the Ctrl+O check in
    // the about-box test relies on.
    std::optional<FileDialogAnswer> answer;
    std::optional<FileDialogAnswer> saveAnswer;
    FileDialogRequest lastRequest;
    int dialogs = 0;
    std::vector<std::string> messages;
};

// A picture to import, 64 x 100 unless told, written into folder; its path.
std::string WritePicture(const QString& folder, QSize size = QSize(64, 100)) {
    // RGB32 carries no alpha, unlike the PNG built in the checkerboard test, so this picture is
    // fully opaque.
    QImage face(size, QImage::Format_RGB32);
    face.fill(Qt::darkBlue);
    const QString path = folder + "/face.bmp";
    // The file name is fixed, so repeated calls with one folder overwrite the same file; on a
    // failed save the caller gets an empty path.
    return face.save(path, "BMP") ? path.toStdString() : std::string();
}

// An editor window on the screen, with its platform and its logic.
struct ShownEditor {
    // Shown at once so tests can wait for the window to be exposed before sending it mouse and key
    // events.
    ShownEditor() { window.show(); }
    // As the Import command does with the picture its dialog is answered with.
    void import(const std::string& path) {
        platform.answer = FileDialogAnswer{path, 0};
        window.action("loadbmp")->trigger();
    }
    // Declaration order matters: members are built top to bottom, and the editor takes the
    // platform while the window takes the editor. The tests' structured bindings also depend on
    // this order.
    ScriptedPlatform platform;
    SkinEditor editor{platform};
    EditorWindow window{editor};
};

// Where a control draws its text, in its parent's coordinates, and whether the text fits there.
struct TextPlace {
    QRect rect;
    // True when the room the text is given is at least as wide and as tall as the text's
    // single-line size.
    bool whole;
    QString measures;  // what was compared, for the failure's message
};

// Dispatches on the control's class to find the room its style gives the text. Any control that is
// not a label, check box, push button, line edit or group box gets an empty rect that counts as
// whole.
TextPlace PlaceOfText(QWidget* widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    QStyle* style = widget->style();
    // Sizes the text in the control's font, places it in the room by the alignment, and returns
    // the placed rect moved into the parent's coordinates so that rects from sibling controls can
    // be compared.
    auto fitting = [&](const QString& text, QRect room, Qt::Alignment alignment) {
        const QSize size = metrics.size(Qt::TextSingleLine, text);
        const QRect drawn = QStyle::alignedRect(widget->layoutDirection(), alignment, size, room);
        QString measures;
        QDebug(&measures) << text << "needs" << size << "in" << room;
        return TextPlace{drawn.translated(widget->pos()),
                         room.width() >= size.width() && room.height() >= size.height(), measures};
    };
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A label is measured in its contents rect with its own alignment, so a right- or
        // centre-aligned label is placed where it actually draws.
        return fitting(label->text(), label->contentsRect(), label->alignment());
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        // The check box's text room comes from the style's contents sub-element, which leaves out
        // the indicator box; the text is then taken as left-aligned in it.
        return fitting(box->text(), style->subElementRect(QStyle::SE_CheckBoxContents, &option, box),
                       Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // A push button's caption is centred in the style's contents rect, so a caption too wide
        // for the button fails the width check.
        return fitting(button->text(), style->subElementRect(QStyle::SE_PushButtonContents, &option, button),
                       Qt::AlignCenter);
    }
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        // The room is the style's contents rect narrowed by one pixel at the top and at the
        // bottom, so the probe must fit with that margin.
        const QRect room =
            style->subElementRect(QStyle::SE_LineEditContents, &option, field).adjusted(0, 1, 0, -1);
        // The field's own text may be empty, so a probe string is measured instead: a wide
        // capital, letters with descenders and a bar that reaches the font's full height.
        return fitting("Wjg|", room, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect room =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        // The style measures the title in a face of its own (bold, in some): its place must fit the frame.
        return {room.translated(frame->pos()), frame->rect().contains(room), "the title"};
    }
    // An empty QRect intersects no other rect, so controls without text never take part in the
    // overlap check.
    return {QRect(), true, {}};  // no text
}

// Every text of the window and of each box below it shows whole, inside its frame, clear of
// the other texts.
void CheckTextsShowWhole(QWidget* parent, const QString& where) {
    // Only direct children are gathered, because nested group boxes are checked by recursion
    // further down. Separate windows such as the about box, hidden controls and the menu bar are
    // left out.
    QList<QWidget*> controls;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->isHidden() && !qobject_cast<QMenuBar*>(child)) controls << child;
    }
    QRect room = parent->rect();
    if (auto* frame = qobject_cast<QGroupBox*>(parent))
        room.setTop(PlaceOfText(frame).rect.bottom() + 1 - frame->y());
    for (QWidget* control : controls) {
        const QString what = where + ": " + control->metaObject()->className() + " " + control->objectName() +
                             " at " + QString::number(control->x()) + "," + QString::number(control->y());
        const TextPlace text = PlaceOfText(control);
        QVERIFY2(text.whole, qPrintable(what + " is cut: " + text.measures));
        // Each control's whole geometry must lie inside the parent, or inside a group box's area
        // below its title.
        QVERIFY2(room.contains(control->geometry()), qPrintable(what + " runs past its frame"));
        for (QWidget* other : controls) {
            // The browse button lies over the end of the path field by design.
            if (other == control || qobject_cast<QPushButton*>(other) || qobject_cast<QPushButton*>(control))
                continue;
            // Each pair is tested from both sides, once with each control as the outer loop's, so
            // the same overlap fails twice under two different names.
            QVERIFY2(!text.rect.intersects(PlaceOfText(other).rect),
                     qPrintable(what + " overlaps another text"));
        }
        // A group box's own children are checked against the box's area, and the same label is
        // passed down so a failure still names the font and the window.
        if (qobject_cast<QGroupBox*>(control)) CheckTextsShowWhole(control, where);
    }
}

// Each private slot is run by QtTest as a separate test case. Most cases build their own platform,
// editor and window, so state does not carry over from one case to the next.
class EditorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithItsCaptionMenusAndControls() {
        ScriptedPlatform platform;
        SkinEditor editor(platform);
        EditorWindow window(editor);
        // Qt shows the [*] placeholder as an asterisk only while the window is marked modified,
        // and removes it otherwise.
        QCOMPARE(window.windowTitle(), QString::fromUtf8("Untitled[*] \u2014 Quorvanta Skin Editor"));
        QVERIFY(!window.isWindowModified());
        // Both sides divide by 15: 5000 / 15 = 333.3 truncates to 333, and 4800 / 15 = 320.
        QCOMPARE(window.size(), QSize(333, 320));  // 5000 x 4800 twips
        QStringList menus;
        for (QAction* menu : window.menuBar()->actions()) menus << menu->text();
        // The ampersands mark the keyboard mnemonics of the menu titles.
        QCOMPARE(menus, QStringList({"&File", "&Edit", "&View", "&Skin", "&Help"}));
        QCOMPARE(window.action("mnuopen")->shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(window.action("mnusave")->shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(window.action("loadbmp")->shortcut(), QKeySequence("Ctrl+I"));
        QCOMPARE(window.action("mnuabout")->shortcut(), QKeySequence("Ctrl+A"));
        QCOMPARE(window.action("mnuhelp")->shortcut(), QKeySequence("Ctrl+H"));
        QVERIFY(!window.action("mnusave")->isEnabled());
        QVERIFY(!window.action("mnusaveas")->isEnabled());
        QVERIFY(window.action("mnuimportv3")->isEnabled());
        QVERIFY(window.skinPicture()->isHidden());
        QVERIFY(window.hint()->isHidden());
        QCOMPARE(window.total()->text(), QString("0"));
        QCOMPARE(window.panel()->title(), QString("Hotspot info"));
        // The panel's place is mapped into the central widget, so the expected rect does not
        // depend on the height of the menu bar.
        QCOMPARE(QRect(window.panel()->mapTo(window.centralWidget(), QPoint()), window.panel()->size()),
                 QRect(8, 144, 313, 129));
        QVERIFY(!window.panel()->isEnabled());
        QCOMPARE(window.pathCaption()->text(), QString("File path:"));
        QCOMPARE(window.quitBox()->text(), QString("Quit Quorvanta on launch"));
        // With no picture loaded there are no hotspots, so the first slot stays hidden.
        QVERIFY(window.slot(1)->isHidden());
    }

    void theAboutBoxBlocksTheWindowUntilItIsClicked() {
        ShownEditor shown;
        auto& [platform, editor, window] = shown;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The window must be exposed and active first, or the modality and focus checks below
        // would not show whether the box takes input away from it.
        window.action("mnuabout")->trigger();
        AboutBox* box = window.aboutBox();
        QVERIFY(box->isVisible());
        QVERIFY(box->isWindow());
        QCOMPARE(box->windowHandle()->transientParent(), window.windowHandle());  // stays above it
        QCOMPARE(QApplication::activeModalWidget(), box);  // the window takes no input meanwhile
        QVERIFY(box->width() >= 270);                      // 4050 x 2205 twips, wider as its lines need
        QCOMPARE(box->height(), 147);
        QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::white));
        QStringList texts;
        for (QLabel* label : box->findChildren<QLabel*>()) texts << label->text();
        QVERIFY(texts.contains("Skin editor to be used with Quorvanta 2.0"));
        QVERIFY(texts.contains("See \"About\" in Quorvanta itself for full credits and information"));
        const QImage logo = LogoImage();
        QCOMPARE(logo.size(), QSize(120, 65));
        QVERIFY(logo.isGrayscale());
        QLabel* line = box->findChildren<QLabel*>().last();
        // The click lands in the middle of the last label, showing that a click on a child label
        // closes the box as well as a click on its background.
        QTest::mouseClick(box, Qt::LeftButton, {}, line->geometry().center());  // on a label, too
        QVERIFY(!box->isVisible());
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {  // the keys of a dialog's button close it too
            window.action("mnuabout")->trigger();
            QVERIFY(box->isVisible());
            QTest::keyClick(box, key);
            QVERIFY(!box->isVisible());
        }
        // Ctrl+O reaching the window and opening exactly one dialog shows that the window takes
        // input again once the box is closed. No answer is set, so the dialog returns no file.
        QTest::keyClick(window.windowHandle(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(platform.dialogs, 1);
        // The keyboard is the window's again, and the arrow keys go where they went before.
        TRY_COMPARE(QApplication::activeWindow(), &window);
        QVERIFY(window.canvas()->hasFocus());
    }

    void everyTextShowsWholeInAnyFont_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QString("de");
        QTest::newRow("French") << QString("fr");
    }
    // Builds one window with no skin and one with an imported picture, a selected hotspot of the
    // network-connection kind and a hint showing. It then checks the footer and the about box of
    // both windows in every font on the list.
    void everyTextShowsWholeInAnyFont() {
        QFETCH(QString, language);
        testing::InLanguage inLanguage(language);
        // taken() must equal the requested language, so a translation that failed to load cannot
        // pass silently as English; for English both are empty.
        QCOMPARE(inLanguage.taken(), language);
        QTemporaryDir dir;
        ScriptedPlatform platform;
        SkinEditor empty(platform), loaded(platform);
        EditorWindow emptyWindow(empty), loadedWindow(loaded);
        emptyWindow.show();
        loadedWindow.show();
        platform.answer = FileDialogAnswer{WritePicture(dir.path()), 0};
        loadedWindow.run("loadbmp");
        // Pressing at (30, 40) on the picture adds a hotspot, and pressing the first slot selects
        // it, so the panel shows a hotspot's fields.
        loadedWindow.skinEvent(QEvent::MouseButtonPress, kLeftButton, QPointF(30, 40));
        loadedWindow.slotEvent(1, QEvent::MouseButtonPress, kLeftButton, QPointF(2, 2));
        loadedWindow.run("mnulaunchdun");                                // the longest caption of the path
        loadedWindow.slotEvent(1, QEvent::MouseMove, 0, QPointF(2, 2));  // the longer hint
        QCOMPARE(loadedWindow.pathCaption()->text(), Translated(kCaptionConnection));
        QCOMPARE(loadedWindow.hint()->text(), Translated(kHintDrag));
        // Two digits are set so the counter is measured wider than its real value of 1.
        loadedWindow.total()->setText("40");

        // Every family of the machine at the design's size, and the desktop's family larger; in
        // the other languages the desktop's family at the design's size and larger.
        QList<QFont> fonts;
        for (const QString& family : QFontDatabase::families()) {
            QFont font(family);
            font.setPointSizeF(8.25);
            // The full list of font families is used only for English; the other languages run
            // with the desktop family alone, keeping those rows short.
            if (language.isEmpty()) fonts << font;
        }
        // The desktop family is tried from 6 to 24 points, including 8.25, the size used for all
        // the families above.
        for (qreal size : {6.0, 8.25, 11.0, 16.0, 24.0}) {
            QFont font = QApplication::font();
            font.setPointSizeF(size);
            fonts << font;
        }
        for (const QFont& font : fonts) {
            for (EditorWindow* window : {&emptyWindow, &loadedWindow}) {
                // The font is set on the whole window and inherited by its children, the about box
                // included, before the texts are measured.
                window->setFont(font);
                const QString where = font.family() + " " + QString::number(font.pointSizeF()) +
                                      (window == &emptyWindow ? " empty" : " with a skin");
                CheckTextsShowWhole(window->footer(), where);
                CheckTextsShowWhole(window->aboutBox(), where + ", about box");
                // The footer must also stay inside the central widget, so a larger font cannot
                // push the panel off the window.
                QVERIFY2(window->centralWidget()->rect().contains(window->footer()->geometry()), qPrintable(where));
            }
        }
    }

    void everyTextIsTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QString("de");
        QTest::newRow("French") << QString("fr");
    }
    // Collects every readable text in English, then again with the language loaded, and expects
    // none of the English texts to be left untranslated.
    void everyTextIsTranslated() {
        QFETCH(QString, language);
        QTemporaryDir dir;
        const std::string picture = WritePicture(dir.path());
        // The window empty, then with a hotspot of each kind selected, and the about box.
        auto texts = [&picture] {
            ShownEditor shown;
            auto& [platform, editor, window] = shown;
            window.render();
            QStringList all = testing::ReadableTexts(&window) << window.windowTitle();
            shown.import(picture);
            QTest::mouseClick(window.skinPicture(), Qt::LeftButton, {}, QPoint(30, 40));
            QTest::mouseMove(window.skinPicture(), QPoint(10, 10));
            // Each hotspot kind changes the footer's captions, so the footer's texts are collected
            // once for each kind.
            for (const char* kind : {"mnulaunchfile", "mnuopenfolder", "mnulaunchurl", "mnulaunchdun"}) {
                window.run(kind);
                all << testing::ReadableTexts(window.footer());
            }
            // Menu captions come from the editor's menu models and not from widgets, so they are
            // added directly.
            for (const std::vector<MenuItem>& menu : {editor.skinMenu(), editor.hotspotMenu()}) {
                for (const MenuItem& item : menu) all << QString::fromStdString(item.caption);
            }
            all << testing::ReadableTexts(window.aboutBox());
            return all;
        };
        const QStringList english = texts();
        // These two checks make sure the collection reached a menu item and a panel caption, so
        // the comparison below has something to compare.
        QVERIFY(english.contains("Import &pre-1.0 skin.."));
        QVERIFY(english.contains("Network connection:"));
        testing::InLanguage inLanguage(language);
        QCOMPARE(inLanguage.taken(), language);
        QCOMPARE(testing::Untranslated(english, texts(), language), QStringList());
    }

    void everyTextIsReadableInALightAndADarkTheme() {
        QTemporaryDir dir;
        // The application palette is global, so the earlier one is saved here and restored at the
        // end for the cases that run afterwards.
        const QPalette before = QApplication::palette();
        // One window is built per palette, so every widget is created under the theme it is
        // checked in.
        for (const QPalette& theme : {QApplication::style()->standardPalette(), testing::DarkPalette()}) {
            QApplication::setPalette(theme);
            ShownEditor shown;
            auto& [platform, editor, window] = shown;
            shown.import(WritePicture(dir.path()));
            QTest::mouseClick(window.skinPicture(), Qt::LeftButton, {}, QPoint(30, 40));  // the panel, its target marked
            QTest::mouseMove(window.skinPicture(), QPoint(10, 10));  // the hint
            window.action("mnuabout")->trigger();
            // The about box is a separate window and not among the window's descendants, so it is
            // checked on its own.
            for (QWidget* part : {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.aboutBox())}) {
                const std::vector<testing::TextContrast> texts = testing::TextContrasts(part);
                // An empty list would let the loop pass without checking anything.
                QVERIFY(!texts.empty());
                for (const auto& [what, ratio] : texts) {
                    QVERIFY2(ratio >= 4.5, qPrintable(what + QString(": %1 : 1").arg(ratio)));
                }
            }
            // The about box opened above is closed here before the next theme is tried.
            editor.aboutClicked();
        }
        QApplication::setPalette(before);
    }

    void aPictureWithAlphaImportsAndShowsOverACheckerboard() {
        QTemporaryDir dir;
        ShownEditor shown;
        auto& [platform, editor, window] = shown;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Transparent on the left, opaque red on the right.
        QImage face(40, 20, QImage::Format_ARGB32);
        face.fill(qRgba(0, 0, 0, 0));
        for (int y = 0; y < 20; ++y) {
            for (int x = 20; x < 40; ++x) face.setPixel(x, y, qRgba(200, 30, 30, 255));
        }
        const QString path = dir.path() + "/face.png";
        QVERIFY(face.save(path, "PNG"));
        platform.answer = FileDialogAnswer{path.toStdString(), 0};
        window.action("loadbmp")->trigger();
        bool offersPng = false;
        // The import dialog's filters must include PNG, since the picture saved above is a PNG.
        for (const FileFilter& filter : platform.lastRequest.filters) {
            offersPng = offersPng || filter.description.find("*.png") != std::string::npos;
        }
        QVERIFY(offersPng);
        QVERIFY(platform.messages.empty());
        // The picture control is 4 pixels larger than the 40 x 20 picture, with the picture
        // starting at (2, 2); the sample points below add that offset.
        QCOMPARE(window.skinPicture()->size(), QSize(44, 24));
        const QImage drawn = window.skinPicture()->grab().toImage();
        const QRgb light = qRgb(204, 204, 204), dark = qRgb(153, 153, 153);
        // Both samples lie in the transparent half, 8 pixels apart along x, and are expected to
        // show the two different checker shades.
        QCOMPARE(drawn.pixel(2 + 1, 2 + 1), light);
        QCOMPARE(drawn.pixel(2 + 9, 2 + 1), dark);
        // (30, 10) lies in the opaque half, whose red is drawn unchanged over the checkerboard.
        QCOMPARE(drawn.pixel(2 + 30, 2 + 10), qRgb(200, 30, 30));
    }

    // Adds, grows, retypes and deletes hotspots, undoes and redoes every step, and checks that the
    // file saved before and after the round trip is byte for byte the same.
    void everyChangeToTheHotspotsUndoesAndRedoesToTheSameFile() {
        QTemporaryDir dir;
        ShownEditor shown;
        auto& [platform, editor, window] = shown;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        shown.import(WritePicture(dir.path()));
        QVERIFY(!window.action("mnuundo")->isEnabled());  // an import starts the document
        // Holds each content the editor reached; step() requires a change at every recorded
        // action, so an action that leaves the content unchanged fails with its name.
        std::vector<SkinEditor::Content> texts{editor.content()};
        auto step = [&](const char* what) {
            QVERIFY2(editor.content() != texts.back(), what);
            texts.push_back(editor.content());
        };
        QTest::mouseClick(window.skinPicture(), Qt::LeftButton, {}, QPoint(30, 40));
        step("added");
        // The empty target is shown in the path field itself, as placeholder text over a reddish
        // base.
        QCOMPARE(window.pathField()->placeholderText(), QString(kNoTarget));  // marked where it is typed
        QCOMPARE(window.pathField()->palette().color(QPalette::Base), QColor(255, 228, 228));
        QTest::keyClick(window.canvas(), Qt::Key_Right, Qt::ShiftModifier);
        step("grown");
        QTest::mouseClick(window.skinPicture(), Qt::LeftButton, {}, QPoint(50, 80));
        step("another added");
        QTest::mouseClick(window.slot(1), Qt::LeftButton, {}, QPoint(5, 5));  // selects, changes nothing
        // The slot click added no entry: the four entries are the import and the three recorded
        // steps.
        QCOMPARE(int(texts.size()), 4);
        QVERIFY(window.slot(1)->selected() && !window.slot(2)->selected());
        window.action("mnuselectnext")->trigger();
        QVERIFY(!window.slot(1)->selected() && window.slot(2)->selected());
        window.action("mnuselectprevious")->trigger();
        QVERIFY(window.slot(1)->selected() && !window.slot(2)->selected());
        QTest::mouseMove(window.footer(), QPoint(100, window.panel()->y() + 5));
        window.tipField()->setFocus();
        QTest::keyClicks(window.tipField(), "Hi");
        step("tip typed");  // two keys, two steps
        texts.erase(texts.end() - 2);
        texts.push_back(editor.content());
        window.action("mnudelete")->trigger();
        step("the first deleted");
        QCOMPARE(window.slot(1)->isHidden(), true);

        // Only the first and last entries are compared after the round trip.
        const std::vector<SkinEditor::Content> done = texts;
        const int steps = window.undoStack()->count();
        // Each typed key is its own undo step, so "Hi" counts as two.
        QCOMPARE(steps, 6);  // added, grown, added, "H", "i", deleted
        window.canvas()->setFocus();
        // The shortcuts are tried once each from the canvas; the full undo and redo go through the
        // stack directly.
        QTest::keyClick(window.canvas(), Qt::Key_Z, Qt::ControlModifier);  // the keys, once each
        QCOMPARE(window.undoStack()->index(), steps - 1);
        QTest::keyClick(window.canvas(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window.undoStack()->index(), steps);
        for (int n = 0; n < steps; ++n) window.undoStack()->undo();
        QCOMPARE(editor.content(), done.front());
        QVERIFY(window.slot(1)->isHidden() && window.slot(2)->isHidden());
        for (int n = 0; n < steps; ++n) window.undoStack()->redo();
        QCOMPARE(editor.content(), done.back());
        // After the redo the first hotspot is deleted again, so its slot is hidden while the
        // second one shows.
        QVERIFY(window.slot(1)->isHidden() && !window.slot(2)->isHidden());

        // Saved before the round trip and after it: the same bytes.
        const QString path = dir.path() + "/made.qs";
        platform.saveAnswer = FileDialogAnswer{path.toStdString(), 0};
        window.action("mnusaveas")->trigger();
        auto bytes = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = bytes();
        QVERIFY(before.contains("[Hotspot 1]"));
        // Undoing everything after the save leaves the document modified, and redoing all of it
        // back to the saved step marks it clean again.
        for (int n = 0; n < steps; ++n) window.undoStack()->undo();
        QVERIFY(editor.modified());
        for (int n = 0; n < steps; ++n) window.undoStack()->redo();
        QVERIFY(!editor.modified());
        // Save writes to the path chosen by Save As above without asking again, so its bytes can
        // be compared with those written by Save As.
        window.action("mnusave")->trigger();
        QCOMPARE(bytes(), before);

        window.action("mnunew")->trigger();
        // New starts with an empty undo history, so the earlier steps cannot be undone into the
        // new document.
        QVERIFY(!window.action("mnuundo")->isEnabled());  // a new document has its own steps
    }

    // Runs the same draw, move and resize drags at four zooms and expects the same hotspot, in
    // picture pixels, each time.
    void hotspotsAreDrawnMovedAndResizedWithTheMouseAtAnyZoom() {
        QTemporaryDir dir;
        for (const double zoom : {1.0, 2.0, 1.5, 0.5}) {
            const QString where = "at zoom " + QString::number(zoom);
            ShownEditor shown;
            auto& [platform, editor, window] = shown;
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            shown.import(WritePicture(dir.path()));  // 64 x 100
            window.setZoom(zoom);
            // A picture pixel's middle on the picture control, and a distance in picture pixels.
            auto on = [&](double x, double y) { return QPoint(2 + int((x + 0.5) * zoom), 2 + int((y + 0.5) * zoom)); };
            // At zoom 0.5 the distances 6, 4, 10 and 6 become 3, 2, 5 and 3 screen pixels, which
            // scale back to the same picture pixels because they are even.
            auto by = [&](int x, int y) { return QPoint(int(x * zoom), int(y * zoom)); };
            // In the skin's canvas pixels, the picture's first pixel at (8, 10).
            auto rect = [&] {
                // The hotspot is read back from the editor's content, in canvas pixels, and each
                // field is truncated to an int.
                const EditorHotspotWrite spot = editor.content().hotspots.at(0);
                return QRect(int(spot.left), int(spot.top), int(spot.width), int(spot.height));
            };
            // Pressed at from on the widget, moved halfway and on by distance, released there. The
            // widget has the pointer throughout, at places of the canvas: it may move with them.
            auto drag = [&](QWidget* widget, QPoint from, QPoint distance) {
                const QPoint start = widget->mapTo(window.canvas(), from);
                auto at = [&](QPoint moved) { return widget->mapFrom(window.canvas(), start + moved); };
                QTest::mousePress(widget, Qt::LeftButton, {}, from);
                QTest::mouseMove(widget, at(distance / 2));
                QTest::mouseMove(widget, at(distance));
                QTest::mouseRelease(widget, Qt::LeftButton, {}, at(distance));
            };
            // Reduced to a half, a pixel of the screen shows two: the drags take even ones.
            drag(window.skinPicture(), on(10, 20), on(30, 60) - on(10, 20));
            // At zoom 1 the drag runs from picture pixel (10, 20) to (30, 60); inclusive, that is
            // 21 x 41, and with the first pixel at (8, 10) it starts at (18, 30).
            QVERIFY2(rect() == QRect(18, 30, 21, 41), qPrintable(where + ": drawn"));
            QVERIFY2(window.slot(1)->selected(), qPrintable(where));
            SlotWidget* mark = window.slot(1);
            drag(mark, mark->rect().center(), by(6, 4));
            // The move shifts the hotspot by (6, 4) picture pixels: (18, 30) becomes (24, 34), and
            // the size is kept.
            QVERIFY2(rect() == QRect(24, 34, 21, 41), qPrintable(where + ": moved"));
            drag(mark, mark->rect().bottomRight(), by(10, 6));
            // Dragging the bottom-right corner by (10, 6) grows the hotspot from 21 x 41 to 31 x
            // 47, and its top-left stays at (24, 34).
            QVERIFY2(rect() == QRect(24, 34, 31, 47), qPrintable(where + ": resized"));
            // The mark shows the hotspot's pixels at the zoom, from the picture's first pixel at (8, 10).
            const QPoint topLeft(8 + int(16 * zoom), 10 + int(24 * zoom));
            const QPoint beyond(8 + int((16 + 31) * zoom), 10 + int((24 + 47) * zoom));
            QCOMPARE(mark->geometry(), QRect(topLeft, beyond - QPoint(1, 1)));
            // Drawing, moving and resizing make three steps, whatever number of mouse moves each
            // drag sent.
            QCOMPARE(window.undoStack()->count(), 3);  // a drag is a step
        }
    }

    void aPictureLargerThanTheScreenOpensWithinItAndZooms() {
        QTemporaryDir dir;
        ShownEditor shown;
        auto& [platform, editor, window] = shown;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A 1600 x 1000 picture is larger than the offscreen screen's available area, so the
        // window must shrink the zoom for the whole picture to fit.
        shown.import(WritePicture(dir.path(), QSize(1600, 1000)));
        const QRect screen = window.screen()->availableGeometry();
        QVERIFY(window.width() <= screen.width() && window.height() <= screen.height());
        // The whole picture in view, smaller, and the panel below it.
        QVERIFY(window.zoom() < 1);
        QScrollArea* scroll = window.scrollArea();
        QVERIFY(!scroll->horizontalScrollBar()->isVisible() && !scroll->verticalScrollBar()->isVisible());
        QVERIFY(QRect(QPoint(), scroll->viewport()->size()).contains(window.skinPicture()->geometry()));
        QVERIFY(window.centralWidget()->rect().contains(window.footer()->geometry()));
        QVERIFY(window.footer()->rect().contains(window.panel()->geometry()));

        // At 100 % it scrolls.
        window.action("zoomactual")->trigger();
        QCOMPARE(window.zoom(), 1.0);
        // At zoom 1 the control is the picture plus the 2-pixel border on each side.
        QCOMPARE(window.skinPicture()->size(), QSize(1604, 1004));
        QVERIFY(scroll->horizontalScrollBar()->isVisible() && scroll->verticalScrollBar()->isVisible());
        // Ctrl and the wheel zoom in about the pointer: the picture's place under it stays.
        const QPoint pointer(200, 100);
        // The point under the pointer is expressed in picture twips, which do not depend on the
        // zoom, so it can be compared before and after the zoom changes.
        const QPointF before = window.pictureTwips(window.canvas()->mapFrom(scroll->viewport(), pointer));
        // An angle delta of 120 is one standard wheel notch; with Ctrl held it zooms instead of
        // scrolling.
        QWheelEvent wheel(pointer, scroll->viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll->viewport(), &wheel);
        // One notch takes the zoom from 1 to 1.5.
        QCOMPARE(window.zoom(), 1.5);
        const QPointF after = window.pictureTwips(window.canvas()->mapFrom(scroll->viewport(), pointer));
        // A difference of up to 15 twips in each axis is accepted.
        QVERIFY2(std::abs(after.x() - before.x()) <= 15 && std::abs(after.y() - before.y()) <= 15,
                 qPrintable(QString("%1,%2 then %3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));
        window.action("zoomout")->trigger();
        window.action("zoomout")->trigger();
        // Two zoom-out steps from 1.5 are expected to land on 2/3.
        QCOMPARE(window.zoom(), 2.0 / 3);

        // A new skin starts in the window a new editor has.
        window.action("mnunew")->trigger();
        // New brings back the 333 x 320 size the window starts with, even though the large picture
        // had enlarged the window.
        QCOMPARE(window.size(), QSize(333, 320));
    }

    void theFileMenuListsTheSkinsLastSavedAndOpensThem() {
        QTemporaryDir dir;
        ShownEditor shown;
        auto& [platform, editor, window] = shown;
        shown.import(WritePicture(dir.path()));
        QTest::mouseClick(window.skinPicture(), Qt::LeftButton, {}, QPoint(30, 40));
        // In a menu, & marks a mnemonic, so the recent entry must double it; in the title it shows
        // as itself.
        const QString saved = dir.path() + "/R&D.qs";  // an ampersand shows as itself
        platform.saveAnswer = FileDialogAnswer{saved.toStdString(), 0};
        window.action("mnusaveas")->trigger();
        window.action("mnunew")->trigger();
        window.listRecentSkins();
        const QList<QAction*> entries = window.recentMenu()->actions();
        QVERIFY(!entries.isEmpty());
        // Entries are numbered from 1 with a mnemonic on the number, followed by the full path
        // with its ampersands doubled.
        QCOMPARE(entries.front()->text(), "&1 " + QString(saved).replace("&", "&&"));
        entries.front()->trigger();
        QCOMPARE(window.windowTitle(), QString::fromUtf8("R&D.qs[*] \u2014 Quorvanta Skin Editor"));
        // Opening the recent entry restores the hotspot added before the save.
        QVERIFY(!window.slot(1)->isHidden());
    }

    void droppedFilesImportThePictureAndSetHotspotTargets() {
        QTemporaryDir dir;
        ShownEditor shown;
        auto& [platform, editor, window] = shown;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Sends a drag-enter and then a drop for one local file to the window, and reports success
        // only if both events were accepted.
        auto drop = [&](const QString& path, QPoint at) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path)});
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&window, &enter);
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&window, &dropped);
            return enter.isAccepted() && dropped.isAccepted();
        };
        // With no picture loaded, a picture dropped anywhere on the window is imported.
        QVERIFY(drop(QString::fromStdString(WritePicture(dir.path())), QPoint(100, 100)));  // anywhere: the picture
        QVERIFY(!window.skinPicture()->isHidden());
        const QString target = dir.path() + "/notes.txt";
        // Creates an empty file, so the dropped target names a file that exists.
        QFile(target).open(QIODevice::WriteOnly);
        const QPoint onPicture = window.skinPicture()->geometry().topLeft() + QPoint(30, 40);
        // The drop point is mapped from the central widget into the window, since the events are
        // sent to the window.
        QVERIFY(drop(target, window.centralWidget()->mapTo(&window, onPicture)));
        QVERIFY(!window.slot(1)->isHidden());  // a new hotspot there
        QCOMPARE(window.pathField()->text(), target);
        const QString folder = dir.path();
        const QPoint onSlot = window.slot(1)->geometry().center();
        // Dropping on an existing hotspot's mark replaces its target, and no second hotspot
        // appears.
        QVERIFY(drop(folder, window.centralWidget()->mapTo(&window, onSlot)));
        QCOMPARE(window.pathField()->text(), folder);  // the hotspot's target replaced
        QVERIFY(window.slot(2)->isHidden());
    }

    void importedPictureGetsHotspotsAndTheArrowKeysResizeThem() {
        QTemporaryDir dir;
        ShownEditor shown;
        auto& [platform, editor, window] = shown;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        shown.import(WritePicture(dir.path()));
        QVERIFY(!window.skinPicture()->isHidden());
        // The control starts at (6, 8), and its picture's first pixel, 2 pixels further in, is at
        // the canvas point (8, 10).
        QCOMPARE(window.skinPicture()->geometry(), QRect(6, 8, 68, 104));
        // The window's height follows the 104-pixel picture control plus the fixed parts above and
        // below it.
        QCOMPARE(window.size(), QSize(333, 104 + 82 + 133));
        // Import is disabled once a picture is loaded.
        QVERIFY(!window.action("loadbmp")->isEnabled());
        QVERIFY(window.action("mnusaveas")->isEnabled());
        QCOMPARE(window.skinPicture()->cursor().shape(), Qt::CrossCursor);

        QTest::mouseClick(window.skinPicture(), Qt::LeftButton, {}, QPoint(30, 40));
        QVERIFY(!window.slot(1)->isHidden());
        // A single click makes a 20 x 20 hotspot.
        QCOMPARE(window.slot(1)->size(), QSize(20, 20));
        QCOMPARE(window.total()->text(), QString("1"));
        QCOMPARE(window.slot(1)->cursor().shape(), Qt::SizeAllCursor);

        // With the panel disabled the window takes the arrow keys.
        QVERIFY(window.canvas()->hasFocus());
        // Shift with an arrow grows the hotspot by one pixel on that side, and Ctrl with an arrow
        // moves it by ten.
        QTest::keyClick(window.canvas(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(window.slot(1)->width(), 21);
        QTest::keyClick(window.canvas(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(window.slot(1)->size(), QSize(21, 21));
        const QPoint at = window.slot(1)->pos();
        QTest::keyClick(window.canvas(), Qt::Key_Right, Qt::ControlModifier);  // moved ten pixels
        QCOMPARE(window.slot(1)->geometry(), QRect(at + QPoint(10, 0), QSize(21, 21)));

        // Each mark covers on the picture exactly the pixels its hotspot takes in the launcher.
        QTest::mouseClick(window.skinPicture(), Qt::LeftButton, {}, QPoint(47, 71));
        QVERIFY(!window.slot(2)->isHidden());
        const QString saved = dir.path() + "/made.qs";
        platform.saveAnswer = FileDialogAnswer{saved.toStdString(), 0};
        window.action("mnusaveas")->trigger();
        // The saved file is read back as the launcher reads it, so the marks are compared with the
        // pixels the launcher will really use.
        const LauncherSkinRead read = ReadSkinForLauncher(platform, saved.toStdString());
        QCOMPARE(int(read.skin.hotspots.size()), 2);
        // Picture coordinates start at the control's top-left plus the 2-pixel border, and each
        // mark's geometry is moved by the same offset before the comparison.
        const QPoint picture = window.skinPicture()->geometry().topLeft() + QPoint(2, 2);
        for (int n = 1; n <= 2; ++n) {
            const HotspotEntry& entry = read.skin.hotspots[std::size_t(n - 1)];
            const HotspotPixels launcher =
                WholeHotspotPixels(entry.hotspot_left, entry.hotspot_top, entry.hotspot_width, entry.hotspot_height);
            QCOMPARE(QRect(launcher.left, launcher.top, launcher.width, launcher.height),
                     window.slot(n)->geometry().translated(-picture));
        }

        // With a skin the panel is enabled wherever the pointer is, and Tab goes through it in
        // reading order; a click on a hotspot gives the arrow keys back to it.
        QTest::mouseMove(window.canvas(), QPoint(5, 5));  // a move even where an earlier test left the pointer
        QTest::mouseMove(window.skinPicture(), QPoint(10, 10));
        QVERIFY(window.panel()->isEnabled());
        window.canvas()->setFocus();
        std::vector<QWidget*> order;
        // Four Tab presses starting from the canvas must visit the panel's controls in reading
        // order.
        for (int n = 0; n < 4; ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.push_back(QApplication::focusWidget());
        }
        QCOMPARE(order, (std::vector<QWidget*>{window.pathField(), window.browseButton(), window.tipField(),
                                               window.quitBox()}));
        // A click on a hotspot's mark gives focus back to the canvas, so the arrow keys act on
        // hotspots again.
        QTest::mouseClick(window.slot(1), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(window.canvas()->hasFocus());
        QVERIFY(!window.hint()->isHidden());
        QCOMPARE(window.hint()->text(), QString("Left-click to add a hotspot.."));
        // The hint stays while the pointer moves onto it, and a click shows the selected slot.
        QTest::mouseMove(window.hint(), QPoint(5, 5));
        QVERIFY(!window.hint()->isHidden());
        // Clicking the hint makes it show the selected slot's number, 1 here.
        QTest::mouseClick(window.hint(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(window.hint()->text(), QString("1"));
    }
};

}  // namespace quorvanta

// QTEST_MAIN provides main() with the application object the widgets need; the .moc include is
// required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(quorvanta::EditorWindowTest)
#include "editor_window_test.moc"
