// Val: the number a text begins with, as the label code reads sizes, spans, flags and colours;
// SplitLines: the lines of a file's text, as every reader of files counts them.
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(TextVal, ReadsTheNumberATextBeginsWith) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"2", 2},
        {"48", 48},
        {"007", 7},
        {"  10", 10},
        {"\t3", 3},
        {"12abc", 12},
        {"12 ", 12},
        {"12e", 12},
        {"12.5", 12.5},
        {"7.4", 7.4},
        {"1e3", 1000},
        {"2E-1", 0.2},
        {"+5", 5},
        {"-3", -3},
        {"-2.5x", -2.5},
        {"123456789012345", 123456789012345.0},
        {"1234567890123456789", 1234567890123456789.0},
        {"&h10", 16},
        {"&H00FCEE21", 0xFCEE21},
        {"&o17", 15},
        {"&b101", 5},
        {"", 0},
        {"abc", 0},
        {".", 0},
        {"-", 0},
        {".5", 0.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(platform::Val(QString::fromLatin1(c.text)), c.value) << c.text;
    // Digits of other scripts end the number.
    EXPECT_DOUBLE_EQ(platform::Val(QStringLiteral("12\u0663")), 12);
}

TEST(TextSplitLines, SplitsAtLfCrlfAndALoneCr) {
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"\n", {""}},
        {"a\r", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\n\rb", {"a", "", "b"}},   // LF then CR: two line ends
        {"a\r\r\nb", {"a", "", "b"}}, // a lone CR, then CRLF
        {"\r\n\r\n", {"", ""}},
        {"a\n\nb\r\rc", {"a", "", "b", "", "c"}},
        {"a\r\n", {"a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::SplitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(TextSplitLines, KeepsEveryLineOfALongTextWithMixedEnds) {
    QString text;
    QStringList expected;
    const char* ends[] = {"\n", "\r\n", "\r"};
    for (int i = 0; i < 3000; ++i) {
        expected << QString::number(i) + QString(i % 50, u',');
        text += expected.back() + QLatin1String(ends[(i * 7) % 3]);
    }
    EXPECT_EQ(platform::SplitLines(text), expected);
}

} // namespace
