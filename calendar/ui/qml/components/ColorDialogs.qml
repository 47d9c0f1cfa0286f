import QtQuick 2.15
import QtQuick.Dialogs 1.1

// The colour picker of the slot editor: the framework's colour dialog, shown at once.
Item {
    id: picker
    width: 320
    height: 240
    clip: true

    property alias color: colorDialog.color
    property alias title: colorDialog.title

    signal confirmed(string newColor)
    signal rejected()

    ColorDialog {
        id: colorDialog
        visible: true
        modality: Qt.WindowModal
        title: qsTr("Choose a color")
        color: "green"
        showAlphaChannel: false

        onAccepted: {
            console.log("Accepted: " + color)
            picker.confirmed(color.toString())
        }
        onRejected: {
            console.log("Rejected")
            picker.rejected()
        }
    }

    onActiveFocusChanged: console.log("COLOR : Active focus changed=" + activeFocus)
}
