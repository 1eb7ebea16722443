/*
 * Keeps the provider function in an atomic pointer and calls it on each lookup; while none is set,
 * one shared fallback returns texts unchanged and null elements.
 */
#include "cataloguelookup.h"

#include <atomic>

namespace {

class EmptyLookup final : public CatalogueLookup
{
public:
    QString translate(QString text, quint8) override { return text; }
    QDomElement controlItemElement(int) const override { return QDomElement(); }
};

std::atomic<CatalogueLookup::Provider> currentProvider{nullptr};

} // namespace

CatalogueLookup &CatalogueLookup::current()
{
    const Provider provider = currentProvider.load();
    if (provider)
        return provider();
    static EmptyLookup empty;
    return empty;
}

void CatalogueLookup::setProvider(Provider provider)
{
    currentProvider.store(provider);
}
