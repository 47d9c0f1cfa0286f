/*
 * Checks that feedback raised by graph code reaches the user as real Qt widgets. Each test runs
 * with the widget feedback installed globally, triggers it through a failed database open or a
 * progress request, then inspects the resulting dialog.
 */
#include "databasemanager.h"
#include "modalanswer.h"
#include "testmain.h"
#include "widgetfeedback.h"

#include <QDir>
#include <QProgressDialog>

using namespace vyrgraph;

class TestWidgetFeedback : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test; cleanup() withdraws the pointer, so it never outlives
    // m_feedback.
    void init() { GraphFeedback::install(&m_feedback); }
    void cleanup() { GraphFeedback::install(nullptr); }
    void openFailureShowsCriticalBox();
    void progressIsWindowModalDialog();

private:
    WidgetFeedback m_feedback;
};

void TestWidgetFeedback::openFailureShowsCriticalBox()
{
    const QString path = QDir::tempPath() + "/absent.db";
    // Must exist before open(), whose modal box would otherwise wait for a click.
    ModalAnswer answer(QMessageBox::Ok);
    DatabaseManager db;
    QVERIFY(!db.open(path));
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QString("Database manager"));
    QVERIFY(answer.text().startsWith("Error opening " + path + " : "));
}

void TestWidgetFeedback::progressIsWindowModalDialog()
{
    ProgressSpec spec;
    spec.title = "Statistiques";
    spec.label = "Chargement";
    spec.cancelText = "Cancel";
    std::unique_ptr<ProgressSink> progress = GraphFeedback::current().progress(spec);
    QProgressDialog *dialog = nullptr;
    // The sink doesn't expose its dialog, so the first QProgressDialog among the top-level widgets
    // is taken.
    for (QWidget *widget : QApplication::topLevelWidgets())
        dialog = dialog ? dialog : qobject_cast<QProgressDialog *>(widget);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QString("Statistiques"));
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    progress->setMaximum(10);
    // 4 stays below the maximum of 10, at which a QProgressDialog resets itself by default.
    progress->setValue(4);
    QCOMPARE(progress->value(), 4);
    QVERIFY(!progress->wasCanceled());
    progress->close();
    QVERIFY(progress->wasCanceled() || !dialog->isVisible());
}

VYR_TEST_MAIN(TestWidgetFeedback)
#include "tst_widgetfeedback.moc"
