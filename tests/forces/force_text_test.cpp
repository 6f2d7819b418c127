#include "forces/force_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zelqor {
namespace {

TEST(DecodeForceText, ByteOrderMarkSelectsTheEncoding) {
    // "P,力" in each encoding, with its mark.
    struct Case {
        std::string bytes;
        TextEncoding encoding;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBFP,\xE5\x8A\x9B", TextEncoding::Utf8Bom},
        {std::string("\xFF\xFEP\0,\0\x9B\x52", 8), TextEncoding::Utf16LE},
        {std::string("\xFE\xFF\0P\0,\x52\x9B", 8), TextEncoding::Utf16BE},
        {"P,\xE5\x8A\x9B", TextEncoding::Utf8},
        {"P,\xC1\xA6", TextEncoding::Gb18030},  // 力 in GB18030 is not valid UTF-8
    };
    for (const Case& c : cases) {
        const DecodedText d = decode_force_text(c.bytes);
        EXPECT_EQ(d.text, "P,\xE5\x8A\x9B");
        EXPECT_EQ(d.encoding, c.encoding);
    }
}

TEST(DecodeForceText, Gb18030TwoAndFourByteCharactersBetweenAsciiText) {
    // 丂 (trail byte '@'), U+1F600 (four bytes, digits among them), 力, each next to ASCII.
    EXPECT_EQ(decode_force_text("a,\x81\x40\x94\x39\xFC\x36"
                                "1,\xC1\xA6\r\n\xC1\xA6")
                  .text,
              "a,\xE4\xB8\x82\xF0\x9F\x98\x80"
              "1,\xE5\x8A\x9B\r\n\xE5\x8A\x9B");
}

TEST(DecodeForceText, Utf16SurrogatePairsAndBrokenUnits) {
    // U+1F600 as a surrogate pair, then a lone high surrogate, then an odd trailing byte.
    const std::string le(
        "\xFF\xFE"
        "\x3D\xD8\x00\xDE"
        "\x3D\xD8"
        "A\0"
        "x",
        11);
    EXPECT_EQ(decode_force_text(le).text,
              "\xF0\x9F\x98\x80"
              "\xEF\xBF\xBD"
              "A"
              "\xEF\xBF\xBD");
}

TEST(DecodeForceText, BytesInvalidInTheirEncodingBecomeReplacementCharacters) {
    // A UTF-8 mark followed by a stray continuation byte and an overlong form.
    EXPECT_EQ(decode_force_text("\xEF\xBB\xBF"
                                "a\x80"
                                "b\xC0\xAF")
                  .text,
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD");
    // Not UTF-8, so GB18030: 0xFF is no GB18030 byte, and a lead byte cut off by the end.
    EXPECT_EQ(decode_force_text("\xC1\xA6\xFF"
                                "1\xC1")
                  .text,
              "\xE5\x8A\x9B\xEF\xBF\xBD"
              "1\xEF\xBF\xBD");
}

TEST(IsValidUtf8, RefusesSurrogatesOverlongFormsAndCutSequences) {
    EXPECT_TRUE(is_valid_utf8("plain ascii text, longer than eight bytes"));
    EXPECT_TRUE(is_valid_utf8("\xE5\x8A\x9B\xF4\x8F\xBF\xBF"));  // 力, U+10FFFF
    EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80"));                 // a surrogate
    EXPECT_FALSE(is_valid_utf8("\xE0\x80\xAF"));                 // overlong
    EXPECT_FALSE(is_valid_utf8("\xF4\x90\x80\x80"));             // past U+10FFFF
    EXPECT_FALSE(is_valid_utf8("abcdefgh\xE5\x8A"));             // cut at the end
}

}  // namespace
}  // namespace zelqor
