import QtQuick 2.3

// The screen metrics and colours the QML reads, for a desktop screen of 1280 x 800.
QtObject {
    property int initialAppWidth: 1280
    property int initialAppHeight: 800
    property bool isMobile: false
    property bool isPortraitMode: false
    property real devicePixelRatio: 1
    property real ratio: 0.55
    property real hMargin: ratio * (isPortraitMode ? 18 : 30)
    property real disabledOpacity: 0.5
    property string appName: "PelixManager"
    property string appVersion: "2.0"
    property string fullAppVersion: "Zantor PelixManager V 2.0"
    readonly property int headerHeight: Math.floor(ratio * 190)
    readonly property int footerHeight: Math.floor(ratio * 120)
    readonly property int controlsMaxWidth: Math.floor(ratio * 1500)
    readonly property int controlsPreferredWidth: Math.floor(ratio * 500)
    readonly property int controlsMinWidth: Math.floor(ratio * 200)
    readonly property int controlsHeight: Math.floor(ratio * 70)
    readonly property int controlsFontSize: Math.floor(ratio * 30)
    readonly property int rowDelegateHeightSmall: Math.floor(ratio * 90)
    readonly property int rowDelegateHeightMedium: Math.floor(ratio * 130)
    readonly property int rowDelegateHeightBig: Math.floor(ratio * 170)
    readonly property int itemsSpacingSmall: Math.floor(ratio * 20)
    readonly property int itemsSpacingMedium: Math.floor(ratio * 30)
    readonly property int itemsSpacingBig: Math.floor(ratio * 40)
    readonly property int fontSizeSmall: Math.floor(ratio * 27)
    readonly property int fontSizeMedium: Math.floor(ratio * 34)
    readonly property int fontSizeBig: Math.floor(ratio * 40)
    readonly property int fontSizeVeryBig: Math.floor(ratio * 60)
    property var colors: ({
        bgColor: "#fafafa",
        altBgColor: "#e8e8e8",
        textColor: "#565656",
        disabledTextColor: "#929292",
        errorTextColor: "#ff0000",
        altTextColor: "#ffffff",
        listTextColor: "#009ee0",
        listDisabledTextColor: "#a2a2a2",
        listSecondaryTextColor: "#aaaaaa",
        listCourtesyTextColor: "#949392",
        buttonReleasedColor: "#f4f4f4",
        buttonPressedColor: "#e0e0e0",
        buttonDisabledColor: "#f0f0f0",
        buttonHoveredColor: "#f6f6f6",
        buttonSuccessTextColor: "#ffffff",
        buttonSuccessReleasedColor: "#739E73",
        buttonSuccessPressedColor: "#5f8a5f",
        buttonSuccessDisabledColor: "#acc6ac",
        buttonSuccessHoveredColor: "#83AE83",
        buttonCommandReleasedColor: "#009ee0",
        buttonCommandPressedColor: "#0081b7",
        buttonCommandDisabledColor: "#a6ddf4",
        buttonCommandHoveredColor: "#10aef0",
        borderColor: "#e2e2e2",
        disabledBorderColor: "#efefef",
        sliderValueColor: "#ffffff",
        sliderValueBgColor: "#999999",
        statusBarBaseColor: "#eeeeee",
        loadingOverlayBgColor: "#99555555",
        loadingOverlayTextColor: "#ffffff",
        textEditSelectionColor: "#009ee0",
        textEditSelectedTextColor: "#ffffff",
        textEditPlaceholderTextColor: "#cccccc",
        iconBorderColor: "#009ee0",
        statusDotBgColor: "#ffffff",
        statusDotAltBgColor: "#bbbbbb",
        dotBgColor: "#009ee0",
        statusDotNoneColor: "lightgray",
        statusDotClosedColor: "#8B4513",
        statusDotMovingColor: "#e1e109",
        statusDotOpenedColor: "#008000",
        switchHandleColor: "#009ee0",
        horizontalListBorderColor: "#eeeeee",
        sidebarTitleBgColor: "#414a5b",
        sidebarBgColor: "#4b5569",
        sidebarSepDarkColor: "#3d4657",
        sidebarSepLightColor: "#475061",
        sidebarTextColor: "white",
        openColor: "#dd008000",
        closeColor: "#dd8B4513",
        stopColor: "#dd555555",
        outputColor: "#ddaaaaaa",
        checkBoxSelectedColor: "#009ee0",
        checkBoxColor: "#ffffff",
        checkBoxBorderColor: "#a2a2a2",
        popupTextColor: "black",
        popupBackColor: "white",
        popupSelectedColor: "#ffcccccc",
        baloonBgColor: "white",
        baloonBorderColor: "gray",
        listReleasedBgColor: "#ffffff",
        listPressedBgColor: "#dddddd",
        listSelectedBgColor: "#dddddd",
        listHoveredBgColor: "#f2f2f2",
        listBorderColor: "#d7d6d5",
        captureRectColor: "#009ee0"
    })
    function getImagePath(image) { return "qrc:/images/" + image }
}
