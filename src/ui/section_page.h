#pragma once
#include <QWidget>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "model/section_colours.h"
#include "model/section_kinds.h"
#include "model/section_model.h"

class QComboBox;
class QLineEdit;

namespace zelqor {

class ImageBox;
class LogoPicture;

// The page "截面输入": the section type (ComboBox1) and the panel of the boxes its kind reads
// (the input fields of the groups GroupBox1, GroupBox11 and GroupBox10, and CheckBox1), the
// button that builds the section (Button1), its statistics (Edit36, Edit31, Edit37, Edit38,
// Edit39, Edit40), the logo that opens the about box (Image11) and the section picture (Image1).
// The section belongs to the window's column: the page shows what the window hands it and asks
// for the work by its signals.
class SectionPage : public QWidget {
    Q_OBJECT
   public:
    explicit SectionPage(QWidget* parent = nullptr);

    // The item of the section type selector.
    int type_index() const;
    void set_type_index(int index);
    ImageBox* picture() const { return picture_; }

    // Relabels the panel for `kind`: its boxes' labels, and which boxes and groups it shows.
    void relabel(const SectionKind& kind);
    // Draws `section` in the picture with `colours`.
    void show_section(std::shared_ptr<const SectionModel> section, const SectionColours& colours);
    // The statistics' texts, in the order of stats_texts.
    void show_statistics(const std::array<std::string, 6>& texts);
    // Greys the picture and the statistics while the section no longer matches the window.
    void show_outdated(bool outdated);

   signals:
    void section_type_chosen();
    void input_section_asked();
    void about_box_asked();

   private:
    // A control of the panel the section-kind table names.
    template <class T>
    T* panel_control(const QString& name) const {
        T* control = findChild<T*>(name);
        if (!control)
            throw std::logic_error("the section page has no control " + name.toStdString());
        return control;
    }

    QComboBox* type_ = nullptr;
    std::array<QLineEdit*, 6> statistics_{};
    ImageBox* picture_ = nullptr;
};

}  // namespace zelqor
