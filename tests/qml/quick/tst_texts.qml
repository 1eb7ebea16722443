import QtQuick 2.3
import QtTest 1.1
import "../pages"
import "qrc:/qml/delegates"
import "qrc:/qml"

// What the user reads, in the language the test runs in (JZK_QML_LANGUAGE: the program's
// translation, as its start installs it; without it the Italian sources): a text that names a button or a thing names it as the button reads, and
// texts are drawn whole, at their own size, inside their frames.
Item {
    id: area
    width: 1280
    height: 800

    // The week-day selector of the timer form, with the texts the form gets (the system's short
    // day names and the special-day bit).
    ListMultiSelectDelegate {
        id: days
        width: area.width
        height: applicationInfo.rowDelegateHeightBig
        label: "Giorni attivi"
        selectionModel: ListModel { id: dayModel }
    }

    PageShell { id: pageShell; anchors.fill: parent }

    PageTestCase {
        name: "Texts"
        shell: pageShell
        property var window: null

        function cleanup() {
            if (window) {
                window.destroy()
                window = null
                wait(0)
            }
            var unexpected = warningGuard.takeUnexpected()
            compare(unexpected.join("\n"), "", "warnings during the test")
        }
        function quoted(text, name) {
            return text.indexOf("'" + name + "'") >= 0 || text.indexOf("\u00ab" + name + "\u00bb") >= 0
        }
        // The popup's message at the popups' text size, whole, above its buttons and inside the window.
        function verifyMessageWhole(popup, buttonName, windowItem) {
            tryCompare(popup, "scale", 1)
            var message = findChild(popup, "popupMessage")
            var button = findChild(popup, buttonName)
            verify(message.fontInfo.pixelSize >= Math.floor(popup.textSize),
                   "message drawn at " + message.fontInfo.pixelSize + " px, popups at " + popup.textSize)
            verify(!message.truncated, "message cut")
            verify(message.contentWidth <= message.width + 0.5, "message wider than its room")
            var top = message.mapToItem(popup, 0, 0).y
            verify(top + message.contentHeight <= button.mapToItem(popup, 0, 0).y + 0.5,
                   "message runs over the buttons: " + (top + message.contentHeight) + " > " + button.mapToItem(popup, 0, 0).y)
            var at = popup.mapToItem(windowItem, 0, 0)
            verify(at.x >= 0 && at.y >= 0 && at.x + popup.width <= windowItem.width + 0.5
                   && at.y + popup.height <= windowItem.height + 0.5, "popup outside the window")
        }

        function test_specialDayBitNamedAsItsButton() {
            if (testLanguage === "")
                skip("the Italian sources name the bit for the Italian translation to give its text")
            compare(qsTranslate("JZKConnect", "jolly"), AppStrings.jollyDays)
        }

        // A checked day is drawn in bold: its text keeps clear of its own borders and of the
        // neighbour's, whatever the language and whichever boxes are checked.
        function test_dayTextsClearOfTheirBorders_data() {
            return [ { tag: "all checked", checked: [true] }, { tag: "every other one", checked: [true, false] },
                     { tag: "none checked", checked: [false] } ]
        }
        function test_dayTextsClearOfTheirBorders(data) {
            var locale = Qt.locale(testLanguage)
            dayModel.clear()
            for (var d = 1; d <= 8; ++d) {
                var name = d === 8 ? qsTranslate("JZKConnect", "jolly") : locale.standaloneDayName(d % 7, Locale.ShortFormat)
                dayModel.append({ el_name: name, el_selected: data.checked[(d - 1) % data.checked.length] })
            }
            waitForRendering(days)
            var boxes = []
            for (d = 0; d < 8; ++d)
                boxes.push(findChild(days, "selectBox" + d))
            for (d = 0; d < 8; ++d) {
                var box = boxes[d]
                var text = findChild(box, "boxText")
                compare(text.text, dayModel.get(d).el_name)
                verify(!text.truncated, text.text + " cut")
                var size = box.checked ? box.selectedTextSize : box.textSize
                verify(text.fontInfo.pixelSize >= Math.floor(size), text.text + " shrunk to " + text.fontInfo.pixelSize)
                // What of the box is seen: inside its borders, up to where the next box starts.
                var left = box.mapToItem(days, 0, 0).x
                var inner = { left: left + box.boxBorderWidth, right: left + box.width - box.boxBorderWidth }
                if (d < 7)
                    inner.right = Math.min(inner.right, boxes[d + 1].mapToItem(days, 0, 0).x)
                var textLeft = text.mapToItem(days, 0, 0).x + (text.width - text.contentWidth) / 2
                var textRight = textLeft + text.contentWidth
                // Clear of the borders by at least a border's width.
                verify(textLeft - inner.left >= box.boxBorderWidth - 0.01,
                       text.text + " touches its left border: " + (textLeft - inner.left))
                verify(inner.right - textRight >= box.boxBorderWidth - 0.01,
                       text.text + " touches its right border: " + (inner.right - textRight))
                // Neighbours share a border: the next box covers no more of this one than that.
                if (d < 7)
                    verify(left + box.width - boxes[d + 1].mapToItem(days, 0, 0).x <= box.boxBorderWidth + 0.01,
                           "box " + (d + 1) + " covers box " + d)
            }
            dayModel.clear()
        }

        function test_emptyUserListNamesTheAcquireButton() {
            facade.usersModel.clear()
            openPage(shell.boardUsersListPage, "boardUsersListPage")
            var button = findChild(item("footerButton_addUser"), "buttonText").text
            compare(button, AppStrings.acquire)
            var text = item("courtesyText").text
            verify(quoted(text, button), text + " does not name '" + button + "'")
        }

        // The three choices are drawn alike: the same size, centred, none shrunk nor cut.
        function test_mergeChoicesDrawnAlike() {
            openPage(shell.boardUsersMergePage, "boardUsersMergePage")
            var size = -1
            for (var i = 0; i < 3; ++i) {
                var button = item("mergeChoice" + i)
                var text = findChild(button, "buttonText")
                verify(text.text !== "")
                verify(!text.truncated, text.text + " cut")
                verify(text.implicitWidth <= text.width + 0.5, text.text + " shrunk to fit")
                if (i === 0)
                    size = text.fontInfo.pixelSize
                compare(text.fontInfo.pixelSize, size, text.text)
                var centre = text.mapToItem(button, text.width / 2, 0).x
                verify(Math.abs(centre - button.width / 2) <= 1, text.text + " not centred: " + centre + " in " + button.width)
            }
        }

        function test_manualErrorDrawnWhole() {
            facade.manualResult = false
            openPage(shell.placeholderPage, "placeholderPage").headerShowInfoButton = true
            waitForRendering(shell)
            mouseClick(item("headerInfoButton"))
            tryCompare(shell.popups.alertPopup, "state", "shown")
            compare(shell.popups.alertPopup.message, AppStrings.manualOpenError.arg(facade.manualPath()))
            verifyMessageWhole(shell.popups.alertPopup, "popupAlertConfirmButton", shell)
            facade.manualResult = true
        }

        // The first start fails on a port in use: its alert tells what to check, with the path of
        // the data folder's configuration.
        function test_startFailureDrawnWhole() {
            jzkConnect.clearCalls()
            jzkConnect.startResult = false
            jzkConnect.startFailureReason = "port"
            jzkConnect.startFailureTexts = {
                port: qsTranslate("JZKConnect", "Impossibile avviare i servizi: la porta %1 non è disponibile.\n"
                                  + "Controllare che nessun altro programma la usi e che WebServicePort in %2 "
                                  + "e Port in appSettings.ini siano uguali.")
                      .arg(8080).arg("/home/technician/.local/share/Zantor/JZKConnectApp/files/config.xml")
            }
            var c = Qt.createComponent("qrc:/qml/main.qml")
            compare(c.status, Component.Ready, c.errorString())
            window = c.createObject(null)
            verify(window !== null)
            var popups = findChild(window.contentItem, "popupLayer")
            tryCompare(popups.alertPopup, "state", "shown")
            verify(popups.alertPopup.message.indexOf("8080") > 0, popups.alertPopup.message)
            verifyMessageWhole(popups.alertPopup, "popupAlertConfirmButton", window.contentItem)
            jzkConnect.startResult = true
            jzkConnect.startFailureReason = ""
            jzkConnect.startFailureTexts = {}
        }
    }
}
