#pragma once
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "input/column_input.h"
#include "input/limit_strains.h"
#include "materials/material_zones.h"
#include "model/form_inputs.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zelqor {

class ColourSwatch;
class ImageBox;

// The page "混凝土本构" or "钢材本构": a column for each material zone of its family with the
// colour swatch of its fibers (Shape1 … Shape5), its law selector, grade and basis, the boxes of
// the parameters its law reads and its OpenSees number, the values its law derives (the labels of
// derived_label_name) and its law's picture (Image6 … Image10), and the button that draws the
// pictures again (Button10, Button11). The concrete page has each concrete zone's hoop calculation
// (HoopDialog) beside its f'l box and, beside its button, the searches' limit strains against
// the laws' ultimate strains (the labels of law_ends_label_name and limit_warning_label_name).
// The page fills its own boxes when a law or a grade is chosen; the texts are the window's:
// `inputs` gives them, and `handle` runs a handler inside the window's error boundary. The
// colours are the window's too: it connects the swatches, and asks the page to draw.
class LawPage : public QWidget {
    Q_OBJECT
   public:
    using Handle = std::function<void(const std::function<void()>&)>;
    LawPage(MaterialFamily family, Handle handle, std::function<FormInputs()> inputs,
            QWidget* parent = nullptr);

    MaterialFamily family() const { return family_; }
    // The swatch and the law picture of `zone`, one of the page's zones.
    ColourSwatch* swatch(const MaterialZone& zone) const;
    ImageBox* picture(const MaterialZone& zone) const;

    // Draws every zone's law picture from `in`; a refused text throws before any picture is
    // drawn, so every picture stays as it was.
    void draw_laws(const FormInputs& in);
    // As the texts are typed: every picture on show drawn again from `in`, or marked out of date
    // while a text of its zone is refused.
    void follow_laws(const FormInputs& in);
    // The values each zone's law derives from `in`, under its boxes.
    void show_derived_values(const ColumnInput& in);
    // On the concrete page: a search's limit strain (`lead`) against the laws' ends, and its
    // warnings.
    void show_limit_strain_notes(Search search, const LimitStrainCheck& check, const QString& lead);

   signals:
    void redraw_asked();

   private:
    // A zone's column: its group of controls, then its picture.
    struct Column {
        const MaterialZone* zone = nullptr;
        ColourSwatch* swatch = nullptr;
        ImageBox* picture = nullptr;
        QLabel* derived = nullptr;
    };
    QLayout* build_column(Column& column, const char* swatch_name, QColor colour);
    // Puts texts a choice gives into the page's boxes.
    void fill_boxes(const std::vector<std::pair<Field, std::string>>& texts);
    void choose_law(const MaterialZone& zone, int index);
    void choose_grade(const MaterialZone& zone, QComboBox* selector);
    void open_hoops(const MaterialZone& zone);
    const Column& column_of(const MaterialZone& zone) const;

    MaterialFamily family_;
    Handle handle_;
    std::function<FormInputs()> inputs_;
    std::vector<Column> columns_;
    std::map<Field, QLineEdit*> boxes_;
    // The concrete page's notes of each search: the laws' ends and the warnings.
    std::map<Search, std::pair<QLabel*, QLabel*>> notes_;
};

}  // namespace zelqor
