.pragma library

// The local path of a file URL chosen in a file dialog: the scheme and host part removed and
// percent escapes decoded, keeping the root slash of an absolute path.
function localPathFromUrl(url) {
    var text = String(url)
    if (text.indexOf("file:///") === 0)
        text = text.substring(7)
    else if (text.indexOf("file://") === 0)
        text = text.substring(7)
    else if (text.indexOf("file:") === 0)
        text = text.substring(5)
    // A Windows drive ("/C:/...") loses the slash in front of its letter.
    if (/^\/[A-Za-z]:\//.test(text))
        text = text.substring(1)
    return decodeURIComponent(text)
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
