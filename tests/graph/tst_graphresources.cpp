// Every image the program's sources and forms name is in its resources.
#include "graphresources.h"
#include "testmain.h"

#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>

using namespace vyrgraph;

// The data function searches the source text for image names and makes one row for each place
// found; the test then loads that image from the resources.
class TestGraphResources : public QObject
{
    Q_OBJECT

private slots:
    void namedImagesExist_data();
    void namedImagesExist();
};

void TestGraphResources::namedImagesExist_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("source");
    // Matches only names written out in full, ending in .png. A name put together at run time from
    // pieces is not found.
    const QRegularExpression named(QStringLiteral(":/images/[A-Za-z0-9_./-]+\\.png"));
    QDirIterator files(QStringLiteral(VYR_GRAPH_SOURCE_DIR), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                       QDirIterator::Subdirectories);
    int rows = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = named.globalMatch(text); match.hasNext(); ++rows) {
            const QString resource = match.next().captured(0);
            // The row name joins file and image, so a failure shows where the image is used.
            QTest::newRow(qPrintable(QFileInfo(file).fileName() + ' ' + resource))
                << resource << file.fileName();
        }
    }
    // Guards against a wrong directory or pattern, which would yield few rows or none and leave
    // the test with nothing to check.
    QVERIFY(rows > 20);
}

void TestGraphResources::namedImagesExist()
{
    QFETCH(QString, resource);
    QFETCH(QString, source);
    // The resources have to be registered before a path starting with :/ can be found.
    ensureGraphResources();
    QVERIFY2(QFile::exists(resource), qPrintable(source));
    // An image can be present and still fail to decode, which gives a null QImage.
    QVERIFY(!QImage(resource).isNull());
}

VYR_TEST_MAIN(TestGraphResources)
#include "tst_graphresources.moc"
