#include "boardtype.h"

#include "jzkclass.h"
#include "jzkfeatures.h"
#include "jzkregister.h"
#include "shareddata.h"

#include <QJsonArray>
#include <QJsonObject>

#include <limits>
#include <memory>

const RegisterInfo *BoardType::findRegister(int id) const
{
    for (const RegisterInfo &r : registers) {
        if (r.id == id)
            return &r;
    }
    return nullptr;
}

const RegisterInfo *BoardType::findRegister(const QString &name) const
{
    for (const RegisterInfo &r : registers) {
        if (r.name == name)
            return &r;
    }
    return nullptr;
}

bool BoardType::accepts(int registerId, int value) const
{
    const RegisterInfo *r = findRegister(registerId);
    if (!r || value < r->min || value > r->max)
        return false;
    return r->choices.isEmpty() || r->choices.contains(value);
}

// The register's bounds as its control item holds them: inRange is true on one interval
// around the value of a fresh register, whose ends a binary search finds.
static void bounds(const JZKRegister &reg, int *min, int *max)
{
    const qint64 anchor = reg.value();
    if (!reg.inRange(int(anchor))) {
        *min = 1; // a combo without entries takes no value at all
        *max = 0;
        return;
    }
    qint64 lo = std::numeric_limits<int>::min(), hi = anchor; // lowest value in range: in (lo, hi]
    if (reg.inRange(int(lo)))
        hi = lo;
    while (hi - lo > 1) {
        const qint64 mid = lo + (hi - lo) / 2;
        (reg.inRange(int(mid)) ? hi : lo) = mid;
    }
    *min = int(hi);
    lo = anchor;
    hi = std::numeric_limits<int>::max(); // highest value in range: in [lo, hi)
    if (reg.inRange(int(hi)))
        lo = hi;
    while (hi - lo > 1) {
        const qint64 mid = lo + (hi - lo) / 2;
        (reg.inRange(int(mid)) ? lo : hi) = mid;
    }
    *max = int(lo);
}

static RegisterInfo registerInfo(const JZKRegister &reg)
{
    RegisterInfo info;
    info.id = reg.id();
    info.name = reg.name();
    info.size = reg.size() > 0 ? reg.size() : 1;
    info.writable = reg.writeMask() != 0;
    bounds(reg, &info.min, &info.max);
    const QJsonObject json = reg.toJson(1, true);
    for (const QJsonValue &item : json.value(QStringLiteral("items")).toArray())
        info.choices.append(item.toObject().value(QStringLiteral("id")).toString().toInt());
    info.initial = reg.value();
    if (info.initial < info.min || info.initial > info.max)
        info.initial = info.min;
    return info;
}

bool BoardType::fromCatalogue(int classId, const QString &model, BoardType *type, QString *error)
{
    std::unique_ptr<JZKClass> cls(SharedData::instance().cloneClass(classId, model.toLower()));
    if (!cls) {
        *error = QStringLiteral("the catalogue has no board type %1 \"%2\"").arg(classId).arg(model);
        return false;
    }
    BoardType t;
    t.classId = classId;
    t.model = cls->lowerName();
    for (int g = 0; g < cls->registerGroupCount(); ++g) {
        const JZKRegisterGroup *group = cls->registerGroupAt(g);
        for (int i = 0; i < group->count(); ++i) {
            if (!t.findRegister(group->at(i)->id()))
                t.registers.append(registerInfo(*group->at(i)));
        }
    }
    t.inputCount = cls->inputCount();
    t.outputCount = cls->outputCount();
    t.analogInputs = cls->hasAnalogInputs();
    t.boardUsers = cls->boardUsers() != nullptr;
    t.password = cls->password() != nullptr;
    t.timers = cls->timers() != nullptr;
    t.firmware = cls->fwUpgrade() != nullptr;
    for (quint8 id : cls->allowedCommandIds())
        t.commands.insert(id);
    for (quint8 id : cls->opModeIds())
        t.opModes.insert(id);
    *type = t;
    return true;
}
