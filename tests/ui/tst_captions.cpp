// Every caption of the windows is drawn with real glyphs: a missing CJK face would draw empty
// boxes that still look like ink. Every named control is in the control glossary.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>
#include <set>

#include "model/form_inputs.h"
#include "names/control_glossary.h"
#include "names/field_controls.h"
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
    void every_named_control_is_in_the_glossary();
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

void CaptionsTest::every_named_control_is_in_the_glossary() {
    std::set<std::string> glossary;
    for (const zelqor::FormField& f : zelqor::form_fields())
        glossary.insert("Form1." + control_name(f.field));
    for (const zelqor::WindowControl& c : zelqor::window_controls()) {
        glossary.insert(c.window + "." + c.control);
    }
    WindowFixture w;
    // A system name: letters then a number (Edit33, TabSheet2, N13, OPENSEES1).
    const QRegularExpression system_name(QStringLiteral("^[A-Za-z]+[0-9]+$"));
    int seen = 0;
    QStringList missing;
    for (QWidget* window :
         {static_cast<QWidget*>(&w.form()), static_cast<QWidget*>(&w.result_window()),
          static_cast<QWidget*>(&w.about_box())}) {
        for (QObject* child : window->findChildren<QObject*>()) {
            const QString name = child->objectName();
            if (!system_name.match(name).hasMatch()) continue;
            ++seen;
            const std::string key = window->objectName().toStdString() + "." + name.toStdString();
            if (!glossary.count(key)) missing.append(QString::fromStdString(key));
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the glossary: ") +
                                           missing.join(QStringLiteral(", "))));
    QVERIFY(seen > 100);
}

REGISTER_UI_TEST(CaptionsTest);
#include "tst_captions.moc"
