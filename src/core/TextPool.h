#pragma once

#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Keeps each distinct text once and hands out small indexes for it, for tables of many rows
// whose columns repeat a handful of values (class, name, module, range, date). Index 0 is the
// empty text. Texts are looked up per column ("field"): the last few texts of each field are
// compared first, which is cheaper than hashing every text.
class TextPool {
public:
    explicit TextPool(int fieldCount);

    std::uint32_t intern(int field, const QString& text);
    const QString& text(std::uint32_t index) const { return m_texts[index]; }
    std::uint32_t size() const { return static_cast<std::uint32_t>(m_texts.size()); }
    void clear();

private:
    static constexpr int RecentCount = 8;
    struct Recent {
        QString text;
        std::uint32_t index = 0;
    };
    // Short texts hash well with FNV-1a, which costs a fraction of the library's seeded hash.
    struct TextHash {
        size_t operator()(const QString& text) const noexcept;
    };

    std::vector<QString> m_texts{QString()};
    std::unordered_map<QString, std::uint32_t, TextHash> m_index;
    std::vector<Recent> m_recent; // RecentCount per field
    std::vector<int> m_recentNext;
};
