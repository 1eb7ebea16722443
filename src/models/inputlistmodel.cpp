/*
 * Decodes status bytes into named rows that are active or not. setInputs() walks the eight bits of
 * each byte and asks inputName() for the bit's name, which comes from the table for the kind fixed
 * at construction. Bits without a name get no row; the others go to fill() together.
 */
#include "inputlistmodel.h"

#include <QDebug>

#include <array>

namespace {
const char TAG[] = "InputListModel";

// Names by byte and bit (0 = least significant); a null entry or a missing byte names nothing.
using ByteNames = std::array<const char *, 8>;
const ByteNames SafetyNames[] = {
    {"STOP", "CX", "CY", "CZ", "CK", nullptr, nullptr, nullptr},
    {"CW1 (WLX)", "CW2 (WLX)", "CW3 (WLX)", "CW4 (WLX)", nullptr, nullptr, nullptr, nullptr},
    {"B1 (BUS)", "B2 (BUS)", "B3 (BUS)", "B4 (BUS)", nullptr, nullptr, nullptr, nullptr},
};
const ByteNames CommandNames[] = {
    {"M", "R1", "R2", "Ri", nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, "1-2", "2-3", "2-7", nullptr, nullptr},
};

template <size_t N>
const char *nameIn(const ByteNames (&table)[N], int byteIndex, int bit)
{
    // N is deduced from each table, so each has its own byte limit: command byte 1, bit 3 gives
    // "1-2", while byte 2 has names only for safety inputs.
    if (byteIndex < 0 || size_t(byteIndex) >= N || bit < 0 || bit > 7)
        return nullptr;
    return table[byteIndex][size_t(bit)];
}
} // namespace

QVariant InputListModel::data(const QModelIndex &index, int role) const
{
    const Input *input = itemOf(index);
    if (!input)
        return QVariant();
    switch (role) {
    case DescrRole: return input->descr();
    case ActiveRole: return input->active();
    default: return QVariant();
    }
}

QHash<int, QByteArray> InputListModel::roleNames() const
{
    return numberedRoles({"el_descr", "el_active"});
}

QString InputListModel::inputName(int byteIndex, int bit) const
{
    const char *name = m_inputsType == SAFETY_INPUTS ? nameIn(SafetyNames, byteIndex, bit)
                                                     : nameIn(CommandNames, byteIndex, bit);
    return name ? QString::fromLatin1(name) : QString();
}

void InputListModel::setInputs(const QVariantList &bytes)
{
    QList<Input *> rows;
    // The number of rows depends on the bytes received: three safety bytes give 13 rows, one gives
    // 5, and bytes past the table add none.
    for (int i = 0; i < bytes.size(); ++i) {
        // Not a number gives 0; only the low byte carries inputs.
        const uint value = bytes.at(i).toString().toUInt(nullptr, 10) & 0xFFu;
        for (int bit = 0; bit < 8; ++bit) {
            const QString name = inputName(i, bit);
            if (name.isEmpty())
                continue;
            // Command byte 0 with value 5 (binary 101) makes M and R2 active; R1 and Ri are
            // inactive but keep their rows.
            const bool active = (value >> bit) & 1u;
            qDebug("[%s]: Added input \"%s\", active = %s, byte value = %i", TAG, qUtf8Printable(name),
                   active ? "true" : "false", int(value));
            rows << new Input(name, active);
        }
    }
    fill(rows);
}
