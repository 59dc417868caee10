// Which engine a program folder uses: Tallowmere.url names a server.
#include "db/ServerAddress.h"
#include "db/DbError.h"
#include "support/QStringPrinter.h"

#include "db/postgres/PostgresSession.h"
#include "support/ErrorOf.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace db;

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ServerAddress, TheFirstLineNamesTheServerAndAFolderWithoutTheFileKeepsItsFiles)
{
    QTemporaryDir folder;
    EXPECT_EQ(ServerAddress::ofFolder(folder.path()), QString());
    write(folder.filePath(QStringLiteral("Tallowmere.url")),
          "  postgresql://ann@office:5432/tallowmere \r\nnotes that follow\r\n");
    EXPECT_EQ(ServerAddress::ofFolder(folder.path()), QStringLiteral("postgresql://ann@office:5432/tallowmere"));
}

TEST(ServerAddress, AFileThatNamesNoServerIsReportedWithItsName)
{
    QTemporaryDir folder;
    for (const QByteArray &content :
         {QByteArray(), QByteArray("\r\npostgresql://a@b/c\r\n"), QByteArray("Data Source=/srv/Tallowmere.db")}) {
        write(folder.filePath(QStringLiteral("Tallowmere.url")), content);
        try {
            ServerAddress::ofFolder(folder.path());
            FAIL() << "no error for " << content.toStdString();
        } catch (const DbError &error) {
            EXPECT_TRUE(error.description().startsWith(folder.filePath(QStringLiteral("Tallowmere.url"))))
                << error.description().toStdString();
        }
    }
}

// A FIFO would keep the program from starting, a device would be read for ever: only
// a regular file is read, and only its beginning.
TEST(ServerAddress, OnlyTheBeginningOfARegularFileIsRead)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Tallowmere.url"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    QString error = testing_support::errorOf([&] { ServerAddress::ofFolder(folder.path()); });
    EXPECT_TRUE(error.startsWith(file) && error.contains(QLatin1String("not a regular file"))) << error.toStdString();

    QFile::remove(file);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file));
    error = testing_support::errorOf([&] { ServerAddress::ofFolder(folder.path()); });
    EXPECT_TRUE(error.contains(QLatin1String("not a regular file"))) << error.toStdString();

    // One line of 10 MB is refused without being read, and the message stays short.
    QFile::remove(file);
    write(file, "postgresql://ann@office/" + QByteArray(10 << 20, 'x'));
    error = testing_support::errorOf([&] { ServerAddress::ofFolder(folder.path()); });
    EXPECT_TRUE(error.startsWith(QStringLiteral("The first line of ") + file)) << error.left(300).toStdString();
    EXPECT_LT(error.size(), 400);

    // What follows the first line is never looked at.
    write(file, "postgresql://ann@office/tallowmere\n" + QByteArray(10 << 20, '\xff'));
    EXPECT_EQ(ServerAddress::ofFolder(folder.path()), QStringLiteral("postgresql://ann@office/tallowmere"));
}

// An address that cannot be read is named in the message, but never with its password,
// and a huge one is cut.
TEST(ServerAddress, AMalformedAddressNeverShowsItsPassword)
{
    for (const char *address : {"postgresql://owner:Secr3t@[::1/t1", "postgresql://owner:Secr3t@host:5432/db?bogus=1",
                                "postgresql://owner:Secr%zz3t@host/db", "postgresql://host/db?password=Secr3t&bogus=1",
                                "postgresql://owner:Secr3t/x@host/db", "mysql://owner:Secr3t@host/db"}) {
        const QString error = testing_support::errorOf([&] { PostgresSession session(QString::fromUtf8(address)); });
        EXPECT_NE(error, QStringLiteral("<no error>")) << address;
        EXPECT_FALSE(error.contains(QLatin1String("Secr"))) << error.toStdString();
        EXPECT_FALSE(error.contains(QLatin1String("3t"))) << error.toStdString();
    }
    const QString huge = QStringLiteral("postgresql://owner@[::1/") + QString(1 << 20, u'x');
    const QString error = testing_support::errorOf([&] { PostgresSession session(huge); });
    EXPECT_TRUE(error.startsWith(QLatin1String("The database address postgresql://owner@[::1/xxx")))
        << error.left(300).toStdString();
    EXPECT_LT(error.size(), 1000);
}

// A name typed on the command line: either form of a server's address, spaces around
// it or not, is a server; anything else is a file's name exactly as typed.
TEST(ServerAddress, ANameIsAServerInEitherOfLibpqsFormsOrAFileAsTyped)
{
    struct Case
    {
        const char *typed;
        const char *server; // as messages describe it; null for a file
    };
    for (const Case &named : {
             Case{"  postgresql://ann@office:5432/tallowmere \t", "ann@office:5432/tallowmere"},
             Case{"host=office dbname=tallowmere user=ann", "ann@office/tallowmere"},
             Case{" host = 'the office' port=5433 dbname='a \\'b\\' c' ", "the office:5433/a 'b' c"},
             Case{"dbname=x%26y&host=z", "localhost/x%26y&host=z"},
             Case{" Tallowmere.db", nullptr},
             Case{"/srv/a=b/Tallowmere.db", nullptr},
             Case{"./host=office", nullptr},
             Case{"C:\\Data\\Tallowmere.db", nullptr},
         }) {
        const ServerAddress::Named found = ServerAddress::recognise(QString::fromUtf8(named.typed));
        EXPECT_EQ(found.isServer, named.server != nullptr) << named.typed;
        if (named.server)
            EXPECT_EQ(PostgresSession::describeAddress(found.text), QString::fromUtf8(named.server)) << named.typed;
        else
            EXPECT_EQ(found.text, QString::fromUtf8(named.typed));
    }
    for (const char *refused : {"x=1", "host=office password Secr3t", "ftp://ann:Secr3t@office/t",
                                "'postgresql://ann:Secr3t@office/t'", "-d host=office password=Secr3t"}) {
        const QString error = testing_support::errorOf([&] { ServerAddress::recognise(QString::fromUtf8(refused)); });
        EXPECT_NE(error, QStringLiteral("<no error>")) << refused;
        EXPECT_FALSE(error.contains(QLatin1String("Secr3t"))) << error.toStdString();
    }
}

} // namespace
