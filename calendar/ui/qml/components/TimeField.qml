import QtQuick 2.15
import QtQuick.Layouts 1.15

// A time of day typed as "hh:mm": hours 00 to 23 and minutes 00 to 59, any digit left blank
// while typing; the text leaves the blank positions out ("12:3").
TextInput {
    Layout.minimumWidth: 20
    color: "blue"
    inputMask: "00:00"
    inputMethodHints: Qt.ImhTime | Qt.ImhDigitsOnly
    validator: RegularExpressionValidator {
        regularExpression: /^([01 ][0-9 ]|2[0-3 ]):[0-5 ][0-9 ]$/
    }
}
