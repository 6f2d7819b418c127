/*
 * Shows the unit of a form field as grey text inside the right end of its line edit. shown_unit
 * finds the field by its control name and decides whether it has a unit worth showing.
 * show_unit_inside checks the box's maximum width, adds a label as a child of the box and reserves
 * a right text margin for it. It then attaches a UnitPlacer, which moves the label each time the
 * box is resized or shown. The placer has the edit as its parent, so it lives exactly as long as
 * the box.
 */
#include "ui/unit_suffix.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "model/form_inputs.h"
#include "names/field_controls.h"

namespace zelqor {

namespace {

constexpr int kGap = 4;  // pixels between the unit and the box's right edge, and before it

// Keeps the unit at the right end of its box whenever the box changes size.
class UnitPlacer : public QObject {
   public:
    // The edit becomes the placer's parent, so the placer is deleted with the box; the first
    // place() runs at once in case the box already has its size.
    UnitPlacer(QLineEdit& edit, QLabel& unit) : QObject(&edit), edit_(edit), unit_(unit) {
        edit.installEventFilter(this);
        place();
    }

   protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &edit_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            place();
        // Returning false lets the box still handle its own resize and show events after the label
        // has been moved.
        return false;
    }

   private:
    void place() {
        const int width = unit_.sizeHint().width();
        // The label takes the box's full height, and its right edge sits kGap in from the box's
        // right edge: a box 100 wide with a unit 20 wide puts the label at x = 76.
        unit_.setGeometry(edit_.width() - width - kGap, 0, width, edit_.height());
    }

    QLineEdit& edit_;
    QLabel& unit_;
};

}  // namespace

QString shown_unit(const QString& control) {
    const std::string name = control.toStdString();
    for (const FormField& f : form_fields()) {
        // The first field whose control name matches decides; a control that no field names gets
        // an empty unit.
        if (control_name(f.field) != name) continue;
        if (f.unit.empty() || f.unit == "count" || f.unit == "strain" || f.unit == "column")
            return {};
        if (f.label.find("(" + f.unit + ")") != std::string::npos) return {};
        return QString::fromStdString(f.unit);
    }
    return {};
}

bool show_unit_inside(QLineEdit& edit, const QString& unit) {
    if (unit.isEmpty()) return false;
    const QFontMetrics metrics(edit.font());
    const int unit_width = metrics.horizontalAdvance(unit);
    // Uses the box's maximum width rather than its current width, so the answer does not depend on
    // the present layout: a maximum of 120 with a unit 20 wide leaves 120 − 20 − 12 − 6 = 82
    // pixels, compared with the width of five zeros.
    const int text_room = edit.maximumWidth() - unit_width - 3 * kGap - 6;  // frame and margins
    if (text_room < metrics.horizontalAdvance(QStringLiteral("00000"))) return false;
    auto* label = new QLabel(unit, &edit);
    label->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);  // a click still places the cursor
    // The right margin is the unit's width plus one gap on each side of it, so typed text stops
    // before the label that the placer draws kGap in from the edge.
    edit.setTextMargins(0, 0, unit_width + 2 * kGap, 0);
    new UnitPlacer(edit, *label);
    return true;
}

}  // namespace zelqor
