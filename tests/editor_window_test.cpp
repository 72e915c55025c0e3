// The editor's main window on the offscreen platform: caption, menus, controls and their states.
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "editor_window.h"
#include "qt_platform.h"
#include "skin_editor.h"

namespace quorvanta {

class ScriptedPlatform : public QtPlatform {
public:
    ScriptedPlatform() : QtPlatform("Quorvanta Skin Editor") {}
    std::optional<FileDialogAnswer> openFileDialog(const FileDialogRequest&) override { return answer; }
    void messageBox(const std::string& text) override { messages.push_back(text); }
    std::optional<FileDialogAnswer> answer;
    std::vector<std::string> messages;
};

class EditorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithItsCaptionMenusAndControls() {
        ScriptedPlatform platform;
        SkinEditor editor(platform);
        EditorWindow window(editor);
        QCOMPARE(window.windowTitle(), QString("Quorvanta Skin Editor (for Quorvanta 1.5)"));
        QCOMPARE(window.size(), QSize(333, 320));  // 5000 x 4800 twips
        QStringList menus;
        for (QAction* menu : window.menuBar()->actions()) menus << menu->text();
        QCOMPARE(menus, QStringList({"File", "Skin", "Help"}));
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
        QCOMPARE(window.panel()->geometry(), QRect(8, 144, 313, 129));
        QVERIFY(!window.panel()->isEnabled());
        QCOMPARE(window.pathCaption()->text(), QString("File path:"));
        QCOMPARE(window.quitBox()->text(), QString("Quit Quorvanta on launch"));
        QVERIFY(window.slot(1)->isHidden());
    }

    void theAboutBoxDisablesTheWindowUntilItIsClicked() {
        ScriptedPlatform platform;
        SkinEditor editor(platform);
        EditorWindow window(editor);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.action("mnuabout")->trigger();
        AboutBox* box = window.aboutBox();
        QVERIFY(box->isVisible());
        QVERIFY(!window.isEnabled());
        QCOMPARE(box->size(), QSize(270, 147));  // 4050 x 2205 twips
        QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::white));
        QStringList texts;
        for (QLabel* label : box->findChildren<QLabel*>()) texts << label->text();
        QVERIFY(texts.contains("Skin editor to be used with Quorvanta 1.5.2"));
        QVERIFY(texts.contains("See \"about\" in Quorvanta directly for full credits/info"));
        const QImage logo = LogoImage();
        QCOMPARE(logo.size(), QSize(120, 65));
        QVERIFY(logo.isGrayscale());
        QLabel* line = box->findChildren<QLabel*>().last();
        QTest::mouseClick(box, Qt::LeftButton, {}, line->geometry().center());  // on a label, too
        QVERIFY(!box->isVisible());
        QVERIFY(window.isEnabled());
    }

    void importedPictureGetsHotspotsAndTheArrowKeysResizeThem() {
        QTemporaryDir dir;
        QImage face(64, 100, QImage::Format_RGB32);
        face.fill(Qt::darkBlue);
        QVERIFY(face.save(dir.path() + "/face.bmp", "BMP"));
        ScriptedPlatform platform;
        SkinEditor editor(platform);
        EditorWindow window(editor);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        platform.answer = FileDialogAnswer{(dir.path() + "/face.bmp").toStdString(), 0};
        window.action("loadbmp")->trigger();
        QVERIFY(!window.skinPicture()->isHidden());
        QCOMPARE(window.skinPicture()->geometry(), QRect(8, 8, 68, 104));
        QCOMPARE(window.size(), QSize(333, 104 + 82 + 133));
        QVERIFY(!window.action("loadbmp")->isEnabled());
        QVERIFY(window.action("mnusaveas")->isEnabled());
        QCOMPARE(window.skinPicture()->cursor().shape(), Qt::CrossCursor);

        QTest::mouseClick(window.skinPicture(), Qt::LeftButton, {}, QPoint(30, 40));
        QVERIFY(!window.slot(1)->isHidden());
        QCOMPARE(window.slot(1)->size(), QSize(20, 20));
        QCOMPARE(window.total()->text(), QString("1"));
        QCOMPARE(window.slot(1)->cursor().shape(), Qt::CrossCursor);

        // With the panel disabled the window takes the arrow keys.
        QVERIFY(window.canvas()->hasFocus());
        QTest::keyClick(window.canvas(), Qt::Key_Right);
        QCOMPARE(window.slot(1)->width(), 21);

        // Pointer movement below the panel's top enables it; over the picture it is disabled again.
        QTest::mouseMove(window.canvas(), QPoint(100, window.panel()->y() + 5));
        QTRY_VERIFY(window.panel()->isEnabled());
        QTest::mouseMove(window.skinPicture(), QPoint(10, 10));
        QTRY_VERIFY(!window.panel()->isEnabled());
        QVERIFY(!window.hint()->isHidden());
        QCOMPARE(window.hint()->text(), QString("Left-click to add a hotspot.."));
        // The hint stays while the pointer moves onto it, and a click shows the selected slot.
        QTest::mouseMove(window.hint(), QPoint(5, 5));
        QVERIFY(!window.hint()->isHidden());
        QTest::mouseClick(window.hint(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(window.hint()->text(), QString("1"));
    }
};

}  // namespace quorvanta

QTEST_MAIN(quorvanta::EditorWindowTest)
#include "editor_window_test.moc"
