// Every caption of the windows is drawn with real glyphs: a missing CJK face would draw empty
// boxes that still look like ink.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>

#include "test_registry.h"
#include "window_fixture.h"

namespace {

// True when `font` (with its fallbacks) draws `character` with a real glyph, not glyph 0.
bool has_glyph(const QString& character, const QFont& font) {
    QTextLayout layout(character, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty()) return false;
    for (const QGlyphRun& run : runs) {
        for (quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0) return false;
        }
    }
    return true;
}

// The characters of `text` that `font` has no glyph for.
QString missing_glyphs(const QString& text, const QFont& font) {
    QString missing;
    for (const QChar c : text) {
        if (!c.isSpace() && !has_glyph(QString(c), font)) missing += c;
    }
    return missing;
}

// Every caption a person reads in `window`, with the font it is drawn in.
QList<std::pair<QString, QFont>> captions(QWidget& window) {
    QList<std::pair<QString, QFont>> all;
    for (auto* w : window.findChildren<QLabel*>()) all.append({w->text(), w->font()});
    for (auto* w : window.findChildren<QAbstractButton*>()) all.append({w->text(), w->font()});
    for (auto* w : window.findChildren<QGroupBox*>()) all.append({w->title(), w->font()});
    for (auto* w : window.findChildren<QComboBox*>()) {
        for (int i = 0; i < w->count(); ++i) all.append({w->itemText(i), w->font()});
    }
    for (auto* w : window.findChildren<QTabWidget*>()) {
        for (int i = 0; i < w->count(); ++i) all.append({w->tabText(i), w->font()});
    }
    for (auto* m : window.findChildren<QMenu*>()) {
        all.append({m->title(), m->font()});
        for (QAction* a : m->actions()) all.append({a->text(), m->font()});
    }
    all.append({window.windowTitle(), window.font()});
    return all;
}

}  // namespace

class CaptionsTest : public QObject {
    Q_OBJECT
   private slots:
    void every_caption_has_its_glyphs();
};

void CaptionsTest::every_caption_has_its_glyphs() {
    WindowFixture w;
    // The check itself sees a character no face has (a private-use code point).
    QVERIFY(!has_glyph(QString(QChar(0xE000)), w.form().font()));
    int chinese = 0;
    for (QWidget* window :
         {static_cast<QWidget*>(&w.form()), static_cast<QWidget*>(&w.result_window()),
          static_cast<QWidget*>(&w.about_box())}) {
        for (const auto& [text, font] : captions(*window)) {
            const QString missing = missing_glyphs(text, font);
            QVERIFY2(missing.isEmpty(),
                     qPrintable(QStringLiteral("“%1” lacks %2").arg(text, missing)));
            chinese += text.contains(QChar(0x622A));  // 截
        }
    }
    QVERIFY(chinese > 3);  // the check saw Chinese captions
}

REGISTER_UI_TEST(CaptionsTest);
#include "tst_captions.moc"
