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
