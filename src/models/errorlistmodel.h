#pragma once

#include "listmodel.h"

#include <QObject>
#include <QString>
#include <QStringList>

// One error the board has recorded. Its text is looked up from the code whenever it is read, so
// that it follows the translation in force.
class Error : public QObject
{
    Q_OBJECT

public:
    explicit Error(int code, QObject *parent = nullptr) : QObject(parent), m_code(code) {}

    int code() const { return m_code; }
    void setCode(int code) { m_code = code; }

    // The translated text of an error code; "Errore sconosciuto" for a code without one.
    static QString text(int code);

private:
    int m_code;
};

// The board's error list, one row per recorded error, in the board's order.
class ErrorListModel : public ItemListModel<Error>
{
    Q_OBJECT

public:
    enum Roles { CodeRole = FirstRole, DescrRole };

    using ItemListModel<Error>::ItemListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // One row per decimal text above 0; zeros and texts that are no number are skipped.
    void setErrors(const QStringList &codes);
};
