#pragma once

#include <QFont>
#include <QList>
#include <QPair>
#include <QRgb>
#include <QString>

class QDataStream;
class QImage;
class QLedMatrix;
class QTextStream;

// One message of a sign's LED-matrix text display: a text drawn in a font with an
// alignment, or a pictogram, or an image file of the user's, with the effects by which
// the display shows and hides it. A plain value: copies carry every field.
class GText
{
public:
    using Effect = QPair<QString, quint16>; // translated name, effect code
    using Symbol = QPair<QString, QString>; // translated label, image path

    static constexpr QRgb litColor = 0xFFFF8800;
    static constexpr QRgb unlitColor = 0xFF222222;
    // Image pixels of this value leave their LED unlit; any other value lights it.
    static constexpr QRgb unlitPixel = 0xFF000000;
    // wNumImage of a message that shows a user image file instead of a pictogram.
    static constexpr quint16 userImage = 0xFFFF;

    GText();

    // Back to the defaults of a new message; the alignments stay as they are.
    void reset();
    void initEffects();
    void initSymbols54x16();
    // The 64x16 set in the language of szLocale ("fr_FR" gives "fr").
    void initSymbols64x16(const QString &szLocale);

    quint16 number() const { return wNumber; }
    void setNumber(quint16 number) { wNumber = number; }
    QString message() const { return szMessage; }
    void setMessage(const QString &text) { szMessage = text; }
    QString image() const { return szImage; }
    void setImage(const QString &path) { szImage = path; }
    quint16 numImage() const { return wNumImage; }
    void setNumImage(quint16 number) { wNumImage = number; }
    QString family() const { return font.family(); }
    void setFamily(const QString &family) { font.setFamily(family); }
    qint16 pointSize() const { return qint16(font.pointSize()); }
    void setPointSize(qint16 size) { font.setPointSize(size); }
    quint8 weight() const { return quint8(font.weight()); }
    void setWeight(quint8 weight);
    int hAlignment() const { return hAlign; }
    void setHAlignment(int alignment) { hAlign = alignment; }
    int vAlignment() const { return vAlign; }
    void setVAlignment(int alignment) { vAlign = alignment; }
    int alignment() const { return hAlign | vAlign; }
    quint16 speed() const { return wSpeed; }
    void setSpeed(quint16 speed) { wSpeed = speed; }
    quint16 stopTime() const { return wStopTime; }
    void setStopTime(quint16 time) { wStopTime = time; }
    quint16 reserved() const { return wReserved; }
    void setReserved(quint16 value) { wReserved = value; }
    quint16 showMode() const { return wShowMode; }
    void setShowMode(quint16 mode) { wShowMode = mode; }
    quint16 disapMode() const { return wDisapMode; }
    void setDisapMode(quint16 mode) { wDisapMode = mode; }
    bool fullFill() const { return fFullFill; }
    void setFullFill(bool on) { fFullFill = on; }
    void setDefined(bool defined) { fDefined = defined; }

    const QList<Effect> &showEffects() const { return m_rgShowEffects; }
    const QList<Effect> &disapEffects() const { return m_rgDisapEffects; }
    const QList<Symbol> &symbols() const { return m_rgSymbols; }

    // Selects pictogram n of the set in use, or with userImage confirms that the user
    // image file still exists. False leaves the message without image; for a missing user
    // image the caller tells the user (missingImageText of the path it held).
    bool setImage(quint16 wNumImage);
    // The user image's file path, without the "[image] : " tag.
    QString userImagePath() const;
    // What the window says of a user image file that is gone.
    static QString missingImageText(const QString &path);
    // The pictogram's label or the user image's base name; a number beyond the set is
    // reset to 0 ("aucune").
    QString imageDescription();

    // Draws the message: its image, or its text in its font; full fill lights every LED.
    void render(QLedMatrix *matrix) const;
    // Draws the text in the application font without clearing the matrix first.
    void renderText(QLedMatrix *matrix) const;
    void imageToMatrix(QLedMatrix *matrix, const QImage &image) const;

    // Every glyph of the character table as bracketed lists of lit LEDs (glyphexport.cpp).
    void exportGlyphs(QLedMatrix *matrix, QTextStream *stream);
    void writeGlyphs(QLedMatrix *matrix, QTextStream *stream, int minRow, int maxRow, int minCol, int maxCol);

    // The stream form of a message file entry; false when the stream failed.
    bool fSave(QDataStream &stream) const;
    bool fLoad(QDataStream &stream);

private:
    QImage textImage(const QLedMatrix *matrix, const QFont *textFont) const;
    void clearImage();

    bool fDefined = true;
    quint16 wNumber = 1;
    QString szMessage;
    QString szImage;
    QFont font;
    quint16 wNumImage = 0;
    int hAlign = 0;
    int vAlign = 0;
    quint16 wSpeed = 0;
    quint16 wStopTime = 0;
    quint16 wReserved = 0;
    quint16 wShowMode = 0;
    quint16 wDisapMode = 0;
    QList<Effect> m_rgShowEffects;
    QList<Effect> m_rgDisapEffects;
    QList<Symbol> m_rgSymbols;
    bool fFullFill = false;
};
