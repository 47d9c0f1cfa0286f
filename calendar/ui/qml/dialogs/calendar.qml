import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls1
import QtQuick.Controls.Styles 1.4
import QtQuick.Controls 2.15

// The yearly calendar over the context properties "_calendarModel" (the days and their
// slot) and "_slotModel" (the slot definitions): the month calendar at the right, the
// selected date's details in the middle, the slot list at the left. A double click on a
// date assigns the slot that is current in the list.
Item {
    id: root

    // Flipped after an assignment, so that the detail panel reads its texts again: its
    // bindings pass it to the two readers below.
    property bool detailRefresh: false
    // The first date of the day model; the host sets it from the program clock.
    property date today: new Date()

    function detailsOf(date, refresh) {
        return _calendarModel.slotsForDate(date);
    }
    function slotOf(date, refresh) {
        return _calendarModel.slotForDate(date);
    }

    SystemPalette {
        id: systemPalette
    }

    Flow {
        id: flow
        objectName: "flow"
        anchors.fill: parent
        anchors.margins: 20
        spacing: 10
        layoutDirection: Qt.RightToLeft

        readonly property bool wide: width > height

        Controls1.Calendar {
            id: calendar
            objectName: "calendar"
            width: flow.wide ? flow.width * 0.6 - flow.spacing : flow.width
            height: flow.wide ? flow.height * 0.95 : flow.height * 0.6 - flow.spacing
            frameVisible: true
            weekNumbersVisible: true
            focus: true
            selectedDate: root.today

            style: CalendarStyle {
                dayDelegate: Item {
                    objectName: "day_" + Qt.formatDate(styleData.date, "yyyyMMdd")
                    readonly property int slotId: _calendarModel.slotForDate(styleData.date)

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: styleData.selected ? -1 : 0
                        color: styleData.date !== undefined && styleData.selected ? systemPalette.highlight
                                                                                  : "transparent"
                    }

                    Rectangle {
                        objectName: "marker"
                        x: -1
                        y: -1
                        width: 12
                        height: 12
                        visible: parent.slotId > -1
                        color: _slotModel.slotColor(parent.slotId)
                    }

                    Label {
                        anchors.centerIn: parent
                        text: styleData.date.getDate()
                        color: {
                            if (!styleData.valid)
                                return "#dddddd";
                            if (styleData.selected)
                                return "white";
                            return styleData.visibleMonth ? "#444" : "#bbb";
                        }
                    }
                }
            }

            onDoubleClicked: {
                _calendarModel.slotIdDate(calendar.selectedDate, _slotModel.slotIdentification(slotList.currentIndex));
                // Every cell is drawn again with its new marker.
                calendar.showNextMonth();
                calendar.showPreviousMonth();
                root.detailRefresh = !root.detailRefresh;
            }
        }

        Rectangle {
            id: detailPanel
            objectName: "detailPanel"
            width: flow.wide ? flow.width * 0.2 - flow.spacing : flow.width
            height: flow.wide ? flow.height * 0.95 : flow.height * 0.4 - flow.spacing
            border.color: Qt.darker(color, 1.2)

            ListView {
                id: detailList
                objectName: "detailList"
                anchors.fill: parent
                anchors.margins: 10
                spacing: 4
                clip: true
                model: root.detailsOf(calendar.selectedDate, root.detailRefresh)

                header: Row {
                    spacing: 10
                    bottomPadding: 10

                    Label {
                        id: dayNumber
                        text: calendar.selectedDate.getDate()
                        font.pointSize: 35
                    }
                    // A long day or month name shrinks to the panel's width instead of being cut.
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: detailList.width - dayNumber.width - parent.spacing
                        Label {
                            width: parent.width
                            text: Qt.locale().standaloneDayName(calendar.selectedDate.getDay(), Locale.LongFormat)
                            font.pointSize: 18
                            fontSizeMode: Text.HorizontalFit
                            minimumPointSize: 8
                        }
                        Label {
                            width: parent.width
                            text: Qt.locale().standaloneMonthName(calendar.selectedDate.getMonth())
                                  + calendar.selectedDate.toLocaleDateString(Qt.locale(), " yyyy")
                            font.pointSize: 12
                            fontSizeMode: Text.HorizontalFit
                            minimumPointSize: 6
                        }
                    }
                }

                delegate: Rectangle {
                    readonly property int slotId: root.slotOf(calendar.selectedDate, root.detailRefresh)
                    width: detailList.width
                    height: detailName.height + detailTimes.height + 8

                    Rectangle {
                        width: 5
                        height: parent.height
                        color: _slotModel.slotColor(parent.slotId)
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: "#eee"
                    }
                    Label {
                        id: detailName
                        objectName: "detailName"
                        x: 20
                        y: 4
                        width: parent.width - 20
                        wrapMode: Text.Wrap
                        text: _slotModel.slotName(parent.slotId)
                    }
                    Label {
                        id: detailTimes
                        x: 20
                        anchors.top: detailName.bottom
                        width: parent.width - 20
                        wrapMode: Text.Wrap
                        color: "#aaa"
                        text: _slotModel.slotTimeSlot(parent.slotId)
                    }
                }
            }
        }

        Rectangle {
            id: slotPanel
            objectName: "slotPanel"
            width: flow.wide ? flow.width * 0.2 - flow.spacing : flow.width
            height: flow.wide ? flow.height * 0.95 : flow.height * 0.4 - flow.spacing
            border.color: Qt.darker(color, 1.2)

            ListView {
                id: slotList
                objectName: "slotList"
                anchors.fill: parent
                anchors.margins: 10
                spacing: 4
                clip: true
                focus: true
                currentIndex: 0
                model: _slotModel

                delegate: Rectangle {
                    objectName: "slotEntry_" + index
                    width: slotList.width
                    height: entryName.height + entryTimes.height + 8
                    color: ListView.isCurrentItem ? "lightgray" : "transparent"

                    Rectangle {
                        width: 5
                        height: parent.height
                        color: model.color
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: "#555555"
                    }
                    Label {
                        id: entryName
                        x: 20
                        y: 4
                        width: parent.width - 20
                        wrapMode: Text.Wrap
                        text: model.name
                    }
                    Label {
                        id: entryTimes
                        x: 20
                        anchors.top: entryName.bottom
                        width: parent.width - 20
                        wrapMode: Text.Wrap
                        color: "#aaa"
                        text: model.timeslots
                    }
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: {
                            if (mouse.button === Qt.LeftButton)
                                slotList.currentIndex = index;
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: buttonBar
        color: "transparent"
        height: 25
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 20

        Row {
            anchors.right: parent.right
            spacing: 10

            // 50 wide, or wider where the text needs it.
            Button {
                text: "Ok"
                width: Math.max(50, implicitWidth)
                height: 24
                padding: 4
                onClicked: _calendarModel.calendarConfirmed()
            }
            Button {
                text: "Annuler"
                width: Math.max(50, implicitWidth)
                height: 24
                padding: 4
                onClicked: _calendarModel.calendarCancelled()
            }
        }
    }
}
