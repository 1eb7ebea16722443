#include "jzkupload.h"

#include "filedownload.h"
#include "jzkdriver.h"
#include "shareddata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QtEndian>

static const char *TAG = "JZKUpload";

// ---------------------------------------------------------------------------
// Firmware file checks
// ---------------------------------------------------------------------------

namespace JZKFirmware {

namespace {

struct CrcTable {
    quint32 entries[256];
    CrcTable()
    {
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
            entries[i] = c;
        }
    }
};

const char *const WordLabels[] = {
    "id                 :", "compressed size    :", "uncompressed size  :",
    "encryption         :", "address to flash   :", "size               :",
    "crc file           :", "crc program        :", "app id             :",
    "app fw version     :", "app fw date        :", "app hw version     :",
    "boot version       :", "boot date          :",
};

} // namespace

quint32 crc32(const QByteArray &data)
{
    static const CrcTable table;
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table.entries[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

bool readHeader(const QByteArray &bytes, Header *header)
{
    if (bytes.size() < HeaderSize)
        return false;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    bool bigEndian;
    if (qFromLittleEndian<quint32>(p) == FileId)
        bigEndian = false;
    else if (qFromBigEndian<quint32>(p) == FileId)
        bigEndian = true;
    else
        return false;
    header->bigEndian = bigEndian;
    for (int i = 0; i < HeaderWords; ++i) {
        const uchar *word = p + 4 * i;
        header->words[i] = bigEndian ? qFromBigEndian<quint32>(word) : qFromLittleEndian<quint32>(word);
    }
    return true;
}

FileCheck checkFile(const QByteArray &file, Header *header)
{
    if (file.size() < MinFileSize || file.size() > MaxFileSize)
        return CHECK_FILE_SIZE;
    if (!readHeader(file, header))
        return CHECK_FILE_ID;
    const QByteArray payload =
        QByteArray::fromRawData(file.constData() + HeaderSize, file.size() - HeaderSize);
    if (header->words[WORD_COMPRESSED_SIZE] != quint32(payload.size()))
        return CHECK_HEADER_SIZE;
    if (header->words[WORD_CRC_FILE] != crc32(payload))
        return CHECK_CRC;
    return CHECK_OK;
}

const char *checkText(FileCheck check)
{
    switch (check) {
    case CHECK_OK: return "file ok";
    case CHECK_FILE_SIZE: return "local file size error";
    case CHECK_FILE_ID: return "wrong file id error";
    case CHECK_HEADER_SIZE: return "header size error";
    case CHECK_CRC: return "crc error";
    }
    return "file error";
}

QStringList headerLines(const Header &header)
{
    QStringList lines;
    for (int i = 0; i <= WORD_BOOT_DATE; ++i)
        lines << QStringLiteral("%1 0x%2").arg(QLatin1String(WordLabels[i])).arg(header.words[i], 0, 16);
    return lines;
}

bool isFirmwareName(const QString &name)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9._-]+\\.upd")));
    return pattern.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

QString firmwarePath(const QString &folder, const QString &name)
{
    if (!isFirmwareName(name))
        return QString();
    return QDir(folder).filePath(name);
}

int pieceCount(qint64 fileSize)
{
    return int((fileSize + PieceSize - 1) / PieceSize);
}

QByteArray piece(const QByteArray &file, int index)
{
    return file.mid(index * PieceSize, PieceSize);
}

int progressBefore(int index, qint64 fileSize)
{
    if (fileSize <= 0)
        return 0;
    return int(qint64(index) * PieceSize * 100 / fileSize);
}

} // namespace JZKFirmware

// ---------------------------------------------------------------------------
// JZKUpload
// ---------------------------------------------------------------------------

JZKUpload::JZKUpload(QObject *parent)
    : QThread(parent), m_downloadTimeoutMs(fileDownload::DefaultTimeoutMs)
{
}

JZKUpload::JZKUpload(const QString &fileName, const QWeakPointer<JZKDriver> &driver, int deviceId,
                     QObject *parent)
    : JZKUpload(parent)
{
    m_fileName = fileName;
    m_driver = driver;
    m_deviceId = deviceId;
}

JZKUpload::~JZKUpload()
{
    // A thread object must not die under its running thread.
    if (isRunning()) {
        abort(true);
        wait();
    }
    // The run's last writes are made under the lock: taking it once orders them before the
    // object goes, for tools that cannot see QThread::wait.
    const std::lock_guard<std::mutex> l(lock);
}

void JZKUpload::setFileName(const QString &name) { std::lock_guard<std::mutex> l(lock); m_fileName = name; }
void JZKUpload::setDeviceId(int id) { std::lock_guard<std::mutex> l(lock); m_deviceId = id; }
void JZKUpload::setUserLevel(quint8 levelMask) { std::lock_guard<std::mutex> l(lock); m_levelMask = levelMask; }
void JZKUpload::setDownloadAddress(const QString &address) { std::lock_guard<std::mutex> l(lock); m_downloadAddress = address; }
void JZKUpload::setDownloadUser(const QString &user) { std::lock_guard<std::mutex> l(lock); m_downloadUser = user; }
void JZKUpload::setDownloadPassword(const QString &password) { std::lock_guard<std::mutex> l(lock); m_downloadPassword = password; }
void JZKUpload::setDownloadTimeout(int ms) { std::lock_guard<std::mutex> l(lock); m_downloadTimeoutMs = ms; }

bool JZKUpload::setDriver(const QWeakPointer<JZKDriver> &driver)
{
    if (isRunning())
        return false;
    std::lock_guard<std::mutex> l(lock);
    m_driver = driver;
    return true;
}

int JZKUpload::state() const { std::lock_guard<std::mutex> l(lock); return m_state; }
int JZKUpload::errorCode() const { std::lock_guard<std::mutex> l(lock); return m_errorCode; }
int JZKUpload::progress() const { std::lock_guard<std::mutex> l(lock); return m_progress; }
int JZKUpload::deviceId() const { std::lock_guard<std::mutex> l(lock); return m_deviceId; }
QWeakPointer<JZKDriver> JZKUpload::driver() const { std::lock_guard<std::mutex> l(lock); return m_driver; }
QString JZKUpload::fileName() const { std::lock_guard<std::mutex> l(lock); return m_fileName; }
quint8 JZKUpload::levelMask() const { std::lock_guard<std::mutex> l(lock); return m_levelMask; }
bool JZKUpload::abortRequested() const { std::lock_guard<std::mutex> l(lock); return m_abortRequested; }

void JZKUpload::abort(bool flag)
{
    qDebug("[%s]: abort is calling...", TAG);
    std::lock_guard<std::mutex> l(lock);
    // The download lives in the upload thread: it is ended there, by a queued call.
    if (m_download)
        QMetaObject::invokeMethod(m_download, "remoteDownloadAbort", Qt::QueuedConnection);
    m_errorCode = UPGRADE_ERROR_NONE;
    m_state = UPGRADE_STATUS_READY;
    m_abortRequested = flag;
}

bool JZKUpload::isAborted() const
{
    std::lock_guard<std::mutex> l(lock);
    return m_abortRequested;
}

bool JZKUpload::driverAlive() const
{
    QWeakPointer<JZKDriver> weak;
    {
        std::lock_guard<std::mutex> l(lock);
        weak = m_driver;
    }
    return !weak.isNull();
}

void JZKUpload::setProgress(int value)
{
    std::lock_guard<std::mutex> l(lock);
    m_progress = value;
}

QString JZKUpload::firmwareFolder() const
{
    // The configured folder, else the data folder's "firmwares" beside the services folder.
    const SharedData &data = SharedData::instance();
    if (!data.upgradePath().isEmpty())
        return data.upgradePath();
    return QDir::cleanPath(QDir(data.dir()).filePath(QStringLiteral("../firmwares")));
}

template <typename Call>
int JZKUpload::withDriver(Call call)
{
    QWeakPointer<JZKDriver> weak;
    {
        std::lock_guard<std::mutex> l(lock);
        weak = m_driver;
    }
    // Held for the whole call: the driver cannot go away under it.
    const QSharedPointer<JZKDriver> driver = weak.toStrongRef();
    if (!driver) {
        qWarning("[%s]: driver not available", TAG);
        return JZKDriver::JZKResultNoAnswer;
    }
    return call(*driver);
}

int JZKUpload::openOnBoard(const Settings &s, const QString &name)
{
    return withDriver([&](JZKDriver &d) { return d.upgradeOpenFile(s.deviceId, s.levelMask, name); });
}

int JZKUpload::writeOnBoard(const Settings &s, const QByteArray &data)
{
    return withDriver([&](JZKDriver &d) { return d.upgradeWriteData(s.deviceId, s.levelMask, data); });
}

int JZKUpload::closeOnBoard(const Settings &s)
{
    return withDriver([&](JZKDriver &d) { return d.upgradeCloseFile(s.deviceId, s.levelMask); });
}

void JZKUpload::startUpload()
{
    {
        std::lock_guard<std::mutex> l(lock);
        m_progress = 0;
        m_errorCode = UPGRADE_ERROR_NONE;
        m_state = UPGRADE_STATUS_DEVLOAD;
    }
    start();
}

void JZKUpload::run()
{
    qDebug("[%s]: update START...", TAG);
    const Settings settings = beginRun();
    endRun(execute(settings));
}

JZKUpload::Settings JZKUpload::beginRun()
{
    std::lock_guard<std::mutex> l(lock);
    qDebug("[%s]: update %s in Device %d", TAG, qPrintable(m_fileName), m_deviceId);
    // An abort given before the run is kept: the run ends at its first step.
    m_progress = 0;
    m_errorCode = UPGRADE_ERROR_NONE;
    m_state = UPGRADE_STATUS_DEVLOAD;
    Settings s;
    s.fileName = m_fileName;
    s.deviceId = m_deviceId;
    s.levelMask = m_levelMask;
    s.downloadAddress = m_downloadAddress;
    s.downloadUser = m_downloadUser;
    s.downloadPassword = m_downloadPassword;
    s.downloadTimeoutMs = m_downloadTimeoutMs;
    // The password is needed for this run's download at most.
    m_downloadPassword.clear();
    return s;
}

int JZKUpload::execute(const Settings &s)
{
    if (isAborted())
        return Aborted;
    if (!driverAlive()) {
        qWarning("[%s]: driver not available", TAG);
        return UPGRADE_ERROR_DEVICE_OPEN;
    }
    const QString path = JZKFirmware::firmwarePath(firmwareFolder(), s.fileName);
    if (path.isEmpty()) {
        qWarning("[%s]: invalid firmware file name (%s)", TAG, qPrintable(s.fileName));
        return UPGRADE_ERROR_FILE;
    }
    const QString name = QFileInfo(path).fileName();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    qDebug("[%s]: check for file %s(%s)", TAG, qPrintable(name), qPrintable(absolute));

    if (!QFileInfo::exists(path)) {
        const int fetched = fetch(absolute, s);
        if (fetched != UPGRADE_ERROR_NONE)
            return fetched;
    }

    qDebug("[%s]: ready to load file %s(%s)", TAG, qPrintable(name), qPrintable(absolute));
    QByteArray content;
    const int read = readLocalFile(absolute, &content);
    if (read != UPGRADE_ERROR_NONE)
        return read;

    JZKFirmware::Header header;
    const JZKFirmware::FileCheck check = JZKFirmware::checkFile(content, &header);
    if (check == JZKFirmware::CHECK_FILE_SIZE || check == JZKFirmware::CHECK_FILE_ID) {
        qWarning("[%s]: %s", TAG, JZKFirmware::checkText(check));
        return UPGRADE_ERROR_FILE;
    }
    qDebug("[%s]: input file endianess %s", TAG, header.bigEndian ? "BIG" : "LITTLE");
    qDebug("[%s]: *** FILE DATA ***", TAG);
    for (const QString &line : JZKFirmware::headerLines(header))
        qDebug("[%s]: %s", TAG, qPrintable(line));
    qDebug("[%s]: *****************", TAG);
    if (check != JZKFirmware::CHECK_OK) {
        qWarning("[%s]: %s", TAG, JZKFirmware::checkText(check));
        return UPGRADE_ERROR_FILE;
    }
    if (isAborted())
        return Aborted;
    return send(name, content, s);
}

int JZKUpload::fetch(const QString &path, const Settings &s)
{
    qDebug("[%s]: local file not present, try to download from server...", TAG);
    fileDownload download(path, s.downloadAddress, s.downloadUser, s.downloadPassword);
    download.setTimeout(s.downloadTimeoutMs);
    download.setMaxSize(JZKFirmware::MaxFileSize);
    connect(&download, &fileDownload::downloadOk, &download, &QEventLoop::quit);
    {
        std::lock_guard<std::mutex> l(lock);
        if (m_abortRequested)
            return Aborted;
        m_download = &download;
    }
    if (download.startDownload()) {
        qDebug("[%s]: wait for download...", TAG);
        download.exec();
    }
    qDebug("[%s]: download terminated...", TAG);
    bool aborted;
    {
        std::lock_guard<std::mutex> l(lock);
        m_download = nullptr; // before the object goes: abort must not reach it any more
        aborted = m_abortRequested;
    }
    if (aborted) {
        qDebug("[%s]: file cleaning and exit", TAG);
        QFile::remove(path);
        return Aborted;
    }
    if (!QFileInfo::exists(path)) {
        qDebug("[%s]: download file error", TAG);
        return UPGRADE_ERROR_DOWNLOAD;
    }
    return UPGRADE_ERROR_NONE;
}

int JZKUpload::readLocalFile(const QString &path, QByteArray *content)
{
    QFile file(path);
    if (!file.exists()) {
        qWarning("[%s]: (%s) device file not exist!", TAG, qPrintable(path));
        return UPGRADE_ERROR_FILE;
    }
    if (file.size() < JZKFirmware::MinFileSize || file.size() > JZKFirmware::MaxFileSize) {
        qWarning("[%s]: local file size error", TAG);
        return UPGRADE_ERROR_FILE;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("[%s]: local file opening error", TAG);
        return UPGRADE_ERROR_LOCAL_OPEN;
    }
    // Read whole (it is at most 2 MiB): the bytes checked are the bytes sent.
    *content = file.read(JZKFirmware::MaxFileSize + 1);
    file.close();
    return UPGRADE_ERROR_NONE;
}

int JZKUpload::send(const QString &boardName, const QByteArray &content, const Settings &s)
{
    if (openOnBoard(s, boardName) != JZKDriver::JZKResultDone) {
        qWarning("[%s]: device file opening error (%s)", TAG, qPrintable(boardName));
        return UPGRADE_ERROR_DEVICE_OPEN;
    }
    qDebug("[%s]: file loading", TAG);
    const int count = JZKFirmware::pieceCount(content.size());
    bool failed = false;
    bool aborted = false;
    for (int i = 0; i < count; ++i) {
        setProgress(JZKFirmware::progressBefore(i, content.size()));
        if (isAborted()) {
            setProgress(0);
            aborted = true;
            break;
        }
        if (writeOnBoard(s, JZKFirmware::piece(content, i)) != JZKDriver::JZKResultDone) {
            failed = true;
            break;
        }
    }
    // Closed on the board whatever happened to the pieces.
    const bool closed = closeOnBoard(s) == JZKDriver::JZKResultDone;
    if (!closed)
        qWarning("[%s]: local file closing error", TAG);
    if (failed) {
        qWarning("[%s]: data writing error", TAG);
        return UPGRADE_ERROR_WRITE;
    }
    if (!closed)
        return UPGRADE_ERROR_CLOSE;
    return aborted ? Aborted : UPGRADE_ERROR_NONE;
}

void JZKUpload::endRun(int outcome)
{
    std::lock_guard<std::mutex> l(lock);
    if (outcome == UPGRADE_ERROR_NONE && !m_abortRequested && m_errorCode == UPGRADE_ERROR_NONE) {
        m_progress = 100;
        m_state = UPGRADE_STATUS_COMPLETE;
    } else if (outcome == UPGRADE_ERROR_NONE || outcome == Aborted) {
        m_state = UPGRADE_STATUS_READY;
        m_errorCode = UPGRADE_ERROR_NONE;
    } else {
        m_state = UPGRADE_STATUS_ERROR;
        m_errorCode = outcome;
    }
    // This run has seen the abort; the next start begins afresh.
    m_abortRequested = false;
    qDebug("[%s]: update END: state %d, error %d", TAG, m_state, m_errorCode);
}
