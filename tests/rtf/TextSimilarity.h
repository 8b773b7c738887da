#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <bit>
#include <cstdint>
#include <unordered_map>
#include <vector>

// How alike two readers' plain texts of one document are, ignoring what readers lay out
// differently: white space of any kind and amount (table cells as tabs or lines, indents) and
// the labels of list items, which some readers write into the text and others draw.

// The text with list labels at line starts removed and every run of white space made one space.
inline QString NormalisedText(const QString& text) {
    static const QRegularExpression label(QStringLiteral(
        "^(?:[\\x{2022}\\x{25E6}\\x{25AA}\\x{25AB}\\x{25A0}\\x{25A1}\\x{25CF}\\x{25CB}\\x{25C6}"
        "\\x{27A2}\\x{2713}\\x{2714}\\x{00B7}\\x{00A7}o*\\-\\x{2013}\\x{2014}\\x{F000}-\\x{F0FF}]"
        "|\\(?(?:\\d{1,3}|[a-zA-Z]|[ivxlcdmIVXLCDM]{1,7})[.)])(?=\\s)"));
    static const QRegularExpression lineBreak(QStringLiteral("[\\n\\r\\x{2028}\\x{2029}]"));
    QStringList lines = QString(text).remove(QChar(0xFEFF)).split(lineBreak);
    for (QString& line : lines)
        line = line.simplified().remove(label).simplified();
    lines.removeAll(QString());
    return lines.join(u' ');
}

// Length of the longest common subsequence of two strings of UTF-16 units, bit-parallel: one
// pass over b that updates |a|/64 words per unit, so texts of tens of thousands of characters
// compare in milliseconds.
inline qsizetype CommonSubsequenceLength(QStringView a, QStringView b) {
    const std::size_t words = (static_cast<std::size_t>(a.size()) + 63) / 64;
    std::unordered_map<char16_t, std::vector<std::uint64_t>> matches; // where a has each unit
    for (qsizetype i = 0; i < a.size(); ++i) {
        std::vector<std::uint64_t>& mask = matches[a[i].unicode()];
        mask.resize(words);
        mask[static_cast<std::size_t>(i) / 64] |= std::uint64_t{1} << (i % 64);
    }
    // A zero bit in v marks a position of a that ends a longer common subsequence.
    std::vector<std::uint64_t> v(words, ~std::uint64_t{0});
    for (const QChar c : b) {
        const auto found = matches.find(c.unicode());
        if (found == matches.end())
            continue;
        const std::vector<std::uint64_t>& mask = found->second;
        std::uint64_t carry = 0;
        for (std::size_t w = 0; w < words; ++w) {
            const std::uint64_t u = v[w] & mask[w];
            const std::uint64_t partial = v[w] + u;
            const std::uint64_t sum = partial + carry;
            carry = (partial < v[w] || sum < partial) ? 1 : 0;
            v[w] = sum | (v[w] - u);
        }
    }
    qsizetype ones = 0;
    for (std::size_t w = 0; w < words; ++w) {
        std::uint64_t bits = v[w];
        const qsizetype used = std::min<qsizetype>(64, a.size() - static_cast<qsizetype>(w) * 64);
        if (used < 64)
            bits &= (std::uint64_t{1} << used) - 1;
        ones += std::popcount(bits);
    }
    return a.size() - ones;
}

// 2 * common / (|a| + |b|) over the normalised texts: 1 for equal texts, 0 for texts that
// share no character.
inline double TextSimilarity(const QString& a, const QString& b) {
    const QString x = NormalisedText(a);
    const QString y = NormalisedText(b);
    if (x.isEmpty() && y.isEmpty())
        return 1.0;
    return 2.0 * static_cast<double>(CommonSubsequenceLength(x, y)) /
           static_cast<double>(x.size() + y.size());
}
