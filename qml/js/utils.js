.pragma library

// Compares two "hh:mm" times: 1 when st is later than et, 0 when equal, -1 when earlier.
function compareTimeStr(st, et) {
    var s = String(st).split(":")
    var e = String(et).split(":")
    var sh = parseInt(s[0], 10), sm = parseInt(s[1], 10)
    var eh = parseInt(e[0], 10), em = parseInt(e[1], 10)
    if (sh !== eh)
        return sh > eh ? 1 : -1
    if (sm !== em)
        return sm > em ? 1 : -1
    return 0
}

// The text with its first character in upper case.
function capitalizeFirstLetter(string) {
    var s = String(string)
    return s.charAt(0).toUpperCase() + s.slice(1)
}

// The name of a list file without folder and extension: after the last slash (a backslash
// counts as one) and up to the first dot.
function fileBaseName(path) {
    var text = String(path).replace(/\\/g, "/")
    text = text.substring(text.lastIndexOf("/") + 1)
    var dot = text.indexOf(".")
    return dot >= 0 ? text.substring(0, dot) : text
}

// The name of a firmware file: between the last slash and the last dot of its path.
function firmwareName(path) {
    var text = String(path)
    var start = text.lastIndexOf("/") + 1
    var end = text.lastIndexOf(".")
    return end > start ? text.substring(start, end) : text.substring(start)
}

// The value of a multi-select mask after entry bit was toggled to chosen.
function toggledMask(value, bit, chosen) {
    var v = parseInt(value, 10)
    if (isNaN(v))
        v = 0
    return (v & ~(1 << bit)) | (chosen ? (1 << bit) : 0)
}
