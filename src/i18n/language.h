#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace zelqor {

// The languages of the program's texts: Chinese as written in the sources, English from the
// translation built into the program (translations/zelqor_en_*.ts).
enum class Language { Chinese, English };

// "zh" (also "zh_CN", "中文") or "en" (also "English"), as typed after --lang or kept in the
// settings; nothing for any other text.
std::optional<Language> language_from_code(std::string_view code);
const char* language_code(Language language);

// Puts the language in use for the core's texts and, when a Qt application exists, for the
// texts Qt translates (tr()). Call it before any thread starts. False when the translation
// cannot be loaded (the language in use is then unchanged).
bool use_language(Language language);
Language language_in_use();

// A text in `language`, whatever the language in use (a question put in the language a person
// has just chosen); the source itself when the translation has none.
std::string text_in(Language language, const char* context, const char* source);

// Puts a language in use for a scope and the previous one back at its end (a command of the
// command-line tool run in-process).
class LanguageScope {
   public:
    explicit LanguageScope(Language language) : previous_(language_in_use()) {
        use_language(language);
    }
    ~LanguageScope() { use_language(previous_); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

   private:
    Language previous_;
};

}  // namespace zelqor
