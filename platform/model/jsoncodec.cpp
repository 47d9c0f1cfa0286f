/*
 * Converts JSON text to QVariant trees and back, and offers helpers that build such trees. Reading
 * is a recursive descent: readValue looks at the next token and passes to the reader of that kind,
 * which calls readValue again for nested values; one success flag, cleared by the first failure,
 * unwinds all levels. Writing recurses in the same way through write, writeObject and writeArray,
 * with a flag passed by reference. The two date formats are shared by the whole program and affect
 * writing alone.
 */
#include "jsoncodec.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>

namespace {

// A function-local static is created at first use, so the format is ready even for code that runs
// before main. The setter and the writer share it through the returned reference.
QString &dateTimeFormatText()
{
    static QString format;
    return format;
}

QString &dateFormatText()
{
    static QString format;
    return format;
}

// QChar's own digit test would also accept the digits of other scripts, which are not JSON.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Reads one value from a text. Every failure clears the success flag; the value returned
// at that level is then an empty map, an empty list or the empty variant.
class JsonReader
{
public:
    // Keeps a reference to the text, not a copy, so the text must outlive the reader.
    explicit JsonReader(const QString &text) : m_text(text), m_length(text.size()) {}

    QVariant readValue()
    {
        // A trial position. Strings, numbers and containers are read again from m_position, their
        // first character included; the three words have nothing more to read, so their branches
        // move m_position to the end of the word.
        int position = m_position;
        switch (takeToken(position)) {
        case JsonCodec::String:
            return readString();
        case JsonCodec::Number:
            return readNumber();
        case JsonCodec::ObjectOpen:
            return readObject();
        case JsonCodec::ArrayOpen:
            return readArray();
        case JsonCodec::True:
            m_position = position;
            return true;
        case JsonCodec::False:
            m_position = position;
            return false;
        case JsonCodec::Null:
            m_position = position;
            return QVariant();
        default:
            return fail();
        }
    }

    bool succeeded() const { return m_success; }

private:
    // Nesting deeper than this is refused rather than exhausting the stack.
    static constexpr int kMaxDepth = 512;

    // Nothing sets the flag back to true, so one failure at any depth marks the whole reading as
    // failed.
    QVariant fail()
    {
        m_success = false;
        return QVariant();
    }

    void skipWhiteSpace(int &position) const
    {
        while (position < m_length) {
            const QChar c = m_text.at(position);
            if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
                break;
            ++position;
        }
    }

    // The length is compared first so that the slice stays within the text.
    bool wordAt(int position, QLatin1String word) const
    {
        return m_length - position >= word.size() && m_text.midRef(position, word.size()) == word;
    }

    // Moves the given position past white space and the token. For a string or a number this is
    // just the first character. When no token is recognised, the position rests on the offending
    // character or at the end.
    JsonCodec::JsonToken takeToken(int &position) const
    {
        skipWhiteSpace(position);
        if (position >= m_length)
            return JsonCodec::None;
        const QChar c = m_text.at(position);
        JsonCodec::JsonToken token = JsonCodec::None;
        switch (c.unicode()) {
        case '{': token = JsonCodec::ObjectOpen; break;
        case '}': token = JsonCodec::ObjectClose; break;
        case '[': token = JsonCodec::ArrayOpen; break;
        case ']': token = JsonCodec::ArrayClose; break;
        case ':': token = JsonCodec::Colon; break;
        case ',': token = JsonCodec::Comma; break;
        case '"': token = JsonCodec::String; break;
        case '-': token = JsonCodec::Number; break;
        default:
            if (isAsciiDigit(c))
                token = JsonCodec::Number;
        }
        if (token != JsonCodec::None) {
            ++position;
            return token;
        }
        // The shortest word has four letters, so a shorter rest cannot hold one.
        if (m_length - position < 4)
            return JsonCodec::None;
        if (wordAt(position, QLatin1String("true"))) {
            position += 4;
            return JsonCodec::True;
        }
        if (wordAt(position, QLatin1String("false"))) {
            position += 5;
            return JsonCodec::False;
        }
        if (wordAt(position, QLatin1String("null"))) {
            position += 4;
            return JsonCodec::Null;
        }
        return JsonCodec::None;
    }

    // Works on a copy of the position, so looking ahead consumes nothing, not even white space.
    JsonCodec::JsonToken peekToken() const
    {
        int position = m_position;
        return takeToken(position);
    }

    enum class Step { Item, Closed, Failed };

    // Passes over any commas; then either an item follows, or the closing token (taken).
    Step nextStep(JsonCodec::JsonToken close)
    {
        // Commas are passed over, neither required nor counted: [1,,2,] gives the two elements 1
        // and 2. The end of the text shows up as None, so a container left open fails here.
        for (;;) {
            const JsonCodec::JsonToken token = peekToken();
            if (token == JsonCodec::None) {
                fail();
                return Step::Failed;
            }
            if (token != JsonCodec::Comma && token != close)
                return Step::Item;
            takeToken(m_position);
            if (token == close)
                return Step::Closed;
        }
    }

    // Takes the opening token of a container; false when nested too deep.
    bool enterContainer()
    {
        // Counts the containers now open: the 512th is still accepted, the 513th fails.
        if (++m_depth > kMaxDepth) {
            fail();
            return false;
        }
        takeToken(m_position);
        return true;
    }

    // Reads key, colon and value in turn until the closing brace. A repeated key keeps its last
    // value: {"a":1,"a":2} gives a = 2.
    QVariant readObject()
    {
        QVariantMap map;
        if (!enterContainer())
            return QVariantMap();
        Step step;
        while ((step = nextStep(JsonCodec::ObjectClose)) == Step::Item) {
            const QString key = readString().toString();
            // A failed read also converts to an empty string, so the flag, not the text, tells it
            // from the valid key "".
            if (!m_success)
                return QVariantMap();
            if (takeToken(m_position) != JsonCodec::Colon) {
                fail();
                return QVariantMap();
            }
            const QVariant value = readValue();
            if (!m_success)
                return QVariantMap();
            map.insert(key, value);
        }
        // Given back on leaving, so the limit applies to nesting and not to the number of
        // containers side by side.
        --m_depth;
        return step == Step::Closed ? QVariant(map) : QVariant(QVariantMap());
    }

    QVariant readArray()
    {
        QVariantList list;
        if (!enterContainer())
            return QVariantList();
        Step step;
        while ((step = nextStep(JsonCodec::ArrayClose)) == Step::Item) {
            // The flag is looked at after the append, since a legitimate null element is an
            // invalid variant just like a failure.
            list.append(readValue());
            if (!m_success)
                return QVariantList();
        }
        --m_depth;
        return step == Step::Closed ? QVariant(list) : QVariant(QVariantList());
    }

    // The character after the white space is passed over as the opening quote, whatever it is.
    QVariant readString()
    {
        // Looking ahead left the white space in place, so it is skipped here before the quote is
        // passed.
        skipWhiteSpace(m_position);
        ++m_position;
        QString text;
        for (;;) {
            // The text ended before the closing quote.
            if (m_position >= m_length)
                return fail();
            const QChar c = m_text.at(m_position++);
            if (c == QLatin1Char('"'))
                return text;
            if (c != QLatin1Char('\\')) {
                text += c;
                continue;
            }
            if (m_position >= m_length)
                return fail();
            const QChar escape = m_text.at(m_position++);
            switch (escape.unicode()) {
            case '"':
            case '\\':
            case '/': text += escape; break;
            case 'b': text += QChar(8); break;
            case 'f': text += QChar(12); break;
            case 'n': text += QChar(10); break;
            case 'r': text += QChar(13); break;
            case 't': text += QChar(9); break;
            case 'u': {
                // The four digits are checked for as a group, so the loop below can index without
                // further tests.
                if (m_length - m_position < 4)
                    return fail();
                ushort code = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = hexDigit(m_text.at(m_position + i));
                    if (digit < 0) {
                        // A character that is not a hexadecimal digit turns the whole escape into
                        // the zero character; the four characters are consumed all the same.
                        code = 0;
                        break;
                    }
                    // Builds the code digit by digit: 0041 gives 0, 0, 4, then 4 * 16 + 1 = 65,
                    // the letter A. A character beyond 16 bits arrives as two escapes, whose
                    // halves are appended one after the other and form a pair.
                    code = ushort(code * 16 + digit);
                }
                text += QChar(code);
                m_position += 4;
                break;
            }
            default:
                break; // an unknown escape is dropped with its backslash
            }
        }
    }

    // Takes the longest run of number characters, then picks the type by content: a decimal point
    // gives a double, a minus sign int or qlonglong, anything else uint or qulonglong. So
    // 4294967295 comes back as uint and 4294967296 as qulonglong. Callers should convert the
    // variant and not rely on one type.
    QVariant readNumber()
    {
        skipWhiteSpace(m_position);
        const int start = m_position;
        static const QString numberCharacters = QStringLiteral("0123456789+-.eE");
        while (m_position < m_length && numberCharacters.contains(m_text.at(m_position)))
            ++m_position;
        const QString number = m_text.mid(start, m_position - start);
        bool converted = false;
        if (number.contains(QLatin1Char('.'))) {
            const double value = number.toDouble(&converted);
            return converted ? value : 0.0;
        }
        if (number.startsWith(QLatin1Char('-'))) {
            const int small = number.toInt(&converted);
            if (converted)
                return small;
            const qlonglong large = number.toLongLong(&converted);
            if (converted)
                return large;
            // With no point and no integer type to hold it, the number is returned as its text,
            // and the reading still counts as successful.
            return number;
        }
        const uint small = number.toUInt(&converted);
        if (converted)
            return small;
        const qulonglong large = number.toULongLong(&converted);
        if (converted)
            return large;
        return number;
    }

    const QString &m_text;
    const int m_length;
    int m_position = 0;
    int m_depth = 0;
    // Tells a failure from a genuine null, since both come back as an invalid variant.
    bool m_success = true;
};

// Escapes the quote, the backslash and the five control characters that have a short form; other
// characters go out as plain UTF-8. A slash is not escaped, though the reader accepts it either
// way.
QByteArray quoted(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '"': escaped += QLatin1String("\\\""); break;
        case 8: escaped += QLatin1String("\\b"); break;
        case 12: escaped += QLatin1String("\\f"); break;
        case 10: escaped += QLatin1String("\\n"); break;
        case 13: escaped += QLatin1String("\\r"); break;
        case 9: escaped += QLatin1String("\\t"); break;
        default: escaped += c;
        }
    }
    escaped += QLatin1Char('"');
    return escaped.toUtf8();
}

// Declared ahead because the two container writers below call it and it calls them.
QByteArray write(const QVariant &value, bool &ok);

// Takes a map or a hash, whose iterators both offer key() and value(). A map is written in key
// order, a hash in no fixed order. The result looks like { "a" : 1, "b" : true }, and an empty
// object keeps both inner blanks.
template <typename Members>
QByteArray writeObject(const Members &members, bool &ok)
{
    QByteArray text = "{ ";
    bool first = true;
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        const QByteArray member = write(it.value(), ok);
        // One member that cannot be written discards the whole object, so no partial text gets
        // out.
        if (!ok)
            return QByteArray();
        if (!first)
            text += ", ";
        first = false;
        text += quoted(it.key()) + " : " + member;
    }
    return text + " }";
}

QByteArray writeArray(const QVariantList &elements, bool &ok)
{
    QByteArray text = "[ ";
    bool allWritten = true;
    for (int i = 0; i < elements.size(); ++i) {
        // Each element starts with a fresh flag, so that a failure in one does not make a later
        // object stop at its first member. The failures are gathered in allWritten, and a single
        // one voids the array.
        bool elementOk = true;
        const QByteArray element = write(elements.at(i), elementOk);
        allWritten = allWritten && elementOk;
        if (i > 0)
            text += ", ";
        text += element;
    }
    if (!allWritten) {
        ok = false;
        return QByteArray();
    }
    return text + " ]";
}

// The order of the tests matters. Strings, byte arrays, doubles and booleans also convert to an
// integer, so they must be dealt with before the general integer test or they would be written as
// numbers.
QByteArray write(const QVariant &value, bool &ok)
{
    const int type = value.userType();
    if (!value.isValid())
        return "null";
    if (type == QMetaType::QVariantList || type == QMetaType::QStringList)
        return writeArray(value.toList(), ok);
    if (type == QMetaType::QVariantHash)
        return writeObject(value.toHash(), ok);
    if (type == QMetaType::QVariantMap)
        return writeObject(value.toMap(), ok);
    if (type == QMetaType::QString)
        return quoted(value.toString());
    if (type == QMetaType::QByteArray)
        return quoted(QString::fromUtf8(value.toByteArray()));
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const double number = value.toDouble();
        if (!std::isfinite(number)) { // JSON has no text for NaN and the infinities
            ok = false;
            return QByteArray();
        }
        // Six significant digits are kept: 0.1234567 is written as 0.123457. A whole value gets
        // ".0", so 3.0 is written as 3.0 and is read back as a double, not as an integer.
        QByteArray text = QByteArray::number(number, 'g', 6);
        if (!text.contains('.') && !text.contains('e'))
            text += ".0";
        return text;
    }
    if (type == QMetaType::Bool)
        return value.toBool() ? "true" : "false";
    // Needs its own branch, because values above the signed 64-bit maximum would not survive the
    // conversion below.
    if (type == QMetaType::ULongLong)
        return QByteArray::number(value.toULongLong());
    if (value.canConvert<qlonglong>()) // every other integer kind, characters included
        return QByteArray::number(value.toLongLong());
    if (type == QMetaType::QDateTime) {
        const QString &format = dateTimeFormatText();
        const QDateTime dateTime = value.toDateTime();
        // Without a format of its own, the value is written in Qt's text form.
        return quoted(format.isEmpty() ? dateTime.toString(Qt::TextDate) : dateTime.toString(format));
    }
    if (type == QMetaType::QDate) {
        const QString &format = dateFormatText();
        const QDate date = value.toDate();
        return quoted(format.isEmpty() ? date.toString(Qt::TextDate) : date.toString(format));
    }
    // Last resort for types with a text form, such as QUrl. They come back from parse as plain
    // strings.
    if (value.canConvert<QString>())
        return quoted(value.toString());
    ok = false;
    return QByteArray();
}

} // namespace

// A null text counts as success and gives an invalid variant, while an empty text that is not null
// holds no value and fails. Reading ends with the first complete value; what follows it is not
// examined.
QVariant JsonCodec::parse(const QString &text, bool &ok)
{
    if (text.isNull()) {
        ok = true;
        return QVariant();
    }
    JsonReader reader(text);
    const QVariant value = reader.readValue();
    ok = reader.succeeded();
    return value;
}

// Drops the flag, so the text null and a failed scalar look the same here. Use the other overload
// where that matters.
QVariant JsonCodec::parse(const QString &text)
{
    bool ok = true;
    return parse(text, ok);
}

QByteArray JsonCodec::serialize(const QVariant &value, bool &ok)
{
    // Set here because the writers clear the flag on failure and do not raise it.
    ok = true;
    const QByteArray text = write(value, ok);
    return ok ? text : QByteArray();
}

QByteArray JsonCodec::serialize(const QVariant &value)
{
    bool ok = true;
    return serialize(value, ok);
}

QString JsonCodec::serializeToString(const QVariant &value, bool &ok)
{
    const QByteArray text = serialize(value, ok);
    // A null byte array means failure, since a value that was written has at least one character.
    // The null string passes that on to callers that do not look at the flag.
    if (text.isNull())
        return QString();
    return QString::fromUtf8(text.constData()); // up to the first zero byte
}

QString JsonCodec::serializeToString(const QVariant &value)
{
    bool ok = true;
    return serializeToString(value, ok);
}

// Takes effect for every date and time written from now on, at any depth and for all callers. An
// empty format brings back Qt's text form.
void JsonCodec::setDateTimeFormat(const QString &format)
{
    dateTimeFormatText() = format;
}

void JsonCodec::setDateFormat(const QString &format)
{
    dateFormatText() = format;
}

QString JsonCodec::dateTimeFormat()
{
    return dateTimeFormatText();
}

QString JsonCodec::dateFormat()
{
    return dateFormatText();
}

// Rebuilds objects level by level and evens out their types on the way: a hash becomes a map, with
// its keys in order, and a string list becomes a variant list. Other values are returned as they
// are.
QVariant JsonCodec::deepCopy(const QVariant &value)
{
    const int type = value.userType();
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash) {
        QVariantMap copy;
        if (type == QMetaType::QVariantMap) {
            const QVariantMap map = value.toMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                copy.insert(it.key(), deepCopy(it.value()));
        } else {
            const QVariantHash hash = value.toHash();
            for (auto it = hash.cbegin(); it != hash.cend(); ++it)
                copy.insert(it.key(), deepCopy(it.value()));
        }
        return copy;
    }
    // The elements of a list are taken over without being walked, so a hash inside a list stays a
    // hash.
    if (type == QMetaType::QVariantList)
        return QVariantList(value.toList());
    if (type == QMetaType::QStringList) {
        QVariantList copy;
        const QStringList list = value.toStringList();
        for (const QString &element : list)
            copy.append(element);
        return copy;
    }
    return value;
}

// Adds or replaces one member. Anything that is not a map, an invalid variant or a hash included,
// is first replaced by an empty map and loses its content: an invalid variant given "a" and 1
// becomes { "a" : 1 }.
void JsonCodec::insertMember(QVariant &object, const QString &key, const QVariant &value)
{
    if (object.userType() != QMetaType::QVariantMap)
        object = QVariantMap();
    QVariantMap map = object.toMap();
    map.insert(key, deepCopy(value));
    // toMap gave a separate value, so the changed map has to be stored back for the caller to see
    // it.
    object = map;
}

// Follows the same rule for lists: anything but a variant list, a string list included, is
// replaced by an empty one. Unlike insertMember, it stores the value as given, with no conversion
// of hashes or string lists.
void JsonCodec::appendElement(QVariant &array, const QVariant &value)
{
    if (array.userType() != QMetaType::QVariantList)
        array = QVariantList();
    QVariantList list = array.toList();
    list.append(value);
    array = list;
}
