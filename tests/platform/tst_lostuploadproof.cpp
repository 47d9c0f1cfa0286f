#include "platform/model/lostuploadproof.h"
#include "testmain.h"

Q_DECLARE_METATYPE(LostUploadProof::Verdict)

// Which task of the sign tells that an upload whose reply was lost reached the platform.
class TestLostUploadProof : public QObject
{
    Q_OBJECT

private slots:
    void judge_data();
    void judge();
};

void TestLostUploadProof::judge_data()
{
    using Verdict = LostUploadProof::Verdict;
    QTest::addColumn<bool>("listReadBefore"); // a task list was read before the archive left
    QTest::addColumn<QStringList>("keysBefore");
    QTest::addColumn<qint64>("archiveSize"); // -1: the archive's size is unknown
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<Verdict>("verdict");
    const QStringList earlier{"k0", "k9"};
    QTest::newRow("a new task of the archive's size") << true << earlier << 4242LL << "k1" << 4242LL
                                                      << Verdict::OwnTask;
    QTest::newRow("a new task, no task known before") << true << QStringList() << 4242LL << "k1" << 4242LL
                                                      << Verdict::OwnTask;
    // Another installation's upload of the sign, made since the archive left.
    QTest::newRow("a new task of another size") << true << earlier << 4242LL << "k5" << 3000LL
                                                << Verdict::OtherTask;
    QTest::newRow("a new task without a size") << true << earlier << 4242LL << "k5" << 0LL << Verdict::OtherTask;
    QTest::newRow("a new task one byte off") << true << earlier << 4242LL << "k5" << 4243LL << Verdict::OtherTask;
    QTest::newRow("the archive's size unknown") << true << earlier << -1LL << "k5" << -1LL << Verdict::OtherTask;
    QTest::newRow("an earlier task") << true << earlier << 4242LL << "k9" << 3000LL << Verdict::EarlierTask;
    // An earlier upload of the same days made an archive of the same size.
    QTest::newRow("an earlier task of the archive's size") << true << earlier << 4242LL << "k0" << 4242LL
                                                           << Verdict::EarlierTask;
    // No list before the archive left: even a task of its size may be an earlier upload's.
    QTest::newRow("no list before, the archive's size") << false << QStringList() << 4242LL << "k1" << 4242LL
                                                        << Verdict::OtherTask;
    QTest::newRow("no list before, another size") << false << QStringList() << 4242LL << "k1" << 10LL
                                                  << Verdict::OtherTask;
}

void TestLostUploadProof::judge()
{
    QFETCH(bool, listReadBefore);
    QFETCH(QStringList, keysBefore);
    QFETCH(qint64, archiveSize);
    QFETCH(QString, key);
    QFETCH(qint64, size);
    QFETCH(LostUploadProof::Verdict, verdict);
    LostUploadProof proof = listReadBefore ? LostUploadProof(keysBefore) : LostUploadProof();
    if (archiveSize >= 0)
        proof.setArchiveSize(archiveSize);
    QCOMPARE(proof.judge(key, size), verdict);
}

VYR_TEST_CORE_MAIN(TestLostUploadProof)
#include "tst_lostuploadproof.moc"
