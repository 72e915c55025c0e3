// The Qt platform's launches, on the offscreen platform: programs start directly in the program
// folder, .desktop entries start what they describe, "~" is the home folder; the layout follows
// the program folder and the user's folders; documents open with the desktop's chosen handlers;
// dialogs belong to their owner window.
#include <QAbstractButton>
#include <QDir>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "qt_platform.h"
#include "start_at_login.h"

namespace quorvanta {

class FolderPlatform : public QtPlatform {
public:
    explicit FolderPlatform(std::string folder) : QtPlatform("Quorvanta"), m_folder(std::move(folder)) {}
    std::string programFolder() const override { return m_folder; }

private:
    std::string m_folder;
};

class QtPlatformTest : public QObject {
    Q_OBJECT

private:
    static void writeScript(const QString& path, const QString& body) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/sh\n" + body + "\n").toLocal8Bit());
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }
    static QString read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed() : QString();
    }

    // A desktop application, the default for a type, that writes the file it was given.
    void registerHandler(const QString& name, const QString& type) {
        const QString script = m_home.path() + "/" + name + ".sh";
        writeScript(script, "echo \"$1\" > \"$0.out\"");
        QDir(m_home.path()).mkpath("data/applications");
        QFile entry(m_home.path() + "/data/applications/" + name + ".desktop");
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write(("[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + script + " %f\nMimeType=" + type +
                     ";\n").toLocal8Bit());
        entry.close();
        QFile list(m_home.path() + "/config/mimeapps.list");
        QVERIFY(list.open(QIODevice::Append));
        if (list.size() == 0) list.write("[Default Applications]\n");
        list.write((type + "=" + name + ".desktop\n").toLocal8Bit());
    }

    QTemporaryDir m_home;  // the user's folders of every test

    // Calls act on each modal window that opens while run() runs, until run() returns.
    static void withModals(const std::function<void(QWidget*)>& act, const std::function<void()>& run) {
        QWidget* handled = nullptr;
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && waited.elapsed() > 10000) modal->close();  // a failure, not a hang
            if (!modal || modal == handled || !modal->isVisible()) return;
            handled = modal;
            act(modal);
        });
        poll.start(10);
        run();
    }

private slots:
    void initTestCase() {
        // Before anything asks for them: GIO and QStandardPaths read these once.
        QDir(m_home.path()).mkpath("config");
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
        registerHandler("text-handler", "text/plain");
        registerHandler("html-handler", "text/html");
    }

    void theLayoutFollowsTheProgramFolderAndMakesTheUsersFolders() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("bin");
        const ProgramLayout installed = FolderPlatform((dir.path() + "/bin").toStdString()).layout();
        QVERIFY(installed.installed);
        QCOMPARE(QString::fromStdString(installed.settingsFolder), m_home.path() + "/config/quorvanta");
        QCOMPARE(QString::fromStdString(installed.skinsFolders.front()), m_home.path() + "/data/quorvanta/skins");
        QVERIFY(QFileInfo(m_home.path() + "/config/quorvanta").isDir());
        QVERIFY(QFileInfo(m_home.path() + "/data/quorvanta/skins").isDir());
        QCOMPARE(QString::fromStdString(installed.autostartFile), m_home.path() + "/config/autostart/quorvanta.desktop");

        QDir(dir.path()).mkpath("skins");
        const ProgramLayout portable = FolderPlatform(dir.path().toStdString()).layout();
        QVERIFY(!portable.installed);
        QCOMPARE(QString::fromStdString(portable.settingsFolder), dir.path());
    }

    void aSkinOpensInTheTextEditorWhateverTypeItsNameSuggests() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("skins");
        QFile skin(dir.path() + "/skins/sample.qs");  // taken for a query language by its name
        QVERIFY(skin.open(QIODevice::WriteOnly));
        skin.write("[Init Skin]\n");
        skin.close();
        FolderPlatform platform(dir.path().toStdString());
        QVERIFY(platform.openInTextEditor(skin.fileName().toStdString()));
        QTRY_COMPARE_WITH_TIMEOUT(read(m_home.path() + "/text-handler.sh.out"), skin.fileName(), 10000);
        QVERIFY(!platform.openInTextEditor((dir.path() + "/skins/missing.qs").toStdString()));
    }

    void theManualOpensWithTheDesktopsHandler() {
        QTemporaryDir dir;
        QFile manual(dir.path() + "/readme.html");
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.write("<html></html>\n");
        manual.close();
        FolderPlatform platform(dir.path().toStdString());
        QVERIFY(platform.openDocument(manual.fileName().toStdString()));
        QTRY_COMPARE_WITH_TIMEOUT(read(m_home.path() + "/html-handler.sh.out"), manual.fileName(), 10000);
        QVERIFY(!platform.openDocument((dir.path() + "/gone.html").toStdString()));
    }

    void aProgramGetsEachArgumentAsOne() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("skins");
        writeScript(dir.path() + "/args.sh", "printf '%s|%s' \"$1\" \"$2\" > \"$0.out\"");
        FolderPlatform platform(dir.path().toStdString());
        QVERIFY(platform.startProgram((dir.path() + "/args.sh").toStdString(), {"/a b/c.qs", "$HOME;x"}));
        QTRY_COMPARE_WITH_TIMEOUT(read(dir.path() + "/args.sh.out"), QString("/a b/c.qs|$HOME;x"), 10000);
        QVERIFY(!platform.startProgram((dir.path() + "/missing").toStdString()));
    }

    void theLoginEntryStartsTheLauncherWhereverItLies() {
        QTemporaryDir dir;
        // (No "%" here: GLib checks that the program exists before it turns "%%" into "%".)
        const QString folder = dir.path() + "/odd \"name\" $HOME `x` \\ 'q'";
        QVERIFY(QDir().mkpath(folder));
        writeScript(folder + "/quorvanta", "echo started > \"" + dir.path() + "/started\"");
        QFile entry(dir.path() + "/quorvanta.desktop");
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write(AutostartEntry((folder + "/quorvanta").toStdString()).c_str());
        entry.close();
        FolderPlatform platform(dir.path().toStdString());
        platform.openFile(entry.fileName().toStdString());  // as a session starts it: through GIO
        QTRY_COMPARE_WITH_TIMEOUT(read(dir.path() + "/started"), QString("started"), 10000);
    }

    void everyWindowCarriesTheProgramsIcon() {
        SetProgramIdentity("quorvanta");
        const QIcon icon = QApplication::windowIcon();
        for (int size : {16, 32, 48, 256}) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.width(), size);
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
            std::optional<FileDialogAnswer> answer;
            withModals(
                [&](QWidget* modal) {
                    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                        asked = true;
                        box->button(QMessageBox::Yes)->click();
                    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                        dialog->setDirectory(dir.path());
                        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                        name->setText(c.typed);
                        // Queued: a question the dialog asks runs its own loop, which the poll must see.
                        QMetaObject::invokeMethod(
                            name, [name] { QTest::keyClick(name, Qt::Key_Return); }, Qt::QueuedConnection);
                    }
                },
                [&] { answer = platform.saveFileDialog(request); });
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
        const std::function<void()> dialogs[] = {
            [&] { platform.messageBox("text"); },
            [&] { platform.openFileDialog(FileDialogRequest{}); },
            [&] { platform.saveFileDialog(FileDialogRequest{}); },
        };
        for (const auto& dialog : dialogs) {
            QWidget* parent = nullptr;
            withModals(
                [&](QWidget* modal) {
                    parent = modal->parentWidget();
                    modal->close();
                },
                dialog);
            QCOMPARE(parent, &owner);
            QTRY_COMPARE(QApplication::activeWindow(), &owner);
        }
    }

    void launchTargetsResolveHomeAndTheProgramFolder() {
        QCOMPARE(LaunchTargetPath("~", "/opt/q"), QDir::homePath());
        QCOMPARE(LaunchTargetPath("~/notes.txt", "/opt/q"), QDir::homePath() + "/notes.txt");
        QCOMPARE(LaunchTargetPath("skins/sample.txt", "/opt/q"), QString("/opt/q/skins/sample.txt"));
        QCOMPARE(LaunchTargetPath("/usr/bin/xterm", "/opt/q"), QString("/usr/bin/xterm"));
        QCOMPARE(LaunchTargetPath("~other/x", "/opt/q"), QString("/opt/q/~other/x"));
    }

    void aProgramStartsInTheProgramFolderFromARelativePath() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("skins");  // a portable program folder
        QDir(dir.path()).mkpath("tools");
        writeScript(dir.path() + "/tools/where.sh", "pwd > \"$0.out\"");
        FolderPlatform platform(dir.path().toStdString());
        platform.openFile("tools/where.sh");
        QTRY_COMPARE_WITH_TIMEOUT(read(dir.path() + "/tools/where.sh.out"), QDir(dir.path()).canonicalPath(), 10000);
    }

    void aDesktopEntryStartsTheApplicationItDescribes() {
        QTemporaryDir dir;
        writeScript(dir.path() + "/app.sh", "echo started > \"" + dir.path() + "/app.out\"");
        QFile entry(dir.path() + "/app.desktop");
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write(("[Desktop Entry]\nType=Application\nName=Test\nExec=" + dir.path() + "/app.sh %f\n").toLocal8Bit());
        entry.close();
        FolderPlatform platform(dir.path().toStdString());
        platform.openFile((dir.path() + "/app.desktop").toStdString());
        QTRY_COMPARE_WITH_TIMEOUT(read(dir.path() + "/app.out"), QString("started"), 10000);
    }
};

}  // namespace quorvanta

QTEST_MAIN(quorvanta::QtPlatformTest)
#include "qt_platform_test.moc"
