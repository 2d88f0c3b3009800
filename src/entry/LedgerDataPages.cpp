#include "entry/LedgerDataPages.h"

LedgerDataPages LedgerDataPages::fromText(const QString& data) {
    QString text = data.trimmed();
    text.remove(QStringLiteral("\r\n"));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    LedgerDataPages pages;
    pages.m_values = text.split(QLatin1Char(' '));
    pages.m_pages = static_cast<int>((pages.m_values.size() - 1) / SlotsPerPage) + 1;
    return pages;
}

QString LedgerDataPages::value(int page, int slot) const {
    if (page < 1 || page > m_pages || slot < 0 || slot >= SlotsPerPage)
        return QString();
    const qsizetype k = static_cast<qsizetype>(page - 1) * SlotsPerPage + slot;
    return k < m_values.size() ? m_values.at(k) : QString();
}
