// The PostgreSQL side of the data layer against a real server the tests start.
#include "db/postgres/PostgresSession.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Recordset.h"
#include "db/postgres/PostgresRows.h"
#include "db/postgres/PostgresSchema.h"
#include "db/postgres/PostgresStatement.h"
#include "db/postgres/ServerSessions.h"
#include "support/ErrorOf.h"
#include "support/PostgresServer.h"
#include "support/QStringPrinter.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>

using namespace db;
using testing_support::PostgresServer;

using testing_support::errorOf;

namespace {

// A fresh database with the schema and the delivered content.
class PostgresDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        uri = PostgresServer::shared().createDatabase();
        session = std::make_unique<PostgresSession>(uri);
        PostgresSchema::create(*session);
    }

    QString scalar(const QString &jet, const QVariantList &parameters = {})
    {
        const PostgresResult result = session->runJet(jet, parameters);
        return result.rowCount() == 0 ? QStringLiteral("<no row>")
               : result.isNull(0, 0)  ? QStringLiteral("<null>")
                                      : result.value(0, 0).toString();
    }

    QString uri;
    std::unique_ptr<PostgresSession> session;
};

TEST_F(PostgresDatabase, FreshDatabaseMatchesTheSchemaAndHoldsTheDeliveredContent)
{
    EXPECT_EQ(PostgresSchema::check(*session), QStringList());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from [MasterField]")), QStringLiteral("29"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ARTICLESOFINCORPORATION")), QStringLiteral("3"));

    // A second init refuses and leaves what is there.
    session->runJet(QStringLiteral("INSERT INTO BusinessInformation (BusninesName) VALUES ('Kept')"));
    EXPECT_TRUE(errorOf([&] { PostgresSchema::create(*session); }).contains(QLatin1String("already holds")));
    EXPECT_EQ(scalar(QStringLiteral("select BusninesName from BusinessInformation")), QStringLiteral("Kept"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from [MasterField]")), QStringLiteral("29"));
}

TEST_F(PostgresDatabase, CheckNamesWhatDiffers)
{
    session->runScript(QStringLiteral("DROP TABLE \"MasterField\"; "
                                      "ALTER TABLE \"BusinessType\" DROP COLUMN \"BusinessType\"; "
                                      "ALTER TABLE \"BusinessInformation\" ALTER COLUMN \"BusinessCity\" "
                                      "TYPE text COLLATE \"C\""));
    const QStringList problems = PostgresSchema::check(*session);
    EXPECT_TRUE(problems.contains(QStringLiteral("Table MasterField is missing.")))
        << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems.contains(QStringLiteral("Table BusinessType has 3 columns, expected 4.")));
    EXPECT_TRUE(
        problems.contains(QStringLiteral("Table BusinessInformation: column BusinessCity does not ignore case.")));
}

TEST_F(PostgresDatabase, TextComparesWithoutCaseForEveryLetterAndKeepsNullApartFromEmpty)
{
    session->runJet(QStringLiteral("INSERT INTO BusinessInformation (BusninesName, BusinessCity) VALUES (?, ?)"),
                    {QStringLiteral("Café été"), QString(QLatin1String(""))});
    session->runJet(QStringLiteral("INSERT INTO BusinessInformation (BusninesName) VALUES ('Other')"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BusinessInformation where BusninesName = 'CAFÉ ÉTÉ'")),
              QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select BusninesName from BusinessInformation where BusninesName like '%ÉTÉ'")),
              QStringLiteral("Café été"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BusinessInformation where BusinessCity = ''")),
              QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BusinessInformation where BusinessCity is null")),
              QStringLiteral("1"));
    // Column names come back as the schema spells them.
    const PostgresResult result = session->runJet(QStringLiteral("select businessinformationid, BUSNINESNAME from "
                                                                 "businessinformation"));
    EXPECT_EQ(result.columnName(0), QStringLiteral("BusinessInformationId"));
    EXPECT_EQ(result.columnName(1), QStringLiteral("BusninesName"));
}

TEST_F(PostgresDatabase, KeysAreNeverReusedAndDefaultsAreFilledIn)
{
    for (int i = 0; i < 3; ++i)
        session->runJet(QStringLiteral("INSERT INTO [Business Long Term Goal] (BusinessInformationId) VALUES (1)"));
    session->runJet(QStringLiteral("DELETE [Business Long Term Goal].BusinessLongTermGoal FROM "
                                   "[Business Long Term Goal] WHERE BusinessLongTermGoalID = 3"));
    session->runJet(QStringLiteral("INSERT INTO [Business Long Term Goal] (BusinessInformationId) VALUES (1)"));
    EXPECT_EQ(scalar(QStringLiteral("select max(BusinessLongTermGoalID) from [Business Long Term Goal]")),
              QStringLiteral("4"));
    EXPECT_EQ(scalar(QStringLiteral("select BusinessLongTermGoalDate from [Business Long Term Goal]")),
              QDate::currentDate().toString(Qt::ISODate));
    EXPECT_TRUE(errorOf([&] {
                    session->runJet(QStringLiteral("UPDATE [Business Long Term Goal] SET BusinessLongTermGoalDate = ?"),
                                    {QStringLiteral("soon")});
                }).endsWith(QLatin1String("a date is written YYYY-MM-DD.")));

    session->runJet(QStringLiteral("INSERT INTO Tbl_Rss_Feed_Items (RssFeedItemTitle) VALUES ('t')"));
    EXPECT_EQ(scalar(QStringLiteral("select Twittered from Tbl_Rss_Feed_Items")), QStringLiteral("0"));
    session->runJet(QStringLiteral("UPDATE Tbl_Rss_Feed_Items SET Tbl_Rss_Feed_Items.Twittered = Yes WHERE "
                                   "(RssFeedItemTitle = 'T');"));
    EXPECT_EQ(scalar(QStringLiteral("select Twittered from Tbl_Rss_Feed_Items")), QStringLiteral("1"));
    EXPECT_TRUE(errorOf([&] {
                    session->runJet(QStringLiteral("UPDATE Tbl_Rss_Feed_Items SET Twittered = 2"));
                }).startsWith(QLatin1String("The row was not stored")));
}

TEST_F(PostgresDatabase, CopiedRowsKeepTheirKeysAndNewKeysComeAfterThem)
{
    QList<QByteArray> chunks = {QByteArrayLiteral("5\t2001-01-01\tFirst\n"), QByteArrayLiteral("9\t\\N\tSecond\n")};
    session->copyIn(QStringLiteral("COPY \"BusinessInformation\" (\"BusinessInformationId\", "
                                   "\"BusinessInformationDate\", \"BusninesName\") FROM STDIN"),
                    [&](QByteArray &chunk) {
                        if (chunks.isEmpty())
                            return false;
                        chunk = chunks.takeFirst();
                        return true;
                    });
    PostgresSchema::advanceKeyGenerators(*session);
    session->runJet(QStringLiteral("INSERT INTO BusinessInformation (BusninesName) VALUES ('Third')"));
    EXPECT_EQ(scalar(QStringLiteral("select BusinessInformationId from BusinessInformation where BusninesName = "
                                    "'third'")),
              QStringLiteral("10"));
    // An empty table starts at 1.
    session->runJet(QStringLiteral("INSERT INTO BusinessPurpose (BusinessPurpose) VALUES ('p')"));
    EXPECT_EQ(scalar(QStringLiteral("select BusinessPurposeId from BusinessPurpose")), QStringLiteral("1"));

    // A bad row stops the whole copy.
    const QString error = errorOf([&] {
        bool sent = false;
        session->copyIn(QStringLiteral("COPY \"BusinessPurpose\" (\"BusinessPurposeId\") FROM STDIN"),
                        [&](QByteArray &chunk) {
                            chunk = QByteArrayLiteral("7\nnot a number\n");
                            return !std::exchange(sent, true);
                        });
    });
    EXPECT_NE(error, QStringLiteral("<no error>"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BusinessPurpose")), QStringLiteral("1"));
}

TEST_F(PostgresDatabase, RowsArriveOneByOneWithTheirOriginsAndFreeTheSessionWhenLeftEarly)
{
    for (int i = 0; i < 5; ++i)
        session->runJet(QStringLiteral("INSERT INTO BusinessInformation (BusninesName) VALUES (?)"), {i});
    // Row by row, whole, and inside a transaction (read through a cursor in batches).
    for (const auto &[rowByRow, inTransaction] : {std::pair{true, false}, {false, false}, {true, true}}) {
        if (inTransaction)
            session->beginTransaction();
        PostgresRows rows(*session,
                          translateToPostgres(QStringLiteral("select _rowid_, BusninesName, 1 + 1 AS two from "
                                                             "BusinessInformation order by 1"))
                              .text,
                          {}, rowByRow);
        ASSERT_EQ(rows.columnCount(), 3);
        EXPECT_EQ(rows.originTable(0), QStringLiteral("BusinessInformation"));
        EXPECT_EQ(rows.originColumn(0), QStringLiteral("BusinessInformationId"));
        EXPECT_EQ(rows.declaredType(1), QStringLiteral("text"));
        EXPECT_EQ(rows.originColumn(2), QString());
        EXPECT_EQ(rows.columnName(2), QStringLiteral("two"));
        ASSERT_TRUE(rows.step());
        EXPECT_EQ(rows.value(0), QVariant(qlonglong(1)));
        ASSERT_TRUE(rows.step());
        EXPECT_EQ(rows.value(1), QVariant(QStringLiteral("1")));
        // Left after two rows: the session still takes the next statement.
        rows.finish();
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from BusinessInformation")), QStringLiteral("5"));
        if (inTransaction)
            session->commit();
    }
    // A failure after the first rows, even after the first batch, is reported where the rows are read.
    for (const bool inTransaction : {false, true}) {
        if (inTransaction)
            session->beginTransaction();
        PostgresRows failing(*session, QStringLiteral("SELECT 10 / (3000 - g) FROM generate_series(1, 5000) AS g"), {},
                             true);
        EXPECT_TRUE(failing.step());
        EXPECT_TRUE(failing.step());
        EXPECT_TRUE(errorOf([&] {
                        while (failing.step()) { }
                    }).contains(QLatin1String("division by zero"), Qt::CaseInsensitive));
        session->rollback();
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from BusinessInformation")), QStringLiteral("5"));
    }
}

// Rows left part-read inside a transaction whose savepoint took their cursor away:
// letting go of them must not spoil the rest of the transaction.
TEST_F(PostgresDatabase, RowsLeftAfterTheirSavepointWasRolledBackSpoilNothing)
{
    session->beginTransaction();
    session->runScript(QStringLiteral("SAVEPOINT item"));
    {
        PostgresRows rows(*session, QStringLiteral("SELECT g FROM generate_series(1, 1000) AS g"), {}, true);
        ASSERT_TRUE(rows.step());
        session->runScript(QStringLiteral("ROLLBACK TO item"));
    }
    session->runJet(QStringLiteral("INSERT INTO BusinessInformation (BusninesName) VALUES ('Kept')"));
    session->commit();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BusinessInformation where BusninesName = 'Kept'")),
              QStringLiteral("1"));
}

TEST_F(PostgresDatabase, TwoUsersAddingAtOnceGetTheirOwnKeysAndEachSeesItsOwn)
{
    Connection ann;
    Connection bob;
    ann.open(uri);
    bob.open(uri);
    Recordset annRows;
    Recordset bobRows;
    const QString query = QStringLiteral("select BusinessInformationId, BusninesName from BusinessInformation");
    annRows.open(query, ann, CursorType::Static, LockType::Optimistic);
    bobRows.open(query, bob, CursorType::Static, LockType::Optimistic);
    annRows.addNew();
    bobRows.addNew();
    annRows.setValue(QStringLiteral("BusninesName"), QStringLiteral("Ann's"));
    bobRows.setValue(QStringLiteral("BusninesName"), QStringLiteral("Bob's"));
    // Each reads back the key its own connection was given, not the last one handed out.
    annRows.update();
    bobRows.update();
    EXPECT_NE(annRows.value(QStringLiteral("BusinessInformationId")),
              bobRows.value(QStringLiteral("BusinessInformationId")));
    EXPECT_EQ(scalar(QStringLiteral("select BusninesName from BusinessInformation where BusinessInformationId = ?"),
                     {annRows.value(QStringLiteral("BusinessInformationId"))}),
              QStringLiteral("Ann's"));
    EXPECT_EQ(scalar(QStringLiteral("select BusninesName from BusinessInformation where BusinessInformationId = ?"),
                     {bobRows.value(QStringLiteral("BusinessInformationId"))}),
              QStringLiteral("Bob's"));
}

TEST(PostgresConnecting, AnUnreachableServerIsNamedWithTheReason)
{
    // Port 9 (discard): nothing listens there on a test machine.
    const QString uri = QStringLiteral("postgresql://nobody@127.0.0.1:9/office");
    const QString error = errorOf([&] { PostgresSession session(uri); });
    EXPECT_TRUE(error.startsWith(QLatin1String("The database server nobody@127.0.0.1:9/office cannot be reached (")))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String("refused"))) << error.toStdString();
}

// A session opened ahead on another thread serves the address it was opened for,
// and its failure reaches whoever asks for that address.
TEST(PostgresConnecting, ASessionOpenedAheadServesOnlyItsOwnAddressAndBringsItsFailure)
{
    PostgresServer &server = PostgresServer::shared();
    const QString first = server.createDatabase();
    const QString second = server.createDatabase();
    const auto databaseOf = [](PostgresSession &session) {
        return session.run(QStringLiteral("select current_database()")).value(0, 0).toString();
    };
    ServerSessions::openAhead(first);
    auto other = ServerSessions::take(second);
    EXPECT_EQ(databaseOf(*other), second.section(u'/', -1));
    auto ahead = ServerSessions::take(first);
    EXPECT_EQ(databaseOf(*ahead), first.section(u'/', -1));

    const QString unreachable = QStringLiteral("postgresql://nobody@127.0.0.1:9/office");
    ServerSessions::openAhead(unreachable);
    const QString error = errorOf([&] { ServerSessions::take(unreachable); });
    EXPECT_TRUE(error.startsWith(QLatin1String("The database server nobody@127.0.0.1:9/office cannot be reached (")))
        << error.toStdString();
}

TEST(PostgresConnecting, AddressesWithAPasswordOrOfAnotherKindAreRefused)
{
    EXPECT_TRUE(errorOf([] {
                    PostgresSession session(QStringLiteral("postgresql://ann:secret@127.0.0.1:9/office"));
                }).contains(QLatin1String("~/.pgpass")));
    EXPECT_TRUE(errorOf([] {
                    PostgresSession session(QStringLiteral("/tmp/Tallowmere.db"));
                }).contains(QLatin1String("not a PostgreSQL address")));
    EXPECT_TRUE(errorOf([] {
                    PostgresSession session(QStringLiteral("postgresql://[::1"));
                }).contains(QLatin1String("is not valid")));
}

TEST(PostgresConnecting, AMissingDatabaseOrUserIsNamed)
{
    const QString uri = PostgresServer::shared().uri(QStringLiteral("nosuchdb"));
    const QString error = errorOf([&] { PostgresSession session(uri); });
    EXPECT_TRUE(error.contains(QLatin1String("/nosuchdb cannot be reached"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String("does not exist"))) << error.toStdString();
}

} // namespace
