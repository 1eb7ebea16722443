#pragma once

// Shared pieces of the list-model tests: a log of a model's change signals in the order they
// come, a translator that answers from a table keyed by context, and the item-model tester.

#include <QAbstractItemModelTester>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QTranslator>

#include "listmodel.h"

// Records the change signals of a list model as short texts, in order: "reset<" "reset>" (model
// reset), "count" (countChanged), "changed 2-2 []" (dataChanged with its rows and roles),
// "removed< 1" "removed> 1", "inserted< 0" "inserted> 0".
class ModelSignalLog : public QObject
{
public:
    explicit ModelSignalLog(ListModelBase *model)
    {
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_log << "reset<"; });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { m_log << "reset>"; });
        connect(model, &ListModelBase::countChanged, this, [this] { m_log << "count"; });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to, const QVector<int> &roles) {
                    QStringList names;
                    for (int r : roles)
                        names << QString::number(r);
                    m_log << QStringLiteral("changed %1-%2 [%3]").arg(from.row()).arg(to.row()).arg(names.join(','));
                });
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex &, int first) { m_log << QStringLiteral("removed< %1").arg(first); });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first) { m_log << QStringLiteral("removed> %1").arg(first); });
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex &, int first) { m_log << QStringLiteral("inserted< %1").arg(first); });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first) { m_log << QStringLiteral("inserted> %1").arg(first); });
    }

    // The signals so far, and forget them.
    QStringList take()
    {
        const QStringList log = m_log;
        m_log.clear();
        return log;
    }

private:
    QStringList m_log;
};

// The signals of one fill.
inline QStringList fillSignals() { return {"reset<", "reset>", "count"}; }
// The signal of one update in place of a row: every role of that row.
inline QString rowChangedSignal(int row) { return QStringLiteral("changed %1-%1 []").arg(row); }

// Answers the texts of its table, each under its context and source text; any other text is
// left to the next translator (and finally to the source text itself).
class TableTranslator : public QTranslator
{
public:
    void add(const char *context, const char *source, const QString &text)
    {
        m_texts.insert(qMakePair(QByteArray(context), QByteArray(source)), text);
    }
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        return m_texts.value(qMakePair(QByteArray(context), QByteArray(source)));
    }
    bool isEmpty() const override { return m_texts.isEmpty(); }

private:
    QHash<QPair<QByteArray, QByteArray>, QString> m_texts;
};

// A list of texts, as the back end's answers carry numbers and names.
inline QVariantList texts(const QStringList &values)
{
    QVariantList list;
    for (const QString &v : values)
        list << v;
    return list;
}

// The value of the named role in a row, as the pages read it (through get).
inline QVariant role(const ListModelBase &model, int row, const char *name)
{
    return model.get(row).value(QString::fromLatin1(name));
}

// Runs Qt's item-model checks on every change of the model for as long as the model lives.
inline void watchModel(QAbstractItemModel *model)
{
    new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
}
