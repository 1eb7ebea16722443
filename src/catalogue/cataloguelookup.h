#pragma once

#include <QDomElement>
#include <QString>

// What the catalogue's items (classes, registers, features, operating modes) ask of the
// services data while they describe themselves: a text key in a language, and a control
// item of the catalogue. SharedData answers both; the items see only this face, so they
// never reach up into the services data that owns them.
class CatalogueLookup
{
public:
    // The text of a key ("{Text075}") in a language; anything else unchanged.
    virtual QString translate(QString text, quint8 language) = 0;
    // The catalogue's ControlItem element of that id, or a null element.
    virtual QDomElement controlItemElement(int id) const = 0;

    // The services data in use. Until one has registered its way to it, a lookup that
    // knows no language and no control item answers.
    static CatalogueLookup &current();
    using Provider = CatalogueLookup &(*)();
    static void setProvider(Provider provider);

protected:
    CatalogueLookup() = default;
    CatalogueLookup(const CatalogueLookup &) = default;
    CatalogueLookup &operator=(const CatalogueLookup &) = default;
    ~CatalogueLookup() = default;
};
