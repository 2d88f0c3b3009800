/*
 * Each call to intern first scans that field's eight most recent texts. If none matches, it falls
 * back to a hash map over every stored text and then records the result in the field's ring of
 * recent slots. Indexes stay valid until clear().
 */
#include "core/TextPool.h"

TextPool::TextPool(int fieldCount)
    : m_recent(static_cast<size_t>(fieldCount * RecentCount)), m_recentNext(static_cast<size_t>(fieldCount), 0) {}

void TextPool::clear() {
    // Index 0 has to stay the empty text, because intern returns 0 for empty input.
    m_texts.assign(1, QString());
    m_index.clear();
    for (Recent& r : m_recent)
        r = Recent();
    for (int& next : m_recentNext)
        next = 0;
}

size_t TextPool::TextHash::operator()(const QString& text) const noexcept {
    std::uint64_t h = 1469598103934665603ull;
    for (const QChar c : text) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return static_cast<size_t>(h);
}

std::uint32_t TextPool::intern(int field, const QString& text) {
    if (text.isEmpty())
        return 0;
    // field must lie in 0…fieldCount−1; each field owns RecentCount consecutive slots.
    Recent* recent = &m_recent[static_cast<size_t>(field * RecentCount)];
    for (int i = 0; i < RecentCount; ++i)
        if (recent[i].index != 0 && recent[i].text == text)
            return recent[i].index;
    std::uint32_t index;
    const auto it = m_index.find(text);
    if (it != m_index.end()) {
        index = it->second;
    } else {
        index = static_cast<std::uint32_t>(m_texts.size());
        m_texts.push_back(text);
        m_index.emplace(text, index);
    }
    int& next = m_recentNext[static_cast<size_t>(field)];
    Recent& slot = recent[next];
    // The ring overwrites its oldest slot: a field's ninth new text replaces its first.
    next = (next + 1) % RecentCount;
    slot.text = m_texts[index];
    slot.index = index;
    return index;
}
