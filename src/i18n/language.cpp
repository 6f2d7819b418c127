#include "i18n/language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <string>

#include "text/translate.h"

namespace zelqor {

namespace {

Language in_use = Language::Chinese;

// The English translation, loaded at its first use; false when it cannot be.
QTranslator& english() {
    static QTranslator translator;
    return translator;
}

bool english_loaded() {
    return !english().isEmpty() || english().load(QStringLiteral(":/i18n/zelqor_en.qm"));
}

std::string english_text(const char* context, const char* source) {
    const QString text = english().translate(context, source);
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

}  // namespace

std::optional<Language> language_from_code(std::string_view code) {
    if (code == "zh" || code == "zh_CN" || code == "中文") return Language::Chinese;
    if (code == "en" || code == "English") return Language::English;
    return std::nullopt;
}

const char* language_code(Language language) { return language == Language::English ? "en" : "zh"; }

bool use_language(Language language) {
    if (language == Language::English) {
        if (english().isEmpty() && !english().load(QStringLiteral(":/i18n/zelqor_en.qm")))
            return false;
        text::set_translator(&english_text);
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::installTranslator(&english());
    } else {
        text::set_translator(nullptr);
        if (QCoreApplication::instance() != nullptr) QCoreApplication::removeTranslator(&english());
    }
    in_use = language;
    return true;
}

Language language_in_use() { return in_use; }

std::string text_in(Language language, const char* context, const char* source) {
    if (language == Language::English && english_loaded()) return english_text(context, source);
    return source;
}

}  // namespace zelqor
