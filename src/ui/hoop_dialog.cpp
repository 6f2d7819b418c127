#include "ui/hoop_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "input/hoop_section.h"
#include "materials/law_params.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/translate.h"
#include "ui/note_styles.h"
#include "ui/ui_controls.h"

namespace zelqor {

namespace {

QString number(double value) { return QString::fromStdString(format_significant(value, 4)); }

// The boxes in the order of HoopField, their object names Edit1 … Edit11.
const HoopField kFields[] = {HoopField::CoreX,        HoopField::CoreY,        HoopField::BarsX,
                             HoopField::BarsY,        HoopField::BarDiameter,  HoopField::BarsArea,
                             HoopField::HoopDiameter, HoopField::Spacing,      HoopField::LegsX,
                             HoopField::LegsY,        HoopField::YieldStrength};

// Texts to start from: hoops of 10 at 100, four legs each way, HRB400.
HoopTexts starting_texts() {
    HoopTexts t;
    const std::pair<HoopField, const char*> texts[] = {
        {HoopField::CoreX, "500"},        {HoopField::CoreY, "500"},
        {HoopField::BarsX, "4"},          {HoopField::BarsY, "4"},
        {HoopField::BarDiameter, "25"},   {HoopField::BarsArea, "5890"},
        {HoopField::HoopDiameter, "10"},  {HoopField::Spacing, "100"},
        {HoopField::LegsX, "4"},          {HoopField::LegsY, "4"},
        {HoopField::YieldStrength, "400"}};
    for (const auto& [field, text] : texts) t.text(field) = std::string(text);
    return t;
}

}  // namespace

QString hoop_button_name(const MaterialZone& zone) {
    // The concrete zones in the order of the zone table.
    static const char* const names[] = {"EdgeConcreteHoopsButton", "CoreConcrete1HoopsButton",
                                        "CoreConcrete2HoopsButton"};
    const size_t index = zone_index(zone);
    if (index >= std::size(names)) throw std::logic_error("no hoop calculation for a steel zone");
    return QString::fromLatin1(names[index]);
}

HoopDialog::HoopDialog(std::function<FormInputs()> inputs, QWidget* parent)
    : QDialog(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("Form6"));
    setWindowModality(Qt::WindowModal);
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    grid->addWidget(make_label(this, QCoreApplication::translate("HoopDialog", "箍筋形式")), 0, 0);
    form_ = new QComboBox(this);
    form_->setObjectName(QStringLiteral("ComboBox1"));
    form_->addItems({QCoreApplication::translate("HoopDialog", "矩形箍筋（含拉筋）"),
                     QCoreApplication::translate("HoopDialog", "圆形箍筋"),
                     QCoreApplication::translate("HoopDialog", "螺旋箍筋")});
    grid->addWidget(form_, 0, 1);
    int row = 1;
    for (HoopField field : kFields) {
        QLabel* label = make_label(this, QString());
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(row));
        edit->setMaximumWidth(110);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        labels_[field] = label;
        edits_[field] = edit;
        connect(edit, &QLineEdit::textChanged, this, &HoopDialog::recompute);
        ++row;
    }
    grid->setColumnStretch(0, 1);
    outer->addLayout(grid);
    auto* from_section =
        make_button(this, QStringLiteral("Button1"),
                    QCoreApplication::translate("HoopDialog", "从截面取核心尺寸和纵筋"));
    outer->addWidget(from_section, 0, Qt::AlignLeft);
    values_ = make_label(this, QString(), QStringLiteral("Label1"));
    values_->setWordWrap(true);
    values_->setMinimumWidth(480);
    values_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    outer->addWidget(values_);
    auto* buttons = new QDialogButtonBox(this);
    fill_button_ = buttons->addButton(QCoreApplication::translate("HoopDialog", "填入 f'l"),
                                      QDialogButtonBox::AcceptRole);
    fill_button_->setObjectName(QStringLiteral("Button2"));
    QPushButton* cancel = buttons->addButton(QCoreApplication::translate("HoopDialog", "取消"),
                                             QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Button3"));
    outer->addWidget(buttons);
    connect(form_, &QComboBox::currentIndexChanged, this, &HoopDialog::hoop_form_chosen);
    connect(from_section, &QPushButton::clicked, this, &HoopDialog::take_from_section);
    connect(fill_button_, &QPushButton::clicked, this, &HoopDialog::fill_confining_stress);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    show_texts(starting_texts());
}

void HoopDialog::show_for(const MaterialZone& zone, std::function<void(const QString&)> fill) {
    zone_ = &zone;
    fill_ = std::move(fill);
    setWindowTitle(QCoreApplication::translate("HoopDialog", "由箍筋计算 f'l：%1")
                       .arg(QString::fromStdString(text::tr_text("materials", zone.caption))));
    if (!shown_before_) {
        shown_before_ = true;
        try {
            show_texts(hoop_texts_from_section(inputs_(), texts()));
        } catch (const InputError&) {
            // A section without hoops (a tube) or with a refused text: the person types the core.
        }
    }
    recompute();
    open();
}

HoopTexts HoopDialog::texts() const {
    HoopTexts t;
    t.form = static_cast<HoopForm>(form_->currentIndex());
    for (const auto& [field, edit] : edits_) t.text(field) = edit->text().toStdString();
    return t;
}

void HoopDialog::show_texts(const HoopTexts& t) {
    form_->setCurrentIndex(static_cast<int>(t.form));
    for (const auto& [field, edit] : edits_) {
        const QSignalBlocker quiet(edit);
        edit->setText(QString::fromStdString(t.text(field)));
    }
    hoop_form_chosen();
}

void HoopDialog::hoop_form_chosen() {
    const HoopForm form = static_cast<HoopForm>(form_->currentIndex());
    const std::vector<HoopField> read = hoop_fields(form);
    for (const auto& [field, edit] : edits_) {
        const bool shown = std::find(read.begin(), read.end(), field) != read.end();
        labels_[field]->setText(QString::fromStdString(hoop_field_label(field, form)));
        labels_[field]->setVisible(shown);
        edit->setVisible(shown);
    }
    edits_[HoopField::LegsX]->setToolTip(QCoreApplication::translate(
        "HoopDialog",
        "沿X方向的箍筋肢数（含外圈箍筋的两肢和拉筋），在平行于Y的剖切处数得：ρx = nx·Ab/(s·dc)"));
    edits_[HoopField::LegsY]->setToolTip(QCoreApplication::translate(
        "HoopDialog",
        "沿Y方向的箍筋肢数（含外圈箍筋的两肢和拉筋），在平行于X的剖切处数得：ρy = ny·Ab/(s·bc)"));
    edits_[HoopField::BarsX]->setToolTip(QCoreApplication::translate(
        "HoopDialog", "平行于X的一边上的纵筋根数，两端角筋计入；每根纵筋都由箍筋角部或拉筋约束"));
    recompute();
}

void HoopDialog::take_from_section() {
    try {
        show_texts(hoop_texts_from_section(inputs_(), texts()));
    } catch (const InputError& e) {
        values_->setStyleSheet(QString::fromLatin1(kRefusalStyle));
        values_->setText(QString::fromUtf8(e.what()));
    }
}

void HoopDialog::fill_confining_stress() {
    if (fl_text_.isEmpty()) return;
    if (fill_) fill_(fl_text_);
    accept();
}

QString HoopDialog::values_text(const HoopConfinement& c) const {
    QStringList lines;
    const HoopForm form = static_cast<HoopForm>(form_->currentIndex());
    if (form == HoopForm::Rectangular) {
        lines << QCoreApplication::translate("HoopDialog",
                                             "s' = s − dh = %1 mm；w'x = %2 mm，w'y = %3 mm")
                     .arg(number(c.clear_spacing), number(c.bars_clear_x), number(c.bars_clear_y));
        lines << QCoreApplication::translate("HoopDialog", "Σw'²/(6·bc·dc) = %1；ρcc = %2；ke = %3")
                     .arg(number(c.arching), number(c.rho_cc), number(c.ke));
        lines << QCoreApplication::translate("HoopDialog", "ρx = %1，ρy = %2")
                     .arg(number(c.rho_x), number(c.rho_y));
        lines << QCoreApplication::translate("HoopDialog",
                                             "f'lx = ke·ρx·fyh = %1 MPa，f'ly = ke·ρy·fyh = %2 MPa")
                     .arg(number(c.flx), number(c.fly));
        lines
            << QCoreApplication::translate(
                   "HoopDialog",
                   "f'l = %1 MPa：取 f'lx、f'ly 中的较小值。本构按等侧向约束计算 f'cc；Mander 图表中两向约束不等时的强度不低于按较小值的等约束强度，取较小值不会高估。")
                   .arg(number(c.fl));
    } else {
        lines << QCoreApplication::translate("HoopDialog",
                                             "s' = s − dh = %1 mm；ρcc = %2；ke = %3；ρs = %4")
                     .arg(number(c.clear_spacing), number(c.rho_cc), number(c.ke), number(c.rho_x));
        lines << QCoreApplication::translate("HoopDialog", "f'l = ½·ke·ρs·fyh = %1 MPa")
                     .arg(number(c.fl));
    }
    return lines.join(QLatin1Char('\n'));
}

void HoopDialog::recompute() {
    fl_text_.clear();
    QString warning;
    try {
        const HoopConfinement c = hoop_confinement(texts());
        fl_text_ = QString::fromStdString(confining_stress_text(c));
        QString text = values_text(c);
        double fc = 0.0;
        if (zone_ != nullptr) {
            const FormInputs in = inputs_();
            const std::optional<Field> fc_field = zone_field(*zone_, LawRole::FC);
            if (fc_field && try_parse_real(in.text(*fc_field), fc) && fc > 0 &&
                c.fl > kManderMostConfinementRatio * fc) {
                warning =
                    QCoreApplication::translate(
                        "HoopDialog",
                        "f'l 超过本区 fc（%1 MPa）的 0.3 倍（%2 MPa）：Mander 本构只标定到这里，填入后计算时将拒绝。")
                        .arg(number(fc), number(kManderMostConfinementRatio * fc));
            }
        }
        if (!warning.isEmpty()) text += QLatin1Char('\n') + warning;
        values_->setStyleSheet(warning.isEmpty() ? QString() : QString::fromLatin1(kWarningStyle));
        values_->setText(text);
    } catch (const InputError& e) {
        values_->setStyleSheet(QString::fromLatin1(kRefusalStyle));
        values_->setText(QString::fromUtf8(e.what()));
    }
    fill_button_->setEnabled(!fl_text_.isEmpty());
}

}  // namespace zelqor
