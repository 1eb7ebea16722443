#pragma once

#include <QString>

class BoardUsersPart;
class FacadeCore;

// The interface language, the user manual, and the text of a scanned QR code turned into a
// batch of board users.
class LanguageQr
{
public:
    LanguageQr(FacadeCore &core, BoardUsersPart &boardUsers);

    QString uiLang() const;
    void setUiLang(const QString &lang, bool detect);
    // The supported interface language a system language stands for ("en-us" when none).
    static QString detectUiLang(const QString &lang);
    QString getUiLanguages() const;
    // Opens the user manual in the system's viewer; false when no program took it.
    bool showManual();
    QString manualPath() const;
    bool qrcodeCaptured(const QString &data);
    // The captured batch into the list the QR batch add sends.
    bool mergeCapturedList();

private:
    FacadeCore &m_core;
    BoardUsersPart &m_boardUsers;
};
