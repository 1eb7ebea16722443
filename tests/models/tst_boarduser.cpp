/*
 * Checks how numeric code types relate to display texts, to transmitter model names and to
 * automation classes, partly on BoardUser directly and partly through BoardUserListModel. Most
 * tests come in pairs: a method ending in _data fills a table, and the slot with the bare name
 * runs once per row, fetching the columns by name. Column names and their C++ types must therefore
 * agree within a pair. The slots share no state, since each one builds its own user, model or
 * translator.
 */
#include "boarduser.h"
#include "boarduserlistmodel.h"
#include "modeltestsupport.h"

#include <QtTest>

// The code-type vocabulary and the transmitter tables that tie models to code types.
class TestBoardUser : public QObject
{
    Q_OBJECT

private slots:
    void codeShown_data();
    void codeShown();
    void codeTypeName_data();
    void codeTypeName();
    void keypadAndTagTextsAreTranslated();
    void transmitterTables_data();
    void transmitterTables();
    void codeTypeForModel_data();
    void codeTypeForModel();
    void everyOfferedModelHasACodeType();
    void isCodeTypeAllowed_data();
    void isCodeTypeAllowed();
    void codeTypeByIndex_data();
    void codeTypeByIndex();
    void codeTypeNames_data();
    void codeTypeNames();
};

void TestBoardUser::codeShown_data()
{
    QTest::addColumn<int>("codeType");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    // For type 4 the leading zeros are filler and the letter A, in either case, stands for the
    // digit 0. The filler goes first and the letters are turned afterwards: "00A12" becomes "A12",
    // then "012". The other order would lose the real zero and show "12".
    QTest::newRow("keypad upper A") << 4 << "00A12" << "012";
    QTest::newRow("keypad lower a") << 4 << "00a12" << "012";
    QTest::newRow("keypad only fillers") << 4 << "0000" << "";
    // No filler leads this code, so nothing is cut and both letters turn into zeros.
    QTest::newRow("keypad several A") << 4 << "A0a9" << "009";
    QTest::newRow("REX unchanged") << 17 << "00a12" << "00a12";
    QTest::newRow("rolling unchanged") << 64 << "00A0" << "00A0";
}

void TestBoardUser::codeShown()
{
    QFETCH(int, codeType);
    QFETCH(QString, code);
    QFETCH(QString, shown);
    // Only the code type and the code vary here, so a difference in the shown text can come from
    // nothing else.
    const BoardUser user(1, 170, 0, codeType, QString(), code, QString(), QString(), false);
    QCOMPARE(user.codeShown(), shown);
}

void TestBoardUser::codeTypeName_data()
{
    QTest::addColumn<int>("codeType");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "QOVA";
    QTest::newRow("2") << 2 << "ARDEN QOVA";
    // No translator is installed in this test, so the rows hold the source texts themselves.
    QTest::newRow("4") << 4 << "Tastiera";
    QTest::newRow("5") << 5 << "Tag";
    QTest::newRow("17") << 17 << "REX";
    QTest::newRow("18") << 18 << "NIV";
    QTest::newRow("64") << 64 << "Rolling code";
    QTest::newRow("128") << 128 << "Dyvo";
    // A number outside the vocabulary gives an empty text, with no placeholder and no error.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("3") << 3 << "";
}

void TestBoardUser::codeTypeName()
{
    QFETCH(int, codeType);
    QFETCH(QString, text);
    // The overload without an argument reads the user's own code type; the translation test calls
    // the static one that takes the number.
    const BoardUser user(0, 0, 0, codeType, QString(), QString(), QString(), QString(), false);
    QCOMPARE(user.codeTypeName(), text);
}

void TestBoardUser::keypadAndTagTextsAreTranslated()
{
    TableTranslator translator;
    translator.add("BoardUser", "Tastiera", "Keypad");
    translator.add("BoardUser", "Tag", "Tag card");
    // An entry for REX is supplied so that a lookup would show in the result. The expected text
    // stays "REX", which proves that this name bypasses translation.
    translator.add("BoardUser", "REX", "not translated");
    QCoreApplication::installTranslator(&translator);
    // The texts are taken while the translator is installed but compared after its removal,
    // because a failing QCOMPARE leaves the method at once and would skip the removal.
    const QStringList texts{BoardUser::codeTypeName(4), BoardUser::codeTypeName(5), BoardUser::codeTypeName(17)};
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(texts, (QStringList{"Keypad", "Tag card", "REX"}));
}

void TestBoardUser::transmitterTables_data()
{
    QTest::addColumn<int>("codeType");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("defaultModel");
    QTest::newRow("1") << 1 << QStringList{"BELMO", "CORVIN", "DUSKO", "EMBERO"} << "BELMO";
    QTest::newRow("2") << 2 << QStringList{"ARDEN"} << "ARDEN";
    // The lists are compared in order, and the default need not come first: here it is the last
    // entry, and for 64 it is the third.
    QTest::newRow("4") << 4 << QStringList{"TXK-17", "TXK-18", "TXK-19"} << "TXK-19";
    QTest::newRow("5") << 5 << QStringList{"TXK-24"} << "TXK-24";
    QTest::newRow("17") << 17
                        << QStringList{"TXK-01", "TXK-02", "TXK-03", "TXK-04", "TXK-05", "TXK-06", "TXK-07",
                                       "TXK-08", "TXK-09", "TXK-10", "TXK-11", "TXK-12", "TXK-36", "TXK-35",
                                       "TXK-34", "TXK-33", "TXK-32", "TXK-31", "TXK-20"}
                        << "TXK-01";
    // Five of these six names are offered for 17 as well, so a model name alone does not determine
    // the code type it was picked for.
    QTest::newRow("18") << 18 << QStringList{"TXK-01", "TXK-02", "TXK-07", "TXK-08", "TXK-21", "TXK-20"}
                        << "TXK-01";
    QTest::newRow("64") << 64
                        << QStringList{"TXK-13", "TXK-14", "TXK-15", "TXK-16", "TXK-30", "TXK-29", "TXK-28",
                                       "TXK-27", "TXK-26", "TXK-25"}
                        << "TXK-15";
    QTest::newRow("128") << 128 << QStringList{"TXK-22", "TXK-23"} << "TXK-22";
    // An unknown code type yields an empty list and an empty default, which the membership check
    // below has to let through.
    QTest::newRow("3 unknown") << 3 << QStringList() << "";
    QTest::newRow("0 unknown") << 0 << QStringList() << "";
}

void TestBoardUser::transmitterTables()
{
    QFETCH(int, codeType);
    QFETCH(QStringList, models);
    QFETCH(QString, defaultModel);
    BoardUserListModel model;
    QCOMPARE(model.getModelsByCodeType(codeType), models);
    QCOMPARE(BoardUser::defaultTransmitterModel(codeType), defaultModel);
    // The default is one of the models offered for its code type.
    QVERIFY(defaultModel.isEmpty() || models.contains(defaultModel));
}

void TestBoardUser::codeTypeForModel_data()
{
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<int>("codeType");
    QTest::newRow("TXK-13 rolling") << "TXK-13" << 64;
    QTest::newRow("TXK-16 rolling") << "TXK-16" << 64;
    // A name offered for both 17 and 18 resolves to 17, so the order in which the types are tried
    // matters.
    QTest::newRow("TXK-01 REX before NIV") << "TXK-01" << 17;
    QTest::newRow("TXK-20 REX before NIV") << "TXK-20" << 17;
    QTest::newRow("TXK-12 REX") << "TXK-12" << 17;
    QTest::newRow("TXK-21 NIV") << "TXK-21" << 18;
    QTest::newRow("TXK-23 Dyvo") << "TXK-23" << 128;
    QTest::newRow("TXK-18 keypad") << "TXK-18" << 4;
    QTest::newRow("TXK-24 tag") << "TXK-24" << 5;
    QTest::newRow("EMBERO") << "EMBERO" << 1;
    QTest::newRow("ARDEN") << "ARDEN" << 2;
    QTest::newRow("TXK-25 offered, no group") << "TXK-25" << 64;
    QTest::newRow("TXK-31 offered, no group") << "TXK-31" << 64;
    // Names are matched exactly: neither case nor surrounding blanks are forgiven, and a code-type
    // text is no model name. The answer is then -1.
    QTest::newRow("lower case refused") << "txk-01" << -1;
    QTest::newRow("code-type text refused") << "ARDEN QOVA" << -1;
    QTest::newRow("empty refused") << "" << -1;
    QTest::newRow("unknown refused") << "TXK-99" << -1;
    QTest::newRow("padded refused") << " TXK-01" << -1;
}

void TestBoardUser::codeTypeForModel()
{
    QFETCH(QString, modelName);
    QFETCH(int, codeType);
    QCOMPARE(BoardUser::codeTypeForModel(modelName), codeType);
}

void TestBoardUser::everyOfferedModelHasACodeType()
{
    BoardUserListModel model;
    for (int codeType : {1, 2, 4, 5, 17, 18, 64, 128}) {
        for (const QString &name : model.getModelsByCodeType(codeType))
            QVERIFY2(BoardUser::codeTypeForModel(name) > 0, qPrintable(name));
    }
}

void TestBoardUser::isCodeTypeAllowed_data()
{
    QTest::addColumn<int>("automationClass");
    QTest::addColumn<int>("codeType");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("shutter NIV") << 51 << 18 << false;
    QTest::newRow("shutter QOVA") << 51 << 1 << false;
    QTest::newRow("shutter REX") << 51 << 17 << true;
    QTest::newRow("shutter rolling") << 51 << 64 << true;
    QTest::newRow("sliding gate Dyvo") << 1 << 128 << true;
    // For class 4 even a code type outside the vocabulary is accepted, whereas class 51 turns down
    // 1 and 18.
    QTest::newRow("barrier unknown type") << 4 << 3 << true;
}

void TestBoardUser::isCodeTypeAllowed()
{
    QFETCH(int, automationClass);
    QFETCH(int, codeType);
    QFETCH(bool, allowed);
    QCOMPARE(BoardUser::isCodeTypeAllowed(automationClass, codeType), allowed);
}

void TestBoardUser::codeTypeByIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("codeType");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 2;
    // The index is a place in the list 1, 2, 18 and not a code type, so index 2 gives 18. Outside
    // the list the answer is -1.
    QTest::newRow("2") << 2 << 18;
    QTest::newRow("3 past the end") << 3 << -1;
    QTest::newRow("-1") << -1 << -1;
}

void TestBoardUser::codeTypeByIndex()
{
    QFETCH(int, index);
    QFETCH(int, codeType);
    BoardUserListModel model;
    QCOMPARE(model.getCodeTypeByIndex(index), codeType);
}

void TestBoardUser::codeTypeNames_data()
{
    QTest::addColumn<int>("codeType");
    QTest::addColumn<int>("index");
    QTest::newRow("QOVA") << 1 << 0;
    QTest::newRow("NIV") << 18 << 2;
    QTest::newRow("keypad, not in the list: index kept") << 4 << 7;
}

void TestBoardUser::codeTypeNames()
{
    QFETCH(int, codeType);
    QFETCH(int, index);
    BoardUserListModel model;
    // 7 lies outside the three names, so finding it again proves that the argument was left
    // untouched for a code type that is not listed.
    int found = 7;
    QCOMPARE(model.getCodeTypeNames(codeType, found), (QStringList{"QOVA", "ARDEN QOVA", "NIV"}));
    QCOMPARE(found, index);
}

// A core application without a GUI is enough here, and installing a translator needs one.
QTEST_GUILESS_MAIN(TestBoardUser)
#include "tst_boarduser.moc"
