// The Qt platform's launches, on the offscreen platform: programs start directly in the program
// folder, .desktop entries start what they describe, "~" is the home folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "qt_platform.h"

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

private slots:
    void launchTargetsResolveHomeAndTheProgramFolder() {
        QCOMPARE(LaunchTargetPath("~", "/opt/q"), QDir::homePath());
        QCOMPARE(LaunchTargetPath("~/notes.txt", "/opt/q"), QDir::homePath() + "/notes.txt");
        QCOMPARE(LaunchTargetPath("skins/sample.txt", "/opt/q"), QString("/opt/q/skins/sample.txt"));
        QCOMPARE(LaunchTargetPath("/usr/bin/xterm", "/opt/q"), QString("/usr/bin/xterm"));
        QCOMPARE(LaunchTargetPath("~other/x", "/opt/q"), QString("/opt/q/~other/x"));
    }

    void aProgramStartsInTheProgramFolderFromARelativePath() {
        QTemporaryDir dir;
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
