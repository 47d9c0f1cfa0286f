#pragma once

// Vyrgraph's real window driven as a user would: the script that answers its dialogs, the
// statistics files the runs open, and what the runs read back from the files they write.
#include "campaignsynopsis.h"
#include "app/core/checkedfiles.h"
#include "app/core/clock.h"
#include "damagedpage.h"
#include "databasemanager.h"
#include "databasetimezone.h"
#include "dynaplot.h"
#include "filesizelimit.h"
#include "graphfeedback.h"
#include "graphlog.h"
#include "graphpaths.h"
#include "graphsession.h"
#include "lstcampaign.h"
#include "mainwindow.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "numbertext.h"
#include "piechart.h"
#include "poolhold.h"
#include "qdialogexport_pdf.h"
#include "qorhistogram.h"
#include "qorvgraph.h"
#include "sqliteshell.h"
#include "statisticsset.h"
#include "statsdbgenerator.h"
#include "testmain.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabBar>
#include <QTabWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>
#include <QStandardPaths>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <memory>
#include <qwt_plot_curve.h>
#include <qwt_plot_zoomer.h>

using namespace vyrgraph;

// Answers the modal dialogs in the order they come, each through a ModalAnswer; progress
// dialogs and the dialog answered last are waited past.
class DialogScript : public QObject
{
    Q_OBJECT

public:
    using Step = std::function<void(QWidget *)>;
    explicit DialogScript(QList<Step> steps) : m_steps(std::move(steps)) { arm(); }
    int remaining() const { return m_steps.size(); }
    QStringList seen;

private:
    void arm() { m_answer.reset(new ModalAnswer([this](QWidget *modal) { take(modal); }, 60000)); }

    void take(QWidget *modal)
    {
        // The answer calling us is replaced once its call has returned.
        QTimer::singleShot(10, this, &DialogScript::arm);
        if (modal == m_last || qobject_cast<QProgressDialog *>(modal))
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            seen << box->text();
        else
            seen << QString::fromLatin1(modal->metaObject()->className());
        m_last = modal;
        if (m_steps.isEmpty()) {
            modal->close();
            return;
        }
        m_steps.takeFirst()(modal);
        // A step that failed its checks leaves its dialog open: close it so the run ends.
        QTimer::singleShot(3000, modal, [modal] {
            if (modal->isVisible())
                modal->close();
        });
    }

    QList<Step> m_steps;
    QPointer<QWidget> m_last;
    std::unique_ptr<ModalAnswer> m_answer;
};

// Types the whole path into the dialog's name field and accepts, again until the dialog
// takes it (it reads its folder in the background).
inline DialogScript::Step chooseFile(const QString &path)
{
    return [path](QWidget *modal) {
        QPointer<QFileDialog> dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        auto *timer = new QTimer(dialog);
        QObject::connect(timer, &QTimer::timeout, dialog, [dialog, path] {
            if (!dialog || !dialog->isVisible())
                return;
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        timer->start(100);
    };
}

// Names a file the dialog itself would not take (a folder): the program must refuse it.
inline DialogScript::Step chooseUnwritable(const QString &path)
{
    return [path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        dialog->QDialog::accept();
    };
}

inline DialogScript::Step press(QMessageBox::StandardButton button)
{
    return [button](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY2(box && box->button(button), modal->metaObject()->className());
        box->button(button)->click();
    };
}

inline DialogScript::Step pressOk()
{
    return [](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY2(box, modal->metaObject()->className());
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->accept();
    };
}

inline DialogScript::Step reportBoxes(QList<bool> expected, QList<bool> chosen)
{
    return [expected, chosen](QWidget *modal) {
        auto *dialog = qobject_cast<QDialogEXPORT_PDF *>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        QCheckBox *boxes[6] = {dialog->checkBox_1, dialog->checkBox_2, dialog->checkBox_3,
                               dialog->checkBox_4, dialog->checkBox_5, dialog->checkBox_6};
        for (int index = 0; index < 6; ++index) {
            QCOMPARE(boxes[index]->isChecked(), expected.at(index));
            boxes[index]->setChecked(chosen.at(index));
        }
        dialog->accept();
    };
}

inline QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute));
}

inline QString timeText(int day, int hour)
{
    return at(day, hour).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// A campaign of one day of March 2024 from 08:00, with its day row as vyrcom writes it: the
// day's last-measure text is the local time of the day's latest measure.
inline void addDayCampaign(StatsDbGenerator &db, int day, int storeMode, const QDateTime &lastMeasure,
                    const QString &title = QString(), const QString &comment = QString())
{
    StatsDbGenerator::Campaign campaign;
    campaign.begin = timeText(day, 8);
    campaign.end = timeText(day, 18);
    campaign.created = timeText(day, 7);
    campaign.storeMode = storeMode;
    campaign.title = title;
    campaign.comment = comment;
    const int id = db.addCampaign(campaign);
    db.addDetail({id, at(day, 0).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), 0, 1, campaign.end,
                  lastMeasure.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))});
}

inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pdfPages(const QString &file)
{
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A page of a PDF file as the report draws it, 85 pixels per inch.
inline QImage pdfPage(const QString &file, int page)
{
    const QString prefix = file + QStringLiteral(".page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("85"), QStringLiteral("-f"),
                                     QString::number(page), QStringLiteral("-l"), QString::number(page),
                                     QStringLiteral("-singlefile"), QStringLiteral("-png"), file, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// The bounding box of the pixels that are not white within the rows [top, bottom).
inline QRect paintedBox(const QImage &image, int top, int bottom)
{
    QRect box;
    for (int y = top; y < bottom && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 250)
                box |= QRect(x, y, 1, 1);
    return box;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The build's file of a language as the program's active translation, as vyrcom's language
// menu leaves it (none for French), while it lives.
struct ActiveLanguage
{
    explicit ActiveLanguage(const QString &code)
    {
        QDir().mkpath(QORV_LANGDIR());
        QFile::remove(file);
        chosen = code == QLatin1String("fr")
                 || QFile::copy(QStringLiteral(VYR_BUILT_LANGUAGE_DIR) + QStringLiteral("/vyrgraph_%1.qm").arg(code), file);
    }
    ~ActiveLanguage() { QFile::remove(file); }
    const QString file = QORV_LANGDIR() + QStringLiteral("vyrgraph.qm");
    bool chosen = false;
};


// The progress dialogs shown while it exists: their titles and cancel buttons.
class ShownProgress : public QObject
{
public:
    ShownProgress() { qApp->installEventFilter(this); }
    ~ShownProgress() override { qApp->removeEventFilter(this); }
    QStringList titles;
    QStringList cancelTexts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QProgressDialog *>(watched);
        if (dialog && event->type() == QEvent::Show) {
            titles << dialog->windowTitle();
            const auto *cancel = dialog->findChild<QPushButton *>();
            cancelTexts << (cancel ? cancel->text() : QString());
        }
        return false;
    }
};

class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

// Three one-day campaigns in advanced store mode (vehicles = readings), a few inbound and
// outbound measures each.
inline QString threeCampaigns()
{
    const QString path = QORV_DB_PATH() + QStringLiteral("site.2024.db");
    StatsDbGenerator db(path);
    for (int day = 4; day <= 6; ++day) {
        addDayCampaign(db, day, 1, at(day, 17, 45), QStringLiteral("Campagne <%1>").arg(day),
                       QStringLiteral("Jour %1").arg(day));
        db.addMeasure(at(day, 8, 10), 42, 0);
        db.addMeasure(at(day, 8, 20), 48, 0);
        db.addMeasure(at(day, 9, 5), 55, 1);
        db.addMeasure(at(day, 17, 45), 61, 0);
    }
    if (!db.write())
        fprintf(stderr, "generator: %s\n", qPrintable(db.errorText()));
    return path;
}

// One campaign of the 4th from midnight, a measure every half hour.
inline QString tableDatabase(int rows)
{
    const QString folder = QORV_DB_PATH() + QStringLiteral("rows%1").arg(rows);
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/table.db");
    StatsDbGenerator db(path);
    StatsDbGenerator::Campaign campaign;
    campaign.begin = timeText(4, 0);
    campaign.end = at(4, 0).addSecs(rows * 1800).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    campaign.created = timeText(4, 0);
    campaign.storeMode = 1;
    campaign.title = QStringLiteral("Table");
    const int id = db.addCampaign(campaign);
    const QDateTime last = at(4, 0).addSecs(rows * 1800);
    for (QDate day = at(4, 0).date(); day <= last.date(); day = day.addDays(1))
        db.addDetail({id, QDateTime(day, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), 0, 1,
                      campaign.end, day == last.date() ? campaign.end : timeText(day.day(), 23)});
    for (int row = 0; row < rows; ++row)
        db.addMeasure(at(4, 0).addSecs(row * 1800 + 60), 50 + row % 20, 0);
    if (!db.write())
        fprintf(stderr, "generator: %s\n", qPrintable(db.errorText()));
    return path;
}

// Opens the file through the window's file dialog, the campaign dialogs answered by the
// steps; the texts (or classes) of the dialogs answered.
inline QStringList openDatabase(MainWindow &window, const QString &path,
                                          QList<DialogScript::Step> campaignSteps)
{
    campaignSteps.prepend(chooseFile(path));
    DialogScript script(campaignSteps);
    [&] {
        QVERIFY(QMetaObject::invokeMethod(&window, "dataLoad"));
        QVERIFY2(script.remaining() == 0, qPrintable(script.seen.join(" | ")));
    }();
    return script.seen;
}

// Writes the report of the chosen pages into the temporary folder, answering its dialogs.
inline QString writeReport(MainWindow &window, QList<bool> chosen, const QString &name)
{
    const QString file = QDir::tempPath() + QLatin1Char('/') + name;
    QFile::remove(file);
    DialogScript script({reportBoxes({true, true, true, true, true, false}, chosen), chooseFile(file)});
    QMetaObject::invokeMethod(&window, "exportPdf");
    [&] { QCOMPARE(script.remaining(), 0); }();
    return file;
}

// What every run's test case sets up: the program's folders, the desktop's opener caught.
inline bool startGraphRuns(UrlCatcher &catcher)
{
    if (!setGraphRoots())
        return false;
    MessageCapture quiet;
    createDirectories();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    return true;
}

inline void beforeGraphRun(UrlCatcher &catcher)
{
    fDebugMode() = false;
    catcher.opened.clear();
}

// The databases here are written in this computer's zone, so Vyrgraph keeps it; a zone taken
// from one test's database would shift the times the next one writes.
inline void afterGraphRun()
{
    // A check still reading a file of this test would meet the next test's file of that name.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(120000));
    const QByteArray taken = DatabaseTimeZone::current();
    DatabaseTimeZone::apply(QByteArray());
    QVERIFY2(taken.isEmpty(), taken.constData());
}
