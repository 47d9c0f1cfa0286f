/*
 * Checks JsonCodec in both directions: text parsed into a QVariant tree, and a QVariant tree
 * serialized to bytes or a QString. The table-driven tests pair a _data method, which lists the
 * rows, with a method that Qt Test runs once per row. Success is judged by the ok flag as well as
 * by the result, because a null QVariant is also a valid parse result. The date formats are state
 * shared by later serialize calls, so the test that sets them also puts them back.
 */
#include "platform/model/jsoncodec.h"
#include "testmain.h"

#include <QRect>
#include <QUrl>

#include <cmath>
#include <limits>

// The lenient JSON reader and the spaced writer of the platform client.
class TestJsonCodec : public QObject
{
    Q_OBJECT

private slots:
    void parseValues_data();
    void parseValues();
    void parseFailures_data();
    void parseFailures();
    void nullTextReadsAsEmptyValue();
    void deepNestingFails();
    void serializeValues_data();
    void serializeValues();
    void serializeFailures_data();
    void serializeFailures();
    void dateFormats();
    void roundTrip();
    void membersAndElements();
};

void TestJsonCodec::parseValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("type");

    // The members are unsigned because the reader gives a non-negative integer the type UInt, as
    // the "unsigned 32" row shows. Commas count for nothing between members, so the rows with
    // missing, repeated or trailing ones expect this same map.
    const QVariantMap ab{{"a", 1u}, {"b", 2u}};
    QTest::newRow("object") << R"({ "a" : 1, "b" : 2 })" << QVariant(ab) << int(QMetaType::QVariantMap);
    QTest::newRow("members without commas") << R"({"a":1 "b":2})" << QVariant(ab) << int(QMetaType::QVariantMap);
    QTest::newRow("repeated commas") << R"({,"a":1,,,"b":2,})" << QVariant(ab) << int(QMetaType::QVariantMap);
    // Parsing ends with the first complete value; what follows it does not clear ok.
    QTest::newRow("trailing text") << R"({"a":1,"b":2} and more)" << QVariant(ab) << int(QMetaType::QVariantMap);
    QTest::newRow("repeated key keeps the last")
        << R"({"a":7,"a":1,"b":2})" << QVariant(ab) << int(QMetaType::QVariantMap);
    QTest::newRow("array with trailing comma")
        << "[true, false, null, ]" << QVariant(QVariantList{true, false, QVariant()}) << int(QMetaType::QVariantList);
    QTest::newRow("nested") << R"({"task":[{"key":"k1"}]})"
                            << QVariant(QVariantMap{{"task", QVariantList{QVariantMap{{"key", "k1"}}}}})
                            << int(QMetaType::QVariantMap);
    QTest::newRow("empty object") << "{}" << QVariant(QVariantMap()) << int(QMetaType::QVariantMap);
    QTest::newRow("unsigned 32") << "5" << QVariant(5u) << int(QMetaType::UInt);
    QTest::newRow("signed 32") << "-5" << QVariant(-5) << int(QMetaType::Int);
    // 4294967296 is 2^32, one more than a UInt holds, so the reader moves to 64 bits. The next row
    // does the same on the negative side: -2147483649 is one below the smallest Int.
    QTest::newRow("unsigned 64") << "4294967296" << QVariant(Q_UINT64_C(4294967296)) << int(QMetaType::ULongLong);
    QTest::newRow("signed 64") << "-2147483649" << QVariant(Q_INT64_C(-2147483649)) << int(QMetaType::LongLong);
    // This is 2^64, one past the largest unsigned 64-bit value. The digits are kept as a string,
    // so no precision is lost.
    QTest::newRow("beyond 64 bits") << "18446744073709551616" << QVariant("18446744073709551616")
                                    << int(QMetaType::QString);
    QTest::newRow("double") << "2.50" << QVariant(2.5) << int(QMetaType::Double);
    QTest::newRow("exponent kept as text") << "1e5" << QVariant("1e5") << int(QMetaType::QString);
    QTest::newRow("lone minus") << "-" << QVariant("-") << int(QMetaType::QString);
    // A number with a full stop is typed Double even when it does not convert; the value is then
    // 0.0 and ok stays true.
    QTest::newRow("two full stops") << "1..2" << QVariant(0.0) << int(QMetaType::Double);
    QTest::newRow("unicode escape") << R"("caf\u00e9")" << QVariant(QString::fromUtf8("café")) << int(QMetaType::QString);
    QTest::newRow("not hexadecimal gives code 0")
        << R"("\uZZZZ")" << QVariant(QString(QChar(0))) << int(QMetaType::QString);
    QTest::newRow("escapes") << R"("\"\\\/\b\f\n\r\t")" << QVariant(QString("\"\\/\b\f\n\r\t"))
                             << int(QMetaType::QString);
    QTest::newRow("unknown escape dropped") << R"("a\qb")" << QVariant("ab") << int(QMetaType::QString);
    QTest::newRow("null followed by x") << "nullx" << QVariant() << int(QMetaType::UnknownType);
    QTest::newRow("white space") << " \t\r\n true" << QVariant(true) << int(QMetaType::Bool);
}

void TestJsonCodec::parseValues()
{
    QFETCH(QString, text);
    QFETCH(QVariant, expected);
    QFETCH(int, type);
    bool ok = false;
    const QVariant value = JsonCodec::parse(text, ok);
    QVERIFY(ok);
    // The type is compared separately because QVariant equality converts between numeric types: 5
    // and 5u would compare equal although the reader must return UInt.
    QCOMPARE(value.userType(), type);
    QCOMPARE(value, expected);
}

void TestJsonCodec::parseFailures_data()
{
    QTest::addColumn<QString>("text");
    // This text is empty but not null, and it fails. A null QString succeeds, see
    // nullTextReadsAsEmptyValue().
    QTest::newRow("empty text") << "";
    QTest::newRow("white space only") << "  ";
    QTest::newRow("no known token") << "hello";
    QTest::newRow("short word") << "tru";
    QTest::newRow("unclosed object") << R"({"a":1)";
    QTest::newRow("unclosed array") << "[1, 2";
    QTest::newRow("missing colon") << R"({"a" 1})";
    QTest::newRow("unquoted key") << "{a:1}";
    QTest::newRow("truncated string") << R"("abc)";
    QTest::newRow("truncated escape") << R"("abc\)";
    QTest::newRow("short unicode escape") << R"("\u12)";
    QTest::newRow("bad member value") << R"({"a":x})";
}

void TestJsonCodec::parseFailures()
{
    QFETCH(QString, text);
    // Starts as true so that the test passes only if parse() itself writes false.
    bool ok = true;
    JsonCodec::parse(text, ok);
    QVERIFY(!ok);
}

void TestJsonCodec::nullTextReadsAsEmptyValue()
{
    bool ok = false;
    const QVariant value = JsonCodec::parse(QString(), ok);
    QVERIFY(ok);
    QVERIFY(!value.isValid());
}

void TestJsonCodec::deepNestingFails()
{
    // A reply nested deeper than any platform answer is refused instead of overflowing the stack.
    bool ok = true;
    JsonCodec::parse(QString(2000000, QLatin1Char('[')), ok);
    QVERIFY(!ok);
    // 100 closed levels must still parse, which keeps the depth limit from being set too low.
    const QString deepButFine = QString(100, QLatin1Char('[')) + QString(100, QLatin1Char(']'));
    JsonCodec::parse(deepButFine, ok);
    QVERIFY(ok);
}

void TestJsonCodec::serializeValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("expected");

    // The members are inserted as b, a and written as a, b, since QVariantMap sorts by key.
    QTest::newRow("map in key order") << QVariant(QVariantMap{{"b", 1}, {"a", "x"}})
                                      << QByteArray(R"({ "a" : "x", "b" : 1 })");
    QTest::newRow("empty map") << QVariant(QVariantMap()) << QByteArray("{  }");
    QTest::newRow("empty list") << QVariant(QVariantList()) << QByteArray("[  ]");
    // One member only, because QHash gives no fixed order to compare against.
    QTest::newRow("hash") << QVariant(QVariantHash{{"k", true}}) << QByteArray(R"({ "k" : true })");
    QTest::newRow("list") << QVariant(QVariantList{1, QVariant(), false}) << QByteArray("[ 1, null, false ]");
    QTest::newRow("string list") << QVariant(QStringList{"a", "b"}) << QByteArray(R"([ "a", "b" ])");
    QTest::newRow("null") << QVariant() << QByteArray("null");
    // The ".0" keeps the value a double when it is read back; "100" would come back as UInt.
    QTest::newRow("whole double") << QVariant(100.0) << QByteArray("100.0");
    QTest::newRow("fraction") << QVariant(0.1) << QByteArray("0.1");
    // Doubles are written with six significant digits, so 1234567 is rounded to 1.23457e+06.
    QTest::newRow("six digits") << QVariant(1234567.0) << QByteArray("1.23457e+06");
    QTest::newRow("pi") << QVariant(3.14159265) << QByteArray("3.14159");
    // The slash is written without a backslash, though the reader accepts both forms.
    QTest::newRow("escaped text") << QVariant(QString("a\n\"b\\/\t")) << QByteArray(R"("a\n\"b\\/\t")");
    QTest::newRow("non-ASCII as UTF-8") << QVariant(QString::fromUtf8("été")) << QString::fromUtf8("\"été\"").toUtf8();
    QTest::newRow("byte array") << QVariant(QByteArray("raw")) << QByteArray(R"("raw")");
    QTest::newRow("unsigned 64") << QVariant(std::numeric_limits<quint64>::max())
                                 << QByteArray("18446744073709551615");
    QTest::newRow("signed 64") << QVariant(std::numeric_limits<qint64>::min()) << QByteArray("-9223372036854775808");
    QTest::newRow("character") << QVariant(QChar('A')) << QByteArray("65");
    QTest::newRow("date in text form") << QVariant(QDate(2024, 3, 1)) << QByteArray(R"("Fri Mar 1 2024")");
    QTest::newRow("url as text") << QVariant(QUrl("https://a.example/x")) << QByteArray(R"("https://a.example/x")");
}

void TestJsonCodec::serializeValues()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, expected);
    bool ok = false;
    QCOMPARE(JsonCodec::serialize(value, ok), expected);
    QVERIFY(ok);
    QCOMPARE(JsonCodec::serializeToString(value), QString::fromUtf8(expected));
}

void TestJsonCodec::serializeFailures_data()
{
    QTest::addColumn<QVariant>("value");
    const QVariant rectangle = QRect(0, 0, 2, 2);
    QTest::newRow("rectangle") << rectangle;
    // One value that cannot be written fails the whole tree; the valid member "a" is not returned
    // as partial output.
    QTest::newRow("inside a map") << QVariant(QVariantMap{{"a", 1}, {"b", rectangle}});
    QTest::newRow("inside a list") << QVariant(QVariantList{1, rectangle, 2});
    QTest::newRow("not a number") << QVariant(std::nan(""));
    QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity());
}

void TestJsonCodec::serializeFailures()
{
    QFETCH(QVariant, value);
    bool ok = true;
    const QByteArray text = JsonCodec::serialize(value, ok);
    QVERIFY(!ok);
    QVERIFY(text.isNull());
    // serializeToString() has no ok flag here, so a null string is its only sign of failure.
    QVERIFY(JsonCodec::serializeToString(value).isNull());
}

void TestJsonCodec::dateFormats()
{
    JsonCodec::setDateFormat("yyyy-MM-dd");
    JsonCodec::setDateTimeFormat("yyyy-MM-dd hh:mm");
    QCOMPARE(JsonCodec::dateFormat(), QString("yyyy-MM-dd"));
    const QByteArray date = JsonCodec::serialize(QDate(2024, 3, 1));
    const QByteArray dateTime = JsonCodec::serialize(QDateTime(QDate(2024, 3, 1), QTime(23, 59)));
    // The formats are reset before the comparisons because a failing QCOMPARE returns at once and
    // would leave them set for the tests that follow. A null format brings back the text form, as
    // the last comparison checks.
    JsonCodec::setDateFormat(QString());
    JsonCodec::setDateTimeFormat(QString());
    QCOMPARE(date, QByteArray(R"("2024-03-01")"));
    QCOMPARE(dateTime, QByteArray(R"("2024-03-01 23:59")"));
    QCOMPARE(JsonCodec::serialize(QDateTime(QDate(2024, 3, 1), QTime(23, 59))),
             QByteArray(R"("Fri Mar 1 23:59:00 2024")"));
}

void TestJsonCodec::roundTrip()
{
    const QString reply = R"({"task":[{"key":"k1","id":12,"progress":50.5,"locked":"false","eta":null}],"session":"s"})";
    bool ok = false;
    const QVariant value = JsonCodec::parse(reply, ok);
    QVERIFY(ok);
    const QByteArray text = JsonCodec::serialize(value);
    // "session" moves ahead of "task" by key order, and "false" stays a quoted string instead of
    // turning into a boolean.
    QCOMPARE(text, QByteArray(R"({ "session" : "s", "task" : [ { "eta" : null, "id" : 12, "key" : "k1", )"
                              R"("locked" : "false", "progress" : 50.5 } ] })"));
    QCOMPARE(JsonCodec::parse(QString::fromUtf8(text)), value);
}

void TestJsonCodec::membersAndElements()
{
    // Neither a number nor a text can hold children, so insertMember() and appendElement() replace
    // the old value with a new container; 5 and "text" are gone afterwards.
    QVariant object = 5;
    JsonCodec::insertMember(object, "h", QVariantHash{{"x", QStringList{"s"}}});
    QCOMPARE(object.userType(), int(QMetaType::QVariantMap));
    const QVariant member = object.toMap().value("h");
    QCOMPARE(member.userType(), int(QMetaType::QVariantMap)); // the hash became a map
    // The conversion reaches nested values too: the QStringList inside the hash becomes a
    // QVariantList, the type parse() gives for arrays.
    QCOMPARE(member.toMap().value("x").userType(), int(QMetaType::QVariantList));

    QVariant array = "text";
    JsonCodec::appendElement(array, 1);
    JsonCodec::appendElement(array, "two");
    QCOMPARE(array, QVariant(QVariantList{1, "two"}));
}

VYR_TEST_CORE_MAIN(TestJsonCodec)
#include "tst_jsoncodec.moc"
