// Replacing a picture file: the old file stays whole unless the new one is completely written,
// whatever the folder allows and however full the disk is, and a failure says what happened.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <optional>

#include "export/PictureWriter.h"

namespace {

constexpr uid_t kNobody = 65534;

// A picture of noise, which no encoder can make much smaller than its pixels.
QImage Noise(int side, quint32 seed) {
    QImage picture(side, side, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            picture.setPixel(x, y, random.generate() | 0xFF000000u);
        }
    }
    return picture;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small file system of its own, so that the disk can be filled; mounting needs root.
class CSmallDisk {
public:
    explicit CSmallDisk(const QString& path) : path(path) {
        const QByteArray where = QFile::encodeName(path);
        mounted = mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k,mode=0755") == 0;
        if (!mounted) {
            error = std::strerror(errno);
        }
    }
    ~CSmallDisk() {
        if (mounted) {
            umount2(QFile::encodeName(path).constData(), MNT_DETACH);
        }
    }
    CSmallDisk(const CSmallDisk&) = delete;
    CSmallDisk& operator=(const CSmallDisk&) = delete;

    bool mounted = false;
    std::string error;

private:
    QString path;
};

// Files are opened as another user for the scope, on this thread: a folder owned by root then
// refuses new files while a file owned by that user stays writable. Only root can do this;
// anyone else is such a user already.
class CAsOtherUser {
public:
    CAsOtherUser() {
        if (geteuid() == 0) {
            setfsgid(kNobody);
            setfsuid(kNobody);
            active = true;
        }
    }
    ~CAsOtherUser() {
        if (active) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    CAsOtherUser(const CAsOtherUser&) = delete;
    CAsOtherUser& operator=(const CAsOtherUser&) = delete;

private:
    bool active = false;
};

struct ReplaceCase {
    const char* name;
    bool fullDisk;        // a 64 KiB disk with less room left than the new picture needs
    bool readOnlyFolder;  // no file can be added to the folder; the old file is writable
};

void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplaceTest : public ::testing::TestWithParam<ReplaceCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Another user must reach the folder.
        ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        folder = dir.filePath(QStringLiteral("pictures"));
        ASSERT_TRUE(QDir().mkpath(folder));
        if (GetParam().fullDisk) {
            disk.emplace(folder);
            if (!disk->mounted) {
                GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << disk->error
                             << "), so the full disk is not tried";
            }
        }
        old = dir.filePath(QStringLiteral("pictures/old.png"));
        ASSERT_TRUE(Noise(40, 1).save(old));
        oldBytes = Contents(old);
        ASSERT_GT(oldBytes.size(), 4000);
        if (GetParam().fullDisk) {
            // Fill the disk up to about 4 KiB.
            QFile filler(folder + QStringLiteral("/filler"));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            const QByteArray block(1024, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            filler.close();
            filler.resize(filler.size() - 4096);
        }
        if (GetParam().readOnlyFolder) {
            if (geteuid() == 0) {
                ASSERT_EQ(chown(QFile::encodeName(old).constData(), kNobody, kNobody), 0);
            } else {
                ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
            }
        }
    }
    void TearDown() override { chmod(QFile::encodeName(folder).constData(), 0755); }

    // The names in the folder other than the filler.
    QStringList Names() const {
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

    QTemporaryDir dir;
    QString folder;
    std::optional<CSmallDisk> disk;
    QString old;
    QByteArray oldBytes;
};

TEST_P(ReplaceTest, OldFileIsReplacedWholeOrKeptWhole) {
    // Larger than the whole disk when encoded.
    const QImage picture = Noise(200, 2);
    CWriteResult result;
    if (GetParam().readOnlyFolder) {
        const CAsOtherUser other;
        // The folder really refuses new files.
        QFile probe(folder + QStringLiteral("/probe"));
        ASSERT_FALSE(probe.open(QIODevice::WriteOnly));
        result = CPictureWriter::WriteImage(picture, old);
    } else {
        result = CPictureWriter::WriteImage(picture, old);
    }

    EXPECT_EQ(Names(), QStringList{QStringLiteral("old.png")}) << "nothing is left behind";
    if (!GetParam().fullDisk) {
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(QImage(old).convertToFormat(QImage::Format_RGB32), picture);
        return;
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(Contents(old), oldBytes) << "the old picture must stay whole";
    // The message says what happened, in words.
    EXPECT_TRUE(result.error.contains(QStringLiteral("磁盘空间不足")))
        << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(QStringLiteral("原来的文件"))) << result.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Folders, ReplaceTest,
                         ::testing::Values(ReplaceCase{"ReadOnlyFolderWritableFile", false, true},
                                           ReplaceCase{"FullDisk", true, false},
                                           ReplaceCase{"FullDiskReadOnlyFolder", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
