#include "jsonserializable.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QJsonArray>

namespace {
// A small record: a number and a name, with the usual missing-key debug lines.
class SampleRec : public JsonSerializable
{
public:
    int number = 7;
    QString name = "default";

    void read(const QJsonObject &json) override
    {
        // Set before any key is looked at, so an object with neither key still marks the record as
        // read.
        jsonValid = true;
        // The default survives when the key is missing; a key that is present with another type
        // goes through toInt() and gives 0.
        if (json.contains("number"))
            number = json.value("number").toInt();
        else
            qDebug() << "undefined key" << "number" << "default value used";
        if (json.contains("name"))
            name = json.value("name").toString();
        else
            qDebug() << "undefined key" << "name" << "default value used";
    }
    void write(QJsonObject &json) const override
    {
        json.insert("number", number);
        json.insert("name", name);
    }
};
} // namespace

class TestJsonSerializable : public QObject
{
    Q_OBJECT

private slots:
    void invalidUntilRead();
    void notAnObjectLeavesDefaults_data();
    void notAnObjectLeavesDefaults();
    void documentHoldsExactlyTheRecordKeys();
    void writeReplacesExistingKey();
    void roundTripThroughText();
    void wrongTypesReadAsZeroAndEmpty();
};

void TestJsonSerializable::invalidUntilRead()
{
    SampleRec record;
    QVERIFY(!record.jsonValid);
}

void TestJsonSerializable::notAnObjectLeavesDefaults_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("not json") << "this is not json";
    QTest::newRow("array") << "[1, 2, 3]";
    QTest::newRow("empty") << "";
}

void TestJsonSerializable::notAnObjectLeavesDefaults()
{
    QFETCH(QString, text);
    MessageCapture capture;
    SampleRec record;
    // None of these texts holds an object, yet read still runs: it is what sets jsonValid and logs
    // both missing-key lines.
    JsonSerializable::fromString(text, record);
    QCOMPARE(record.number, 7);
    QCOMPARE(record.name, QString("default"));
    QVERIFY(record.jsonValid);
    QVERIFY(capture.contains("undefined key number default value used"));
    QVERIFY(capture.contains("undefined key name default value used"));
}

void TestJsonSerializable::documentHoldsExactlyTheRecordKeys()
{
    SampleRec record;
    const QJsonObject object = JsonSerializable::toDocument(record).object();
    // keys() returns sorted names, so "name" comes first although write inserts "number" first.
    QCOMPARE(object.keys(), (QStringList{"name", "number"}));
}

void TestJsonSerializable::writeReplacesExistingKey()
{
    QJsonObject object{{"number", 1}, {"other", "kept"}};
    SampleRec record;
    record.number = 42;
    record.write(object);
    QCOMPARE(object.value("number").toInt(), 42);
    QCOMPARE(object.value("other").toString(), QString("kept"));
}

void TestJsonSerializable::roundTripThroughText()
{
    SampleRec source;
    source.number = -3;
    source.name = "Écluse \"nord\"";
    const QString text = JsonSerializable::documentToString(JsonSerializable::toDocument(source));
    // Keys come out sorted, members are indented by four spaces, inner quotes are escaped and a
    // newline ends the text.
    QCOMPARE(text, QString("{\n    \"name\": \"Écluse \\\"nord\\\"\",\n    \"number\": -3\n}\n"));
    SampleRec copy;
    JsonSerializable::fromString(text, copy);
    QCOMPARE(copy.number, -3);
    QCOMPARE(copy.name, source.name);
}

void TestJsonSerializable::wrongTypesReadAsZeroAndEmpty()
{
    SampleRec record;
    // toInt() does not parse the string "12", so number becomes 0 and not 12 or the default 7;
    // toString() on an array gives an empty string.
    JsonSerializable::fromString(R"({"number": "12", "name": [1]})", record);
    QCOMPARE(record.number, 0);
    QCOMPARE(record.name, QString());
}

VYR_TEST_CORE_MAIN(TestJsonSerializable)
#include "tst_jsonserializable.moc"
