#pragma once

#include <QVariantList>

#include "listmodel.h"

// One board the program can manage, as the supported-automations catalogue lists it.
class SupportedAutomation : public QObject
{
    Q_OBJECT

public:
    SupportedAutomation(int aclass, const QString &serie, const QString &motor, const QString &board,
                        const QString &boardAlias, int boardPos, bool mm, bool rse, QObject *parent = nullptr)
        : QObject(parent), m_aclass(aclass), m_serie(serie), m_motor(motor), m_board(board),
          m_boardAlias(boardAlias), m_boardPos(boardPos), m_mm(mm), m_rse(rse)
    {
    }

    int aclass() const { return m_aclass; }
    void setAclass(int v) { m_aclass = v; }
    QString serie() const { return m_serie; }
    void setSerie(const QString &v) { m_serie = v; }
    QString motor() const { return m_motor; }
    void setMotor(const QString &v) { m_motor = v; }
    QString board() const { return m_board; }
    void setBoard(const QString &v) { m_board = v; }
    // Lower case; names the board's folders in the data folder and is the type of a new automation.
    QString boardAlias() const { return m_boardAlias; }
    void setBoardAlias(const QString &v) { m_boardAlias = v; }
    int boardPos() const { return m_boardPos; }
    void setBoardPos(int v) { m_boardPos = v; }
    bool mm() const { return m_mm; }
    void setMm(bool v) { m_mm = v; }
    bool rse() const { return m_rse; }
    void setRse(bool v) { m_rse = v; }

private:
    int m_aclass;
    QString m_serie;
    QString m_motor;
    QString m_board;
    QString m_boardAlias;
    int m_boardPos;
    bool m_mm;
    bool m_rse;
};

// The boards the program can manage, from the catalogue in the program's resources, filled once.
class SupportedAutomationListModel : public ItemListModel<SupportedAutomation>
{
    Q_OBJECT

public:
    enum Roles {
        ClassRole = FirstRole,
        ClassIconRole,
        SerieRole,
        MotorRole,
        BoardRole,
        BoardAliasRole,
        BoardPosRole,
        MmRole,
        RseRole
    };

    // Where the program keeps the catalogue.
    static const char ResourcePath[];

    using ItemListModel::ItemListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Fills the model from the catalogue's "automations" list. False, with the model as it was,
    // when the file is missing, unreadable or holds no JSON object.
    bool loadFromResource();
    bool loadFromFile(const QString &path);

    void setSupportedAutomations(const QVariantList &elements);

    SupportedAutomation *getItem(int row) const { return itemAt(row); }
    // The first row with exactly that alias (case-sensitive), or -1.
    int getIndexByBoardAlias(const QString &boardAlias) const;
};
