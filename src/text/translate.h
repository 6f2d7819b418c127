#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text of a static table for translation where it is written; the code that shows it
// passes it through tr_text with the same context. Expands to the text itself.
#define ZTR_NOOP(context, source) source

namespace zelqor::text {

// The program's texts are written in Chinese. tr_text gives a text in the language in use: the
// installed translator's text for (context, source), or the source itself when no translator is
// installed or it has none. The context is the folder the text belongs to ("model", "input",
// "plots", ...); both arguments are string literals, so the translation tools find them.
std::string tr_text(const char* context, const char* source);

// The pattern with %1 ... %9 replaced by the arguments, in one pass: a "%2" inside an argument
// stays as it is. A '%' not followed by the number of an argument is kept.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args);

// Installed once, before any thread starts; nullptr goes back to the texts as written.
using Translator = std::string (*)(const char* context, const char* source);
void set_translator(Translator translator);

// True while a translator is installed (the language is not the one the texts are written in).
bool translating();

}  // namespace zelqor::text
