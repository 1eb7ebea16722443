#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// One code kept in a board's user memory, as the front end holds it. The board stores codes
// only; names live here and in the saved user lists.
class BoardUser : public QObject
{
    Q_OBJECT

public:
    // The board's own code-type numbers: they travel unchanged in requests, answers and files.
    enum CodeTypes {
        CODE_TYPE_QOVA = 1,
        CODE_TYPE_ARDEN_QOVA = 2,
        CODE_TYPE_KEYBOARD = 4,
        CODE_TYPE_TRANSPONDER = 5,
        CODE_TYPE_REX = 17,
        CODE_TYPE_NIV = 18,
        CODE_TYPE_DYVO = 128,
        CODE_TYPE_ROLLING = 64
    };
    Q_ENUM(CodeTypes)

    enum UserStates { STATE_NOT_ACTIVE = 0, STATE_ACTIVE = 170 };
    Q_ENUM(UserStates)

    BoardUser(int memPos, int state, int mode, int codeType, const QString &codeTypeDescr,
              const QString &code, const QString &name, const QString &shortName, bool selected,
              QObject *parent = nullptr);

    int memPos() const { return m_memPos; }
    int state() const { return m_state; }
    int mode() const { return m_mode; }
    int codeType() const { return m_codeType; }
    QString codeTypeDescr() const { return m_codeTypeDescr; }
    QString code() const { return m_code; }
    QString name() const { return m_name; }
    QString shortName() const { return m_shortName; }
    bool selected() const { return m_selected; }

    void setMemPos(int memPos) { m_memPos = memPos; }
    void setState(int state) { m_state = state; }
    void setMode(int mode) { m_mode = mode; }
    void setCodeType(int codeType) { m_codeType = codeType; }
    void setCodeTypeDescr(const QString &codeTypeDescr) { m_codeTypeDescr = codeTypeDescr; }
    void setCode(const QString &code) { m_code = code; }
    void setName(const QString &name) { m_name = name; }
    void setShortName(const QString &shortName) { m_shortName = shortName; }
    void setSelected(bool selected) { m_selected = selected; }

    // A keypad code is shown without its "0" fillers and with "A" standing for the digit 0.
    QString codeShown() const;
    QString codeTypeName() const;

    static QString codeTypeName(int codeType);
    static QString defaultTransmitterModel(int codeType);
    // The transmitter models offered for a code type, in the order the form shows them.
    static QStringList modelsByCodeType(int codeType);
    // The code type a transmitter model announces, or -1 for a name in none of the tables: a
    // code registered under a guessed type would not work on the board.
    static int codeTypeForModel(const QString &modelName);
    // Shutter boards take only REX and rolling codes.
    static bool isCodeTypeAllowed(int automationClass, int codeType);

private:
    int m_memPos;
    int m_state;
    int m_mode;
    int m_codeType;
    QString m_codeTypeDescr;
    QString m_code;
    QString m_name;
    QString m_shortName;
    bool m_selected;
};
