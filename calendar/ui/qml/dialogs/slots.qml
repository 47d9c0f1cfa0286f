import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../components"

// The time-slot editor's form over the context property "_extendedSlot".
Item {
    id: root

    Dialog {
        id: slotForm
        objectName: "slotForm"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : root.width
        height: parent ? parent.height : root.height
        visible: true
        focus: true
        modal: true
        title: qsTr("TimeSlot edition")
        standardButtons: Dialog.Cancel | Dialog.Save
        // The editor is only 250 wide: a narrower frame leaves the four time columns room.
        padding: 12

        ColumnLayout {
            anchors.fill: parent
            spacing: 20

            Label {
                text: qsTr("Slot name")
                elide: Label.ElideRight
                Layout.fillWidth: true
            }
            TextField {
                id: nameField
                objectName: "nameField"
                placeholderText: qsTr("<Enter slot name>")
                text: _extendedSlot.name
                Layout.fillWidth: true
                Layout.preferredWidth: 0
            }
            RowLayout {
                spacing: 10
                Layout.fillWidth: true

                Rectangle {
                    objectName: "colorSwatch"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: colorField.height
                    color: colorField.text
                    MouseArea {
                        anchors.fill: parent
                        onClicked: colorPicker.visible = true
                    }
                }
                TextField {
                    id: colorField
                    objectName: "colorField"
                    text: _extendedSlot.color
                    placeholderText: qsTr("Slot Color")
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                }
            }
            GridLayout {
                columns: 4
                rowSpacing: 20
                columnSpacing: 4
                Layout.fillWidth: true

                Label { text: qsTr("Time slot 1") }
                TimeField {
                    id: start1Field
                    objectName: "start1Field"
                    text: _extendedSlot.start1
                    KeyNavigation.tab: end1Field
                    KeyNavigation.down: start2Field
                }
                Label { text: qsTr("Until") }
                TimeField {
                    id: end1Field
                    objectName: "end1Field"
                    text: _extendedSlot.end1
                    KeyNavigation.tab: start2Field
                    KeyNavigation.down: end2Field
                }

                Label { text: qsTr("Time slot 2") }
                TimeField {
                    id: start2Field
                    objectName: "start2Field"
                    text: _extendedSlot.start2
                    KeyNavigation.tab: end2Field
                    KeyNavigation.down: start3Field
                }
                Label { text: qsTr("Until") }
                TimeField {
                    id: end2Field
                    objectName: "end2Field"
                    text: _extendedSlot.end2
                    KeyNavigation.tab: start3Field
                    KeyNavigation.down: end3Field
                }

                Label { text: qsTr("Time slot 3") }
                TimeField {
                    id: start3Field
                    objectName: "start3Field"
                    text: _extendedSlot.start3
                    KeyNavigation.tab: end3Field
                    KeyNavigation.down: start4Field
                }
                Label { text: qsTr("Until") }
                TimeField {
                    id: end3Field
                    objectName: "end3Field"
                    text: _extendedSlot.end3
                    KeyNavigation.tab: start4Field
                    KeyNavigation.down: end4Field
                }

                Label { text: qsTr("Time slot 4") }
                TimeField {
                    id: start4Field
                    objectName: "start4Field"
                    text: _extendedSlot.start4
                    KeyNavigation.tab: end4Field
                }
                Label { text: qsTr("Until") }
                TimeField {
                    id: end4Field
                    objectName: "end4Field"
                    text: _extendedSlot.end4
                }
            }
            Item {
                Layout.fillHeight: true
            }
        }

        onAccepted: {
            console.log("Saving the data " + nameField.text + " H1=" + start1Field.text)
            _extendedSlot.color = colorField.text
            _extendedSlot.name = nameField.text
            _extendedSlot.start1 = start1Field.text
            _extendedSlot.start2 = start2Field.text
            _extendedSlot.start3 = start3Field.text
            _extendedSlot.start4 = start4Field.text
            _extendedSlot.end1 = end1Field.text
            _extendedSlot.end2 = end2Field.text
            _extendedSlot.end3 = end3Field.text
            _extendedSlot.end4 = end4Field.text
            _extendedSlot.confirmed()
        }
        onRejected: {
            console.log("Ignoring change" + nameField.text)
            _extendedSlot.rejected()
        }
        onActiveFocusChanged: console.log("SLOTS : Active focus changed=" + activeFocus)
    }

    // The picker's dialog belongs to the older controls generation: it lives in a file of its
    // own, created each time it is shown and destroyed when hidden.
    Loader {
        id: colorPicker
        objectName: "colorPicker"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: false
        source: visible ? "../components/ColorDialogs.qml" : ""
    }
    Connections {
        target: colorPicker.item
        ignoreUnknownSignals: true
        function onConfirmed(newColor) {
            console.log("Selected color=" + newColor)
            colorField.text = newColor
            colorPicker.visible = false
        }
        function onRejected() {
            colorPicker.visible = false
        }
    }
}
