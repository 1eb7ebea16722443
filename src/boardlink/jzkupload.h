#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWeakPointer>

#include <array>
#include <mutex>

class JZKDriver;
class fileDownload;

// Layout and checks of a firmware file (.upd), free of any I/O.
//
// A file is a 256-byte header of 64 32-bit words, all in the file's byte order
// (word 0, the identifier, tells which), followed by the payload. The whole
// file, header included, goes to the board unchanged, in 128-byte pieces.
namespace JZKFirmware {

constexpr int HeaderSize = 256;
constexpr int HeaderWords = 64;
constexpr int PieceSize = 128;
constexpr qint64 MinFileSize = 256;
constexpr qint64 MaxFileSize = 0x200000;
constexpr quint32 FileId = 0x12343637;

enum HeaderWord {
    WORD_ID = 0,
    WORD_COMPRESSED_SIZE = 1,
    WORD_UNCOMPRESSED_SIZE = 2,
    WORD_ENCRYPTION = 3,
    WORD_FLASH_ADDRESS = 4,
    WORD_SIZE = 5,
    WORD_CRC_FILE = 6,
    WORD_CRC_PROGRAM = 7,
    WORD_APP_ID = 8,
    WORD_APP_FW_VERSION = 9,
    WORD_APP_FW_DATE = 10,
    WORD_APP_HW_VERSION = 11,
    WORD_BOOT_VERSION = 12,
    WORD_BOOT_DATE = 13,
};

struct Header {
    bool bigEndian = false;
    std::array<quint32, HeaderWords> words{}; // in host order
};

enum FileCheck {
    CHECK_OK = 0,
    CHECK_FILE_SIZE,   // outside MinFileSize..MaxFileSize
    CHECK_FILE_ID,     // header short, or identifier in neither byte order
    CHECK_HEADER_SIZE, // compressed size word is not the payload's length
    CHECK_CRC,         // crc file word is not the payload's CRC-32
};

// The CRC-32 of IEEE 802.3 (the common one of zip files).
quint32 crc32(const QByteArray &data);

// Reads the header from the start of a file; false when fewer than HeaderSize
// bytes are given or the identifier reads in neither byte order.
bool readHeader(const QByteArray &bytes, Header *header);

// Everything that must hold before a file is sent; fills header when the
// identifier could be read.
FileCheck checkFile(const QByteArray &file, Header *header);
const char *checkText(FileCheck check);

// The header's words 0 to 13, one log line each ("id                 :0x...").
QStringList headerLines(const Header &header);

// A firmware file name is a bare name ending in ".upd"; never a path.
bool isFirmwareName(const QString &name);
// The name joined to the firmware folder, or an empty text when the name is refused.
QString firmwarePath(const QString &folder, const QString &name);

int pieceCount(qint64 fileSize);
QByteArray piece(const QByteArray &file, int index);
// Percent of the file sent before piece `index`, counting each piece as 128 bytes.
int progressBefore(int index, qint64 fileSize);

} // namespace JZKFirmware

// Carries a firmware file to one board on a thread of its own: finds the file
// in the firmware folder (fetching it by FTP first when it is missing), checks
// it, opens a file on the board, sends it in pieces and closes it. The web
// handler polls state, progress and error code, and may abort.
//
// The driver is held weakly and promoted to a strong reference for each call,
// so a driver let go meanwhile makes the next step fail instead of crashing.
// Its owner keeps it in a QSharedPointer whose deleter is QObject::deleteLater
// (the last reference may drop on this thread), and aborts and waits for a
// running upload before it lets the driver go.
// The lock guards the fields and is never held during a driver call, a file
// access or the download's wait.
class JZKUpload : public QThread
{
    Q_OBJECT
public:
    enum UpgradeStatus {
        UPGRADE_STATUS_ERROR = -1,
        UPGRADE_STATUS_READY = 0,
        UPGRADE_STATUS_DEVLOAD = 1,
        UPGRADE_STATUS_COMPLETE = 2,
    };
    enum UpgradeError {
        UPGRADE_ERROR_NONE = 0,
        UPGRADE_ERROR_LOCAL_OPEN = -2,  // the local file cannot be read
        UPGRADE_ERROR_DEVICE_OPEN = -3, // the board did not open its file (or no driver)
        UPGRADE_ERROR_FILE = -4,        // no file, bad name, size, identifier, header size or CRC
        UPGRADE_ERROR_WRITE = -5,       // a piece was not accepted
        UPGRADE_ERROR_CLOSE = -6,       // all pieces sent, the board did not close its file
        UPGRADE_ERROR_DOWNLOAD = -9,    // the download ended without a file
    };

    explicit JZKUpload(QObject *parent = nullptr);
    JZKUpload(const QString &fileName, const QWeakPointer<JZKDriver> &driver, int deviceId,
              QObject *parent = nullptr);
    // Aborts and waits for a run still under way.
    ~JZKUpload() override;

    void setFileName(const QString &name);
    void setDeviceId(int id);
    void setUserLevel(quint8 levelMask);
    void setDownloadAddress(const QString &address);
    void setDownloadUser(const QString &user);
    void setDownloadPassword(const QString &password);
    void setDownloadTimeout(int ms);
    // Stores the driver while no run is under way; false otherwise.
    bool setDriver(const QWeakPointer<JZKDriver> &driver);

    int state() const;
    int errorCode() const;
    int progress() const;
    int deviceId() const;
    QWeakPointer<JZKDriver> driver() const;
    QString fileName() const;
    quint8 levelMask() const;
    bool abortRequested() const;

    // Ends the run at its next step: between pieces, or at once during a
    // download. An abort given before the run begins is kept for it.
    void abort(bool flag = true);

    // Starts the run, showing it as loading from this moment on: a state read right after the
    // start must not see the upload idle (and take it for finished) before its thread runs.
    void startUpload();

protected:
    void run() override;

private:
    struct Settings {
        QString fileName;
        int deviceId = 0;
        quint8 levelMask = 0;
        QString downloadAddress;
        QString downloadUser;
        QString downloadPassword;
        int downloadTimeoutMs = 0;
    };
    static const int Aborted = 1; // outcome of a step: not an error code

    Settings beginRun();
    int execute(const Settings &settings);
    int fetch(const QString &path, const Settings &settings);
    int readLocalFile(const QString &path, QByteArray *content);
    int send(const QString &boardName, const QByteArray &content, const Settings &settings);
    void endRun(int outcome);

    bool isAborted() const;
    bool driverAlive() const;
    void setProgress(int value);
    QString firmwareFolder() const;

    int openOnBoard(const Settings &settings, const QString &name);
    int writeOnBoard(const Settings &settings, const QByteArray &data);
    int closeOnBoard(const Settings &settings);
    template <typename Call> int withDriver(Call call);

    mutable std::mutex lock;
    QWeakPointer<JZKDriver> m_driver;
    QString m_fileName;
    int m_state = UPGRADE_STATUS_READY;
    int m_errorCode = UPGRADE_ERROR_NONE;
    bool m_abortRequested = false;
    int m_deviceId = 0;
    int m_progress = 0;
    quint8 m_levelMask = 0;
    QString m_downloadAddress;
    QString m_downloadUser;
    QString m_downloadPassword;
    int m_downloadTimeoutMs;
    fileDownload *m_download = nullptr; // set only while the download's loop may run
};
