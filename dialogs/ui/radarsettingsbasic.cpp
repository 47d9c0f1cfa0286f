#include "radarsettingsbasic.h"

#include "dialogresources.h"
#include "gradrrec.h"
#include "rdexrec.h"

#include <QDebug>
#include <QMessageBox>

namespace {

// Copies the gain-extension values of one model into another, each record staying bound
// to its own model.
void copyRdexValues(QorvFrame *target, const QorvFrame &source)
{
    for (const QorvFrame::RecordRow &row : QorvFrame::recordRows()) {
        if (row.slot == QorvFrame::RdexSlot)
            row.copyValues(target->rdexRecord(), source.rdexRecord());
    }
}

} // namespace

RadarSettingsBasic::RadarSettingsBasic(QWidget *parent, QorvFrame *frame)
    : RadarSettingsBasic(parent)
{
    m_frame = frame;
    refresh();
}

RadarSettingsBasic::RadarSettingsBasic(QWidget *parent)
    : QDialog(parent)
{
    ensureDialogResources();
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void RadarSettingsBasic::setDebugMode(bool on)
{
    gb70->setVisible(on);
    adjustSize();
}

void RadarSettingsBasic::refresh()
{
    if (!m_frame) {
        qWarning() << "Basic radar settings null - abort";
        return;
    }
    gb39_comboBox_1->setCurrentIndex(m_frame->getRadarModelIndex());
    gb39_lineEdit_2->setText(m_frame->getAntennaModel());
    const GradrRec *gain = m_frame->gradrRecord();
    gb39_comboBox_2->setCurrentIndex(gain->presetIndex());
    gb39_checkBox_1->setChecked(gain->getGainHundreds() != 0);

    // The set request "SRDEX-f1-f2-..." less its word and first separator is the field list
    // of an answer, whose word is the request's word less its first letter.
    m_answerWord.clear();
    QString fields;
    if (m_frame->buildRequest(ushort(m_frame->getMode()), QorvFrame::SRDEX, &fields)) {
        m_answerWord = fields.split(QLatin1Char('-')).first();
        fields.remove(m_answerWord);
        m_answerWord.remove(0, 1);
        fields.remove(0, 1);
    } else {
        qWarning() << "RadarSettingsBasic : Error while parsing RDEX packet ?";
        fields.clear();
    }
    gb70_lineEdit->setText(fields);
}

void RadarSettingsBasic::on_gb70_pushButton_1_clicked()
{
    if (!m_frame)
        return;
    qDebug() << "Reset Gain settings from Hardware ...";
    // A version that is not a number reads as 0.
    const int antenna = gb39_lineEdit_2->text().toInt(nullptr, 10);
    m_frame->rdexRecord()->initAntennaDefaults(ushort(gb39_comboBox_1->currentIndex()), antenna);
    refresh();
    qDebug() << "Reset Gain settings  from Hardware done";
}

void RadarSettingsBasic::on_gb70_pushButton_2_clicked()
{
    qDebug() << "Reset Gain settings from Hardware ...";
    emit sendRadarSettings(QorvFrame::GRDEX);
    qDebug() << "Reset Gain settings  from Hardware done";
}

void RadarSettingsBasic::on_gb70_pushButton_3_clicked()
{
    if (!m_frame) {
        qWarning() << "Basic radar settings null - abort";
        return;
    }
    // The edited fields are checked as an answer of the sign would be, on a copy of the model:
    // a refused line leaves the sign's values in the model untouched.
    QString answer = QStringLiteral("OK-%1%2%3").arg(m_answerWord, QStringLiteral("-"), gb70_lineEdit->text());
    QorvFrame edited(*m_frame);
    if (!edited.parseAnswer(QorvFrame::GRDEX, answer)) {
        QMessageBox::warning(this, QStringLiteral("Radar"), tr("Paramètre(s) incorrect(s), please check."),
                             QMessageBox::Ok);
        return;
    }
    copyRdexValues(m_frame, edited);
    qDebug() << "Setting Hardware Gain ...";
    emit sendRadarSettings(QorvFrame::SRDEX);
    qDebug() << "Setting Hardware Gain done";
}

void RadarSettingsBasic::transmissionStatus(QorvFrame::FunctionCode frameId, int status)
{
    qDebug() << "Transmission terminated with status" << status << "frame" << frameId;
    if (status != 0) {
        qWarning() << "Frame" << frameId << (status == 1 ? "execution [Failed]" : "not sollicited ?");
        return;
    }
    if (frameId == QorvFrame::GRDEX) {
        qDebug() << "Frame" << frameId << "executed successfully [Ok]";
        refresh();
    }
}
