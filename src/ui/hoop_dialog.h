#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <map>

#include "materials/hoop_confinement.h"
#include "materials/material_zones.h"
#include "model/form_inputs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelqor {

// The button beside a concrete zone's f'l box that opens the hoop calculation
// (EdgeConcreteHoopsButton, CoreConcrete1HoopsButton, CoreConcrete2HoopsButton).
QString hoop_button_name(const MaterialZone& zone);

// The window "由箍筋计算 f'l" (Form6): Mander's effective confining stress of a concrete zone
// from its hoops (materials/hoop_confinement.h). Its boxes: the form of the hoops (ComboBox1),
// the core, the longitudinal bars and the hoops (Edit1 … Edit11 in the order of HoopField); the
// core and bars can be taken from the section (Button1). The intermediate values and f'l show
// as the texts are typed (Label1), or the refusal of a text; "填入" (Button2) puts f'l into the
// zone's box and closes, "取消" (Button3) closes. The texts stay for the next opening.
class HoopDialog : public QDialog {
    Q_OBJECT
   public:
    // `inputs` gives the window's texts: the section for Button1, the zone's fc that f'l is
    // set against.
    HoopDialog(std::function<FormInputs()> inputs, QWidget* parent);

    // Shows the dialog for `zone` (named in its title); `fill` takes the f'l text when the
    // person accepts. The first time, the core and bars are taken from the section when it has
    // them.
    void show_for(const MaterialZone& zone, std::function<void(const QString&)> fill);

   private:
    void hoop_form_chosen();       // the hoop arrangement chosen
    void take_from_section();      // 从截面读取
    void fill_confining_stress();  // fills f'l into the zone and closes
    HoopTexts texts() const;
    void show_texts(const HoopTexts& t);
    // Works f'l out from the boxes and shows it with its intermediate values, or the refusal.
    void recompute();
    QString values_text(const HoopConfinement& c) const;

    std::function<FormInputs()> inputs_;
    std::function<void(const QString&)> fill_;
    const MaterialZone* zone_ = nullptr;
    bool shown_before_ = false;
    QComboBox* form_ = nullptr;
    std::map<HoopField, QLabel*> labels_;
    std::map<HoopField, QLineEdit*> edits_;
    QLabel* values_ = nullptr;
    QPushButton* fill_button_ = nullptr;
    QString fl_text_;
};

}  // namespace zelqor
