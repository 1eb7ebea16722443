#pragma once

// Small catalogue fixtures for the catalogue-type tests: the shipped files with data.xml
// replaced by an inline catalogue, loaded into a SharedData of the test's own, so control
// items resolve through SharedData::controlItemElement and texts through the shipped languages.

#include "servicesharness.h"

#include <QDomDocument>
#include <QFile>
#include <QtTest>

class CatalogueFixture
{
public:
    // body: the children of the root element of the fixture catalogue; the shipped language
    // list is added, so texts translate.
    explicit CatalogueFixture(const QByteArray &body)
    {
        QFile f(m_services.path(QStringLiteral("data.xml")));
        m_loaded = m_services.isValid() && f.open(QIODevice::WriteOnly | QIODevice::Truncate)
                   && f.write("<JZKServices Version=\"1.7.1\">" + body + languages() + "</JZKServices>") > 0;
        f.close();
        m_loaded = m_loaded && m_services.initialize(false);
    }

    bool isLoaded() const { return m_loaded; }
    SharedData &data() { return m_services.data(); }
    QString dir() const { return m_services.dir(); }

private:
    static QByteArray languages()
    {
        return "<Languages><Language Id='0' Name='it-it'/><Language Id='1' Name='en-us'/>"
               "<Language Id='2' Name='fr-fr'/><Language Id='3' Name='ru-ru'/>"
               "<Language Id='4' Name='nl-nl'/><Language Id='5' Name='de-de'/></Languages>";
    }

    ServicesHarness m_services;
    bool m_loaded = false;
};

// The root element of an inline XML text; the element keeps its document alive.
inline QDomElement xmlElement(const QByteArray &xml)
{
    QDomDocument document;
    QString error;
    if (!document.setContent(xml, &error))
        qWarning("fixture does not parse: %s", qPrintable(error));
    return document.documentElement();
}

// Control items shared by the fixtures: 0 combo off/on, 1 switch, 3 label, 4 numeric,
// 10 slider 5..120, 20 combo of three entries with texts, 229 defined twice.
inline QByteArray fixtureControlItems()
{
    return "<ControlItems>"
           "<ControlItem Id=\"0\" Type=\"combo\"><item Value=\"0\" Description=\"{Text130}\"/>"
           "<item Value=\"1\" Description=\"{Text131}\"/></ControlItem>"
           "<ControlItem Id=\"1\" Type=\"switch\" Off=\"0\" On=\"1\"/>"
           "<ControlItem Id=\"3\" Type=\"label\"/>"
           "<ControlItem Id=\"4\" Type=\"numeric\"/>"
           "<ControlItem Id=\"10\" Type=\"slider\" Min=\"5\" Max=\"120\" Value=\"25\"/>"
           "<ControlItem Id=\"20\" Type=\"combo\"><item Value=\"2\" Description=\"{Text101}\"/>"
           "<item Value=\"5\" Description=\"{Text104}\"/><item Value=\"9\" Description=\"Plain\"/></ControlItem>"
           "<ControlItem Id=\"229\" Type=\"combo\"><item Value=\"7\"/></ControlItem>"
           "<ControlItem Id=\"229\" Type=\"slider\"/>"
           "</ControlItems>";
}
