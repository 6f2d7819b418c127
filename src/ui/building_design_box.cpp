#include "ui/building_design_box.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// The items of a combo box for an enum's values, in their table's order.
template <class E>
QComboBox* value_combo(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (const design::Named<E>& n : design::named_values<E>())
        combo->addItem(QString::fromStdString(design::name_of(n.value)));
    return combo;
}

template <class E>
E value_at(const QComboBox* combo) {
    return design::named_values<E>()[static_cast<std::size_t>(combo->currentIndex())].value;
}

template <class E>
void show_value(QComboBox* combo, E value) {
    const auto values = design::named_values<E>();
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (values[k].value == value) combo->setCurrentIndex(static_cast<int>(k));
    }
}

std::string joined_patterns(const std::vector<std::string>& patterns) {
    std::string text;
    for (const std::string& p : patterns) text += (text.empty() ? "" : ", ") + p;
    return text;
}

}  // namespace

BuildingDesignBox::BuildingDesignBox(QWidget* parent)
    : QGroupBox(QCoreApplication::translate("BuildingDesignBox", "设计规范"), parent) {
    auto* form = new QFormLayout(this);
    code_ = new QComboBox(this);
    code_->setObjectName(QStringLiteral("BuildingDesignCodeBox"));
    code_->addItems({QCoreApplication::translate("BuildingDesignBox", "无（只验算P-M-M比值）"),
                     QString::fromStdString(design::code_name(design::DesignCode::gb50010) + " / " +
                                            design::code_name(design::DesignCode::gb50011))});
    grade_ = value_combo<design::SeismicGrade>(this, QStringLiteral("BuildingSeismicGradeBox"));
    structure_ =
        value_combo<design::StructureType>(this, QStringLiteral("BuildingStructureTypeBox"));
    position_ =
        value_combo<design::ColumnPosition>(this, QStringLiteral("BuildingColumnPositionBox"));
    patterns_ = new QLineEdit(this);
    patterns_->setObjectName(QStringLiteral("BuildingSeismicCombinationsEdit"));
    patterns_->setToolTip(QCoreApplication::translate(
        "BuildingDesignBox",
        "名称中含这些词的荷载组合为地震组合，用逗号或空格隔开。字母和数字的词须独立成词：E 匹配 “1.2D+1.3E”，不匹配 “DEAD”。"));
    // The group keeps the page's width: the boxes show what fits and drop their whole lists.
    for (QComboBox* combo : {code_, grade_, structure_, position_}) {
        combo->setMinimumContentsLength(8);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    form->addRow(QCoreApplication::translate("BuildingDesignBox", "规范"), code_);
    form->addRow(QCoreApplication::translate("BuildingDesignBox", "抗震等级"), grade_);
    form->addRow(QCoreApplication::translate("BuildingDesignBox", "结构类型"), structure_);
    form->addRow(QCoreApplication::translate("BuildingDesignBox", "柱位置"), position_);
    form->addRow(QCoreApplication::translate("BuildingDesignBox", "地震组合"), patterns_);
    show_design(std::nullopt);
    for (QComboBox* combo : {code_, grade_, structure_, position_})
        connect(combo, &QComboBox::currentIndexChanged, this, &BuildingDesignBox::changed);
    connect(code_, &QComboBox::currentIndexChanged, this, &BuildingDesignBox::enable_settings);
    connect(patterns_, &QLineEdit::textChanged, this, &BuildingDesignBox::changed);
}

void BuildingDesignBox::enable_settings() {
    const bool gb = code_->currentIndex() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{grade_, structure_, position_, patterns_})
        w->setEnabled(gb);
}

std::optional<BuildingDesign> BuildingDesignBox::design() const {
    if (code_->currentIndex() != 1) return std::nullopt;
    BuildingDesign d;
    d.settings.grade = value_at<design::SeismicGrade>(grade_);
    d.settings.structure = value_at<design::StructureType>(structure_);
    d.settings.position = value_at<design::ColumnPosition>(position_);
    d.settings.seismic_patterns = design::parse_seismic_patterns(patterns_->text().toStdString());
    if (d.settings.seismic_patterns.empty()) {
        throw InputError(QCoreApplication::translate(
                             "BuildingDesignBox",
                             "“地震组合”为空：请写出地震组合名称中的词，如 “E, EX, EY, 地震”。")
                             .toStdString());
    }
    return d;
}

void BuildingDesignBox::show_design(const std::optional<BuildingDesign>& design) {
    const BuildingDesign shown = design.value_or(BuildingDesign{});
    const QSignalBlocker blocks[] = {QSignalBlocker(code_), QSignalBlocker(grade_),
                                     QSignalBlocker(structure_), QSignalBlocker(position_),
                                     QSignalBlocker(patterns_)};
    code_->setCurrentIndex(design ? 1 : 0);
    show_value(grade_, shown.settings.grade);
    show_value(structure_, shown.settings.structure);
    show_value(position_, shown.settings.position);
    patterns_->setText(QString::fromStdString(joined_patterns(shown.settings.seismic_patterns)));
    enable_settings();
}

QString column_position_text(const std::optional<design::ColumnPosition>& position) {
    return position ? QString::fromStdString(design::name_of(*position)) : QString();
}

std::optional<design::ColumnPosition> column_position_of_text(const QString& text, int rule) {
    const std::string typed = text.trimmed().toStdString();
    if (typed.empty()) return std::nullopt;
    std::string allowed;
    for (const design::Named<design::ColumnPosition>& n :
         design::named_values<design::ColumnPosition>()) {
        const std::string name = design::name_of(n.value);
        if (typed == name || typed == n.key || typed == n.name) return n.value;
        // A part of a name that lists several ("中柱、边柱", "middle or side column").
        static const QRegularExpression separators(
            QStringLiteral("[、,，]| or "));  // untranslated: between the parts of a name
        for (const QString& part : QString::fromStdString(name).split(separators)) {
            if (!part.trimmed().isEmpty() && part.trimmed().toStdString() == typed) return n.value;
        }
        allowed += (allowed.empty() ? "" : text::tr_text("design", "、")) + name;
    }
    throw InputError(text::fill(
        QCoreApplication::translate("BuildingDesignBox",
                                    "第 %1 条规则的柱位置“%2”无效：可写 %3，或留空取整楼的柱位置。")
            .toStdString(),
        {format_int(rule), typed, allowed}));
}

}  // namespace zelqor
