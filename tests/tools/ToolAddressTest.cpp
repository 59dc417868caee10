// How tallowmere-db reads an argument that may be a server's address: both of libpq's
// forms, with or without spaces around them, are servers; other texts are files or
// folders; and no message shows a password, whatever form it came in.
#include "ToolRun.h"
#include "support/PostgresServer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using testing_support::PostgresServer;
using testing_support::tool;
using testing_support::ToolRun;

namespace {

struct Refused
{
    QStringList arguments; // "FOLDER" stands for an empty folder of the test's own
    const char *reason;
};

TEST(ToolAddress, AnAddressIsNeverTakenForAFileNorShownWithItsPassword)
{
    // Port 1 of this machine: nothing is ever reached there.
    const QList<Refused> cases = {
        {{"sql", " postgresql://ann:Secr3t@127.0.0.1:1/db", "select 1"}, "holds a password"},
        {{"check", "postgresql://ann:Secr3t@127.0.0.1:1/db  "}, "holds a password"},
        {{"init", "host=127.0.0.1 port=1 password=Secr3t dbname=x"}, "holds a password"},
        {{"check", "  dbname=x password='Sec r3t \\' quoted' host=127.0.0.1"}, "holds a password"},
        {{"check", "host=127.0.0.1 password Secr3t"}, "cannot be read"},
        {{"check", "host=127.0.0.1 password='Secr3t"}, "cannot be read"},
        {{"sql", "hots=127.0.0.1 dbname=x", "select 1"}, "invalid connection option \"hots\""},
        // A database name that is itself an address, which the server would quote back.
        {{"check", "host=127.0.0.1 port=%1 user=tallowmere dbname='postgresql://ann:Secr3t@127.0.0.1/db'"},
         "database \"postgresql:***@127.0.0.1/db\" does not exist"},
        {{"backup", "FOLDER", "host=127.0.0.1 dbname=x password=Secr3t"},
         "host=127.0.0.1 dbname=x password=*** is a database server's address; a folder is needed"},
        {{"restore", "postgresql://ann:Secr3t@127.0.0.1:1/db", "FOLDER"}, "a folder is needed"},
        {{"copy", "FOLDER", "mysql://ann:Secr3t@127.0.0.1/db"}, "is not a PostgreSQL address"},
        {{"check", " mysql://ann:Secr3t@127.0.0.1/db"}, "is not a PostgreSQL address"},
        {{"sql", "\"postgresql://ann:Secr3t@127.0.0.1:1/db\"", "select 1"}, "seems to hold a password"},
    };
    for (const Refused &refused : cases) {
        QTemporaryDir work;
        QStringList arguments = refused.arguments;
        arguments.replaceInStrings(QStringLiteral("FOLDER"), work.filePath(QStringLiteral("folder")));
        arguments.replaceInStrings(QStringLiteral("%1"), QString::number(PostgresServer::shared().port()));
        QDir().mkdir(work.filePath(QStringLiteral("folder")));
        const ToolRun run = tool(arguments, work.path());
        const QString said = run.out + run.err;
        EXPECT_EQ(run.exitCode, 1) << arguments.join(u'|').toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(refused.reason))) << said.toStdString();
        for (const char *secret : {"Secr3t", "Sec r3t", "quoted"})
            EXPECT_FALSE(said.contains(QLatin1String(secret))) << said.toStdString();
        // Nothing was made under the address's name.
        EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("folder")})
            << arguments.join(u'|').toStdString();
        EXPECT_TRUE(QDir(work.filePath(QStringLiteral("folder"))).isEmpty());
    }
}

TEST(ToolAddress, TheKeywordFormAndAnAddressWithSpacesReachTheServer)
{
    PostgresServer &server = PostgresServer::shared();
    const QString database = QUrl(server.createDatabase()).path().mid(1);
    const QString keywords
        = QStringLiteral(" host=127.0.0.1 port='%1' user = tallowmere dbname=%2 ").arg(server.port()).arg(database);
    const ToolRun init = tool({QStringLiteral("init"), keywords});
    EXPECT_EQ(init.exitCode, 0) << init.err.toStdString();
    EXPECT_EQ(tool({QStringLiteral("check"), keywords}).out, QStringLiteral("ok\n"));
    const QString spaced = QStringLiteral("  ") + server.uri(database) + QStringLiteral(" \t");
    EXPECT_EQ(tool({QStringLiteral("check"), spaced}).out, QStringLiteral("ok\n"));
    EXPECT_EQ(tool({QStringLiteral("sql"), spaced, QStringLiteral("select count(*) AS Fields from MasterField")}).out,
              QStringLiteral("Fields\n29\n"));
    // A server that cannot be reached is named as libpq reads it, never as a file.
    const ToolRun unreachable
        = tool({QStringLiteral("check"), QStringLiteral("host=127.0.0.1 port=1 user=ann dbname=office")});
    EXPECT_EQ(unreachable.exitCode, 1);
    EXPECT_TRUE(unreachable.err.contains(QLatin1String("The database server ann@127.0.0.1:1/office cannot be reached")))
        << unreachable.err.toStdString();
}

TEST(ToolAddress, FilesWhoseNamesHoldAnEqualsSignOrSpacesStayFiles)
{
    QTemporaryDir work;
    // ./ marks a file whose name starts like a keyword; a name with a leading space
    // is a file's, taken exactly as written.
    EXPECT_EQ(tool({QStringLiteral("init"), QStringLiteral("./a=b")}, work.path()).exitCode, 0);
    EXPECT_EQ(tool({QStringLiteral("check"), QStringLiteral("./a=b/Tallowmere.db")}, work.path()).out,
              QStringLiteral("ok\n"));
    EXPECT_EQ(tool({QStringLiteral("init"), QStringLiteral(" spaced")}, work.path()).exitCode, 0);
    EXPECT_TRUE(QFileInfo::exists(work.filePath(QStringLiteral(" spaced/Rss.db"))));
    const ToolRun bare = tool({QStringLiteral("check"), QStringLiteral("a=b/Tallowmere.db")}, work.path());
    EXPECT_EQ(bare.exitCode, 1);
    EXPECT_TRUE(bare.err.contains(QLatin1String("invalid connection option \"a\""))) << bare.err.toStdString();
}

} // namespace
