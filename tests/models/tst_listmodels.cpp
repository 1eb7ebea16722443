// What every list model of the pages shares: role numbering and names, get() and data() outside
// the list, fills that reset, destruction, single removal.

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "automationlistmodel.h"
#include "featurelistmodel.h"
#include "inputlistmodel.h"
#include "modeltestsupport.h"
#include "supportedautomationlistmodel.h"
#include "upgradefilelistmodel.h"

namespace {

// One model kind: how to make one, how to fill it (with the same input each time, or with none)
// through its own fill operation, its items, and its role names in role order.
struct ModelKind
{
    const char *name;
    std::function<ListModelBase *()> make;
    // A call with withRows false still runs the fill operation, only with empty input, since
    // emptyFill checks the signals of that call. With true it must yield at least one row, or
    // outsideTheList stops at its count check.
    std::function<void(ListModelBase *, bool withRows)> fill;
    std::function<QList<QObject *>(ListModelBase *)> items;
    // Position decides the number: entry i is the name of role Qt::UserRole + 1 + i. An empty list
    // keeps the kind out of roleNames.
    QStringList roles;
};

// The cast is unchecked, so Model has to be the class that make builds in the same entry. The
// items come back as plain QObject pointers because each model has its own item type.
template <typename Model>
QList<QObject *> itemsOf(ListModelBase *model)
{
    QList<QObject *> list;
    for (QObject *item : static_cast<Model *>(model)->items())
        list << item;
    return list;
}

// Creates two empty files on the first call and gives the same folder afterwards. If a file can't
// be created the path is empty, and the upgrade file kind then has nothing to load.
QString firmwareFolder()
{
    // QTemporaryDir deletes its folder when it is destroyed, so a non-static one would take the
    // files away before the model could read them.
    static QTemporaryDir dir;
    static const bool made = [] {
        for (const char *name : {"a.upd", "b.upd"}) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::WriteOnly))
                return false;
        }
        return true;
    }();
    return made ? dir.path() : QString();
}

// Data rows carry an index into this list, not a model. The automations entry has to stay first,
// because removalDefersDeletion fills an AutomationListModel through entry 0.
const QList<ModelKind> &kinds()
{
    static const QList<ModelKind> list{
        {"automations", [] { return new AutomationListModel; },
         [](ListModelBase *m, bool withRows) {
             static_cast<AutomationListModel *>(m)->setAutomations(
                 withRows ? QVariantList{QVariantMap{{"id", "1"}, {"class", "1"}, {"name", "A"}},
                                         QVariantMap{{"id", "2"}, {"class", "80"}, {"name", "B"}}}
                          : QVariantList(), false);
         },
         itemsOf<AutomationListModel>,
         {"el_class", "el_class_descr", "el_class_icon", "el_type", "el_type_descr", "el_id", "el_logicaddr",
          "el_physicaladdr", "el_name", "el_videostream", "el_maneveurs", "el_state_id", "el_state_category",
          "el_state_descr", "el_state_errorlevel", "el_opening_percentage", "el_error_code", "el_error_level",
          "el_error_descr", "el_fw_version", "el_outputs"}},
        {"automation classes", [] { return new AutomationListModel; },
         [](ListModelBase *m, bool withRows) {
             // The same model class as the entry above, filled with true as second argument. Its
             // role list is left empty because the names of that class are already checked there.
             static_cast<AutomationListModel *>(m)->setAutomations(
                 withRows ? QVariantList{QVariantMap{{"class", "1"}, {"class_descr", "Gate"}},
                                         QVariantMap{{"class", "4"}}}
                          : QVariantList(), true);
         },
         itemsOf<AutomationListModel>, {}},
        {"supported automations", [] { return new SupportedAutomationListModel; },
         [](ListModelBase *m, bool withRows) {
             static_cast<SupportedAutomationListModel *>(m)->setSupportedAutomations(
                 withRows ? QVariantList{QVariantMap{{"class", 1}, {"board_alias", "kora1"}},
                                         QVariantMap{{"class", 80}, {"board_alias", "pelix"}}}
                          : QVariantList());
         },
         itemsOf<SupportedAutomationListModel>,
         {"el_class", "el_class_icon", "el_serie", "el_motor", "el_board", "el_board_alias", "el_board_pos",
          "el_mm", "el_rse"}},
        {"features", [] { return new FeatureListModel; },
         [](ListModelBase *m, bool withRows) {
             static_cast<FeatureListModel *>(m)->setFeatures(
                 withRows ? QVariantList{QVariantMap{{"name", "commands"}},
                                         QVariantMap{{"name", "users"}, {"minFwVer", "2.0.0"}}}
                          : QVariantList());
         },
         itemsOf<FeatureListModel>, {"el_name", "el_min_fw_ver", "el_supported", "el_descr", "el_icon"}},
        {"upgrade files", [] { return new UpgradeFileListModel; },
         [](ListModelBase *m, bool withRows) {
             // Nothing creates the subfolder "none", so the empty case is a load from a folder
             // that does not exist.
             static_cast<UpgradeFileListModel *>(m)->loadFromDir(withRows ? firmwareFolder() : firmwareFolder() + "/none");
         },
         itemsOf<UpgradeFileListModel>, {"el_filename_path", "el_name"}},
        {"safety inputs", [] { return new InputListModel(InputListModel::SAFETY_INPUTS); },
         [](ListModelBase *m, bool withRows) {
             static_cast<InputListModel *>(m)->setInputs(withRows ? QVariantList{"1"} : QVariantList());
         },
         itemsOf<InputListModel>, {"el_descr", "el_active"}},
        {"command inputs", [] { return new InputListModel(InputListModel::COMMAND_INPUTS); },
         [](ListModelBase *m, bool withRows) {
             static_cast<InputListModel *>(m)->setInputs(withRows ? QVariantList{"0", "8"} : QVariantList());
         },
         itemsOf<InputListModel>, {"el_descr", "el_active"}},
    };
    return list;
}

// The model of the current data row, watched by the item-model tester.
std::unique_ptr<ListModelBase> makeModel(int kind)
{
    // The raw pointer from make is owned from here on. Watching starts before the caller's first
    // fill, so the tester sees that fill too.
    std::unique_ptr<ListModelBase> model(kinds().at(kind).make());
    watchModel(model.get());
    return model;
}

} // namespace

class TestListModels : public QObject
{
    Q_OBJECT

private slots:
    // Kinds without a role list are left out here, as comparing their real names with an empty
    // list would fail.
    void roleNames_data() { kindRows(true); }
    void roleNames();
    void outsideTheList_data() { kindRows(); }
    void outsideTheList();
    void emptyFill_data() { kindRows(); }
    void emptyFill();
    void sameFillTwice_data() { kindRows(); }
    void sameFillTwice();
    void destruction_data() { kindRows(); }
    void destruction();
    // Has no data function, so it runs once, on the automation model alone.
    void removalDefersDeletion();

private:
    void kindRows(bool withRoles = false);
};

void TestListModels::kindRows(bool withRoles)
{
    QTest::addColumn<int>("kind");
    for (int i = 0; i < kinds().size(); ++i) {
        if (!withRoles || !kinds().at(i).roles.isEmpty())
            QTest::newRow(kinds().at(i).name) << i;
    }
}

void TestListModels::roleNames()
{
    QFETCH(int, kind);
    const auto model = makeModel(kind);
    const QHash<int, QByteArray> names = model->roleNames();
    const QStringList expected = kinds().at(kind).roles;
    // The sizes are compared first so that a surplus role fails too; the loop below looks only at
    // the expected ones. For upgrade files it checks 257 as el_filename_path and 258 as el_name.
    QCOMPARE(names.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(QString::fromLatin1(names.value(Qt::UserRole + 1 + i)), expected.at(i));
}

void TestListModels::outsideTheList()
{
    QFETCH(int, kind);
    const auto model = makeModel(kind);
    kinds().at(kind).fill(model.get(), true);
    const int count = model->count();
    QVERIFY(count > 0);
    const QStringList names = model->get(0).keys();

    // These are the nearest rows on either side of the list: with two rows, -1 and 2.
    for (int row : {-1, count}) {
        const QVariantMap map = model->get(row);
        // get() outside the list still has to return every role name, each with an invalid value,
        // so an empty map would fail. QVariantMap sorts its keys, which makes the comparison
        // independent of insertion order.
        QCOMPARE(map.keys(), names);
        for (const QVariant &value : map)
            QVERIFY(!value.isValid());
        QVERIFY(!model->data(model->index(row, 0), Qt::UserRole + 1).isValid());
    }
    const QModelIndex first = model->index(0, 0);
    QVERIFY(model->data(first, Qt::UserRole + 1).isValid());
    QVERIFY(!model->data(first, Qt::UserRole).isValid());
    // The first number past the last role. A kind with two roles uses 257 and 258, so this asks
    // for 259, while the line above asks for 256, just below the first.
    QVERIFY(!model->data(first, Qt::UserRole + 1 + names.size()).isValid());
    QVERIFY(!model->data(first, Qt::DisplayRole).isValid());
}

void TestListModels::emptyFill()
{
    QFETCH(int, kind);
    const auto model = makeModel(kind);
    kinds().at(kind).fill(model.get(), true);
    // Guarded pointers are taken before the refill because QPointer turns null when its object is
    // destroyed, where a raw pointer would dangle.
    const QList<QPointer<QObject>> before = [&] {
        QList<QPointer<QObject>> list;
        for (QObject *item : kinds().at(kind).items(model.get()))
            list << item;
        return list;
    }();
    // Created after the first fill, so it holds only the signals of the empty one.
    ModelSignalLog log(model.get());

    kinds().at(kind).fill(model.get(), false);
    QCOMPARE(log.take(), fillSignals());
    QCOMPARE(model->count(), 0);
    for (const QPointer<QObject> &item : before)
        QVERIFY(item.isNull());
}

void TestListModels::sameFillTwice()
{
    QFETCH(int, kind);
    const auto model = makeModel(kind);
    ModelSignalLog log(model.get());
    const ModelKind &k = kinds().at(kind);

    k.fill(model.get(), true);
    QCOMPARE(log.take(), fillSignals());
    QList<QPointer<QObject>> first;
    for (QObject *item : k.items(model.get()))
        first << item;
    // Rows are kept as value maps, since the items behind them do not survive the second fill.
    QList<QVariantMap> rows;
    for (int row = 0; row < model->count(); ++row)
        rows << model->get(row);

    k.fill(model.get(), true);
    // Equal input is no shortcut: the second fill has to send the full signal sequence again.
    // take() also empties the log, otherwise the first fill's signals would still be in it.
    QCOMPARE(log.take(), fillSignals());
    QCOMPARE(model->count(), rows.size());
    for (int row = 0; row < model->count(); ++row)
        QCOMPARE(model->get(row), rows.at(row));
    // Items are never reused: the first set is gone at once.
    for (const QPointer<QObject> &item : first)
        QVERIFY(item.isNull());
}

void TestListModels::destruction()
{
    QFETCH(int, kind);
    auto model = makeModel(kind);
    kinds().at(kind).fill(model.get(), true);
    QList<QPointer<QObject>> items;
    for (QObject *item : kinds().at(kind).items(model.get()))
        items << item;
    ModelSignalLog log(model.get());
    // A view still bound to the model may read it while it goes (the item-model tester does).
    ListModelBase *going = model.get();
    int readsDuringReset = 0;
    // The handler uses the raw pointer because unique_ptr::reset() stores null before it deletes
    // the object, so model.get() would be null in here.
    connect(going, &QAbstractItemModel::modelReset, this, [&] {
        QVERIFY(!going->data(going->index(0, 0), Qt::UserRole + 1).isValid());
        going->get(0);
        // Counted last: a failed QVERIFY leaves the lambda early, and the count of 1 expected
        // below then fails as well.
        ++readsDuringReset;
    });
    model.reset();
    // Destruction has to announce itself with the same signals as a fill, while the model can
    // still be read.
    QCOMPARE(log.take(), fillSignals());
    QCOMPARE(readsDuringReset, 1);
    for (const QPointer<QObject> &item : items)
        QVERIFY(item.isNull());
}

void TestListModels::removalDefersDeletion()
{
    AutomationListModel model;
    watchModel(&model);
    kinds().at(0).fill(&model, true);
    ModelSignalLog log(&model);
    QPointer<Automation> removed = model.itemAt(0);
    QVERIFY(model.removeItem(0));
    // One row removal and a count change, without a reset, so a bound view can keep its other
    // rows.
    QCOMPARE(log.take(), (QStringList{"removed< 0", "removed> 0", "count"}));
    QCOMPARE(model.count(), 1);
    QCOMPARE(model.get(0).value("el_id").toInt(), 2);
    // The removed item outlives the call, unlike items replaced by a fill, which are gone at once.
    QVERIFY(!removed.isNull());
    // No event loop runs in this test, so the pending deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(removed.isNull());
    // One row is left, so 1 is the first row past the end. Both refusals return false and must
    // stay silent.
    QVERIFY(!model.removeItem(1));
    QVERIFY(!model.removeItem(-1));
    QCOMPARE(log.take(), QStringList());
}

QTEST_GUILESS_MAIN(TestListModels)
#include "tst_listmodels.moc"
