import QtQuick 2.3

// The client settings the shell reads: the gateway board is always the last board.
QtObject {
    property string lastBoardAlias: "pelix"
    property int jzkDeviceId: 1
}
