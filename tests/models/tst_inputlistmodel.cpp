#include <QtTest>

#include "inputlistmodel.h"
#include "modeltestsupport.h"

namespace {

// The rows as "NAME+" (active) or "NAME-" (inactive).
QStringList rows(const InputListModel &model)
{
    QStringList list;
    for (int row = 0; row < model.count(); ++row) {
        const QVariantMap m = model.get(row);
        list << m.value("el_descr").toString() + (m.value("el_active").toBool() ? "+" : "-");
    }
    return list;
}


} // namespace

class TestInputListModel : public QObject
{
    Q_OBJECT

private slots:
    void fill_data();
    void fill();
    void instancesAreIndependent();
    void inputName_data();
    void inputName();
};

void TestInputListModel::fill_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("bytes");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("safety") << int(InputListModel::SAFETY_INPUTS) << QStringList{"17", "0", "15"}
        << QStringList{"STOP+", "CX-", "CY-", "CZ-", "CK+", "CW1 (WLX)-", "CW2 (WLX)-", "CW3 (WLX)-",
                       "CW4 (WLX)-", "B1 (BUS)+", "B2 (BUS)+", "B3 (BUS)+", "B4 (BUS)+"};
    QTest::newRow("safety, extra bytes") << int(InputListModel::SAFETY_INPUTS) << QStringList{"0", "0", "0", "255", "1"}
        << QStringList{"STOP-", "CX-", "CY-", "CZ-", "CK-", "CW1 (WLX)-", "CW2 (WLX)-", "CW3 (WLX)-",
                       "CW4 (WLX)-", "B1 (BUS)-", "B2 (BUS)-", "B3 (BUS)-", "B4 (BUS)-"};
    QTest::newRow("safety, unnamed bits") << int(InputListModel::SAFETY_INPUTS) << QStringList{"224"}
        << QStringList{"STOP-", "CX-", "CY-", "CZ-", "CK-"};
    QTest::newRow("command") << int(InputListModel::COMMAND_INPUTS) << QStringList{"9", "56"}
        << QStringList{"M+", "R1-", "R2-", "Ri+", "1-2+", "2-3+", "2-7+"};
    QTest::newRow("command, one byte") << int(InputListModel::COMMAND_INPUTS) << QStringList{"255"}
        << QStringList{"M+", "R1+", "R2+", "Ri+"};
    QTest::newRow("command, low bits of byte 1") << int(InputListModel::COMMAND_INPUTS) << QStringList{"0", "7"}
        << QStringList{"M-", "R1-", "R2-", "Ri-", "1-2-", "2-3-", "2-7-"};
    QTest::newRow("not a number") << int(InputListModel::COMMAND_INPUTS) << QStringList{"abc"}
        << QStringList{"M-", "R1-", "R2-", "Ri-"};
    QTest::newRow("256 keeps the low byte") << int(InputListModel::COMMAND_INPUTS) << QStringList{"256"}
        << QStringList{"M-", "R1-", "R2-", "Ri-"};
    QTest::newRow("257 keeps the low byte") << int(InputListModel::COMMAND_INPUTS) << QStringList{"257"}
        << QStringList{"M+", "R1-", "R2-", "Ri-"};
    QTest::newRow("negative") << int(InputListModel::COMMAND_INPUTS) << QStringList{"-1"}
        << QStringList{"M-", "R1-", "R2-", "Ri-"};
    QTest::newRow("empty") << int(InputListModel::SAFETY_INPUTS) << QStringList{} << QStringList{};
}

void TestInputListModel::fill()
{
    QFETCH(int, type);
    QFETCH(QStringList, bytes);
    QFETCH(QStringList, expected);

    InputListModel model{InputListModel::InputsType(type)};
    watchModel(&model);
    model.setInputs(texts({"255", "255", "255"}));
    ModelSignalLog log(&model);
    model.setInputs(texts(bytes));
    QCOMPARE(log.take(), fillSignals());
    QCOMPARE(rows(model), expected);
}

void TestInputListModel::instancesAreIndependent()
{
    InputListModel safety(InputListModel::SAFETY_INPUTS);
    InputListModel command(InputListModel::COMMAND_INPUTS);
    QCOMPARE(safety.inputsType(), InputListModel::SAFETY_INPUTS);
    QCOMPARE(command.inputsType(), InputListModel::COMMAND_INPUTS);
    safety.setInputs(texts({"1"}));
    command.setInputs(texts({"1"}));
    safety.setInputs(texts({"0"}));
    QCOMPARE(rows(safety).first(), QStringLiteral("STOP-"));
    QCOMPARE(rows(command).first(), QStringLiteral("M+"));
}

void TestInputListModel::inputName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("byteIndex");
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("name");
    const int s = InputListModel::SAFETY_INPUTS;
    const int c = InputListModel::COMMAND_INPUTS;
    QTest::newRow("safety 0.0") << s << 0 << 0 << "STOP";
    QTest::newRow("safety 0.4") << s << 0 << 4 << "CK";
    QTest::newRow("safety 0.5") << s << 0 << 5 << "";
    QTest::newRow("safety 2.3") << s << 2 << 3 << "B4 (BUS)";
    QTest::newRow("safety 3.0") << s << 3 << 0 << "";
    QTest::newRow("command 1.0") << c << 1 << 0 << "";
    QTest::newRow("command 1.5") << c << 1 << 5 << "2-7";
    QTest::newRow("command 2.0") << c << 2 << 0 << "";
    QTest::newRow("bit 6") << c << 1 << 6 << "";
    QTest::newRow("bit 8") << s << 0 << 8 << "";
    QTest::newRow("negative byte") << s << -1 << 0 << "";
    QTest::newRow("negative bit") << s << 0 << -1 << "";
}

void TestInputListModel::inputName()
{
    QFETCH(int, type);
    QFETCH(int, byteIndex);
    QFETCH(int, bit);
    QFETCH(QString, name);
    QCOMPARE(InputListModel(InputListModel::InputsType(type)).inputName(byteIndex, bit), name);
}

QTEST_GUILESS_MAIN(TestInputListModel)
#include "tst_inputlistmodel.moc"
